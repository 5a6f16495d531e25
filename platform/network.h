// Blocking IPv4 TCP client and a text stream over it. One exchange - name
// lookup, connect, every write and read - has one deadline of real time,
// set when its socket is created, so no server can hold the game for long.
// While a wait holds up the game's loop, a lost display still ends the game.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

class Socket;
using TSocket = std::shared_ptr<Socket>;

// How long one exchange may take, in milliseconds of real time.
inline constexpr int kExchangeTimeLimitMs = 15000;
void SetExchangeTimeLimit(int ms);  // for sockets created from now on

// A socket whose exchange deadline is the time limit from now.
TSocket CreateTCPSocket();
// Milliseconds left before the socket's deadline, rounded up; 0 once it has
// passed.
int SocketTimeLeft(const TSocket& socket);
// First IPv4 address of a host name in host byte order; 0 when it does not
// resolve within `waitMs` (a late answer is ignored; -1 waits the time
// limit). In test mode a redirected host resolves to the stand-in server.
unsigned HostIp(const std::string& host, int index = 0, int waitMs = -1);
int ConnectSocket(const TSocket& socket, unsigned address, int port);  // 1 when connected
void CloseSocket(const TSocket& socket);
// A text stream over the connection. With autoClose the stream owns the
// socket and releasing it closes the connection. Reads after the end give
// empty lines. A line keeps its first kMaxNetLineBytes bytes, the rest of it
// is skipped; a line cut short by the deadline is not handed out at all.
TStream CreateSocketStream(const TSocket& socket, int autoClose = 1);
inline constexpr int kMaxNetLineBytes = 4096;
// The reply ends after `bytes` more bytes of it (0: now), as if the server
// had closed; bytes a long line loses still count.
void LimitSocketStream(const TStream& stream, long bytes);
