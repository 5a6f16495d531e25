// The one network exchange: an HTTP/1.0 request carrying key/value pairs to
// the score server, handing back the reply body as a text stream.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Connects to host:port and sends `data` (key, value, key, value, ...) as a
// GET query (porg METHOD_GET) or a form body (METHOD_POST); any other kind
// sends nothing. Skips the reply's status and header lines and returns the
// stream at the first body line, or null when no connection could be made.
// A key without a value at the end of `data` is not sent; control bytes are
// never sent. The whole exchange ends by the socket's deadline (what is not
// read by then reads as empty); the body ends after its Content-Length, and
// a reply may have at most 100 head lines and 64 KiB of body.
TStream SendPoGdata(const std::string& host, const std::string& path, int port, int porg,
                    const std::vector<std::string>& data);
// Removes & % ' " and turns blanks into underscores.
std::string esc(const std::string& t);
// Prints the stream's lines up to the first empty one; returns 0.
int PrintRecievedPoGData(const TStream& sockstream);
