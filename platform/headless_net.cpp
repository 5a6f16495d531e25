// Test mode: the score server's name resolves to the loopback address and
// its port to the stand-in server's, only while a redirect is set; name
// lookups can be held back as by a name server that does not answer.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/net_redirect.h"
#include "platform/network.h"

namespace {
std::mutex redirectLock;
std::map<std::string, int> hosts;  // host -> fromPort
std::map<int, int> ports;          // fromPort -> toPort
std::atomic<int> lookupDelayMs{0};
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

void WaitLookupDelay() {
  // In slices, so that clearing the delay lets a held lookup go at once.
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(lookupDelayMs.load()))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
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
  lookupDelayMs = 0;
  SetExchangeTimeLimit(kExchangeTimeLimitMs);
}

void DelayNameLookups(int ms) { lookupDelayMs = ms; }

}  // namespace headless

namespace platform_internal {
void ResetRedirects() { headless::ClearRedirects(); }
}  // namespace platform_internal
