// Test mode: the score server's name resolves to the loopback address and
// its port to the stand-in server's, only while a redirect is set; name
// lookups can be held back as by a name server that does not answer.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/net_redirect.h"
#include "platform/network.h"

namespace {
std::mutex redirectLock;
std::map<std::string, int> hosts;  // host -> fromPort
std::map<int, int> ports;          // fromPort -> toPort

// Lookups started while a delay is set are held for it, or until
// ClearRedirects lets every held one go (a new release number).
struct Delay {
  std::mutex lock;
  std::condition_variable released;
  int ms = 0;
  unsigned releases = 0;
  int held = 0;
};

// Never destroyed: a held lookup's thread may still wait on it at exit.
Delay& TheDelay() {
  static Delay* delay = new Delay;
  return *delay;
}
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
  Delay& d = TheDelay();
  std::unique_lock<std::mutex> hold(d.lock);
  if (d.ms <= 0) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(d.ms);
  const unsigned release = d.releases;
  ++d.held;
  d.released.wait_until(hold, until, [&] { return d.releases != release; });
  --d.held;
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
  Delay& d = TheDelay();
  {
    std::lock_guard<std::mutex> delay(d.lock);
    d.ms = 0;
    ++d.releases;
  }
  d.released.notify_all();
  SetExchangeTimeLimit(kExchangeTimeLimitMs);
}

void DelayNameLookups(int ms) {
  Delay& d = TheDelay();
  std::lock_guard<std::mutex> hold(d.lock);
  d.ms = ms;
}

int HeldNameLookups() {
  Delay& d = TheDelay();
  std::lock_guard<std::mutex> hold(d.lock);
  return d.held;
}

}  // namespace headless

namespace platform_internal {
void ResetRedirects() { headless::ClearRedirects(); }
}  // namespace platform_internal
