#include "records/upload_request.h"

#include <algorithm>
#include <cctype>

#include "state/globals.h"

namespace {

// Bounds on what a reply may make us read: the status line and headers,
// and the body (which also ends where the reply's Content-Length says).
constexpr int kMaxHeadLines = 100;
constexpr long kMaxBodyBytes = 64 * 1024;

// A control byte in the request could end a line early or start a header
// of its own; none is sent.
std::string Printable(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }),
             text.end());
  return text;
}

// The value of a "Content-Length:" header line in any letter case; -1 for
// another line or a value that is not a plain number.
long ContentLength(const std::string& line) {
  static const std::string kName = "content-length:";
  if (line.size() < kName.size() ||
      !std::equal(kName.begin(), kName.end(), line.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return -1;
  size_t at = kName.size();
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  long value = -1;
  for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at)
    value = std::min(kMaxBodyBytes + 1, std::max(0L, value) * 10 + (line[at] - '0'));
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  return at == line.size() ? value : -1;
}

}  // namespace

std::string esc(const std::string& t) {
  std::string out;
  out.reserve(t.size());
  for (char c : t) {
    if (c == '&' || c == '%' || c == '\'' || c == '"') continue;
    out += c == ' ' ? '_' : c;
  }
  return out;
}

TStream SendPoGdata(const std::string& host, const std::string& path, int port, int porg,
                    const std::vector<std::string>& data) {
  TSocket socket = CreateTCPSocket();  // the exchange's deadline starts here
  const unsigned address = HostIp(host, 0, SocketTimeLeft(socket));
  if (!socket || address == 0 || !ConnectSocket(socket, address, port)) return nullptr;
  TStream stream = CreateSocketStream(socket, 1);
  if (!stream) return nullptr;
  auto put = [&](const std::string& line) { WriteLine(stream, Printable(line)); };

  const size_t pairs = data.size() / 2;
  if (porg == METHOD_GET) {
    std::string query;
    for (size_t i = 0; i < pairs; ++i)
      query.append("&").append(esc(data[2 * i])).append("=").append(esc(data[2 * i + 1]));
    put("GET " + path + "?" + query + " HTTP/1.0");
    put("HOST: " + host);
    put("");
  } else if (porg == METHOD_POST) {
    std::string body;
    for (size_t i = 0; i < pairs; ++i) body += esc(data[2 * i]) + "=" + esc(data[2 * i + 1]) + "&";
    body = Printable(body);
    put("POST " + path + " HTTP/1.0");
    put("Accept: */*");
    put("Host: " + host);
    put("Content-type: application/x-www-form-urlencoded");
    put("User-agent: relayconn");
    put("Content-length: " + std::to_string(body.size()));
    put("Pragma: no-cache");
    put("Connection: keep-alive");
    put("");
    put(body);
    put("");
  }
  FlushStream(stream);

  // Status line and headers, up to the empty line that ends the head; the end
  // of the stream reads as an empty line. A head that goes on and on is no
  // reply: its body reads as empty.
  long length = -1;
  int lines = 0;
  for (std::string line = ReadLine(stream); !line.empty(); line = ReadLine(stream)) {
    if (++lines > kMaxHeadLines) {
      LimitSocketStream(stream, 0);
      return stream;
    }
    if (length < 0) length = ContentLength(line);
  }
  // A server that keeps the connection open has answered once its body is in.
  LimitSocketStream(stream, length >= 0 ? std::min(length, kMaxBodyBytes) : kMaxBodyBytes);
  return stream;
}

int PrintRecievedPoGData(const TStream& sockstream) {
  if (!sockstream) return 0;
  for (std::string line = ReadLine(sockstream); !line.empty(); line = ReadLine(sockstream)) Print(line);
  return 0;
}
