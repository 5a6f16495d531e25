// Blocking IPv4 TCP client and a text stream over it. Connecting and reading
// have a time-out of our own so a silent server cannot hang the game.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

class Socket;
using TSocket = std::shared_ptr<Socket>;

TSocket CreateTCPSocket();
// First IPv4 address of a host name in host byte order; 0 when it does not
// resolve. In test mode a redirected host resolves to the stand-in server.
unsigned HostIp(const std::string& host, int index = 0);
int ConnectSocket(const TSocket& socket, unsigned address, int port);  // 1 when connected
void CloseSocket(const TSocket& socket);
// A text stream over the connection. With autoClose the stream owns the
// socket and releasing it closes the connection. Reads after the end, or
// after the read time-out, give empty lines.
TStream CreateSocketStream(const TSocket& socket, int autoClose = 1);

// Time-outs in milliseconds for connect and for each read.
void SetSocketTimeouts(int connectMs, int readMs);
