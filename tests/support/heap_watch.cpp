/*
 * Measures how far heap use climbs while code runs. HeapInUse reads the allocator's current byte
 * count: the sanitizer's own count in sanitizer builds, otherwise mallinfo2's in-use small blocks
 * plus mapped blocks. HeapWatch samples that count about once a millisecond on its own thread and
 * keeps the maximum. PeakGrowth stops the thread and reports the peak above the starting baseline.
 */
#include "tests/support/heap_watch.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#if defined(__SANITIZE_ADDRESS__)
#define QO_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QO_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef QO_HEAP_FROM_SANITIZER
// The sanitizer's own allocator keeps this count (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test_support {

size_t HeapInUse() {
#ifdef QO_HEAP_FROM_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

HeapWatch::HeapWatch() : base_(HeapInUse()), peak_(base_) {
  thread_ = std::thread([this] {
    while (!stop_) {
      const size_t now = HeapInUse();
      // Only the sampling thread writes peak_, so the separate compare and store cannot lose a
      // higher value.
      if (now > peak_) peak_ = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

// Stopping and joining here keeps a still-joinable std::thread from terminating the program when
// it is destroyed.
HeapWatch::~HeapWatch() { PeakGrowth(); }

size_t HeapWatch::PeakGrowth() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  // The max keeps the unsigned subtraction from wrapping if the peak were below the baseline.
  return std::max(peak_.load(), base_) - base_;
}

}  // namespace test_support
