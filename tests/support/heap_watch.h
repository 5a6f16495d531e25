// Watches the heap from a thread of its own while code under test runs, to
// show that the code's memory stays flat however much a peer sends.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace test_support {

// Bytes in use on the heap (the sanitizer's count in a sanitizer build).
size_t HeapInUse();

class HeapWatch {
 public:
  HeapWatch();  // starts watching; the baseline is the heap at this moment
  ~HeapWatch();
  HeapWatch(const HeapWatch&) = delete;
  HeapWatch& operator=(const HeapWatch&) = delete;
  // Stops watching; the largest growth over the baseline seen meanwhile.
  size_t PeakGrowth();

 private:
  size_t base_;
  std::atomic<size_t> peak_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace test_support
