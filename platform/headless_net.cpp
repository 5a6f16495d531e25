// Test mode: the score server's name resolves to the loopback address and
// its port to the stand-in server's, only while a redirect is set.
#include <map>
#include <mutex>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/net_redirect.h"

namespace {
std::mutex redirectLock;
std::map<std::string, int> hosts;  // host -> fromPort
std::map<int, int> ports;          // fromPort -> toPort
}  // namespace

namespace net_redirect {

bool HostRedirected(const std::string& host) {
  std::lock_guard<std::mutex> hold(redirectLock);
  return hosts.count(host) != 0;
}

int RedirectedPort(int port) {
  std::lock_guard<std::mutex> hold(redirectLock);
  auto it = ports.find(port);
  return it == ports.end() ? port : it->second;
}

}  // namespace net_redirect

namespace headless {

void RedirectHost(const std::string& host, int fromPort, int toPort) {
  std::lock_guard<std::mutex> hold(redirectLock);
  hosts[host] = fromPort;
  ports[fromPort] = toPort;
}

void ClearRedirects() {
  std::lock_guard<std::mutex> hold(redirectLock);
  hosts.clear();
  ports.clear();
}

}  // namespace headless

namespace platform_internal {
void ResetRedirects() { headless::ClearRedirects(); }
}  // namespace platform_internal
