// Internal: the test mode's redirect of a host and port to a local server.
#pragma once

#include <string>

namespace net_redirect {
bool HostRedirected(const std::string& host);
// The port to connect to instead of `port` on 127.0.0.1 (itself when none).
int RedirectedPort(int port);
// Holds a name lookup back when the test mode plays a silent name server.
void WaitLookupDelay();
}  // namespace net_redirect
