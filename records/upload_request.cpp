#include "records/upload_request.h"

#include "state/globals.h"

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
  TSocket socket = CreateTCPSocket();
  const unsigned address = HostIp(host, 0);
  if (!socket || address == 0 || !ConnectSocket(socket, address, port)) return nullptr;
  TStream stream = CreateSocketStream(socket, 1);
  if (!stream) return nullptr;

  const size_t pairs = data.size() / 2;
  if (porg == METHOD_GET) {
    std::string query;
    for (size_t i = 0; i < pairs; ++i) query += "&" + esc(data[2 * i]) + "=" + esc(data[2 * i + 1]);
    WriteLine(stream, "GET " + path + "?" + query + " HTTP/1.0");
    WriteLine(stream, "HOST: " + host);
    WriteLine(stream, "");
  } else if (porg == METHOD_POST) {
    std::string body;
    for (size_t i = 0; i < pairs; ++i) body += esc(data[2 * i]) + "=" + esc(data[2 * i + 1]) + "&";
    WriteLine(stream, "POST " + path + " HTTP/1.0");
    WriteLine(stream, "Accept: */*");
    WriteLine(stream, "Host: " + host);
    WriteLine(stream, "Content-type: application/x-www-form-urlencoded");
    WriteLine(stream, "User-agent: relayconn");
    WriteLine(stream, "Content-length: " + std::to_string(body.size()));
    WriteLine(stream, "Pragma: no-cache");
    WriteLine(stream, "Connection: keep-alive");
    WriteLine(stream, "");
    WriteLine(stream, body);
    WriteLine(stream, "");
  }
  FlushStream(stream);

  // Status line and headers, up to the empty line that ends the head; the end
  // of the stream reads as an empty line.
  while (!ReadLine(stream).empty()) {
  }
  return stream;
}

int PrintRecievedPoGData(const TStream& sockstream) {
  if (!sockstream) return 0;
  for (std::string line = ReadLine(sockstream); !line.empty(); line = ReadLine(sockstream)) Print(line);
  return 0;
}
