#include "platform/decode_ahead.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/decode_ahead_internal.h"
#include "platform/embedded.h"

namespace {

// Two workers: enough to keep ahead of any screen, and few enough that the
// decodes in flight (and the threads' own allocation pools) stay small.
class Workers {
 public:
  template <typename T>
  std::future<T> Run(std::function<T()> job) {
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
    std::future<T> result = task->get_future();
    {
      std::lock_guard<std::mutex> hold(lock_);
      queue_.push_back([task] { (*task)(); });
      if (threads_.empty())
        for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { Loop(); });
    }
    wake_.notify_one();
    return result;
  }

  // Lets the jobs running finish, drops the queued ones (their futures are
  // broken: whoever holds them must drop them unread) and ends the threads.
  void Stop() {
    std::vector<std::thread> ending;
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
      ending.swap(threads_);
      dropped.swap(queue_);
    }
    wake_.notify_all();
    for (auto& t : ending) t.join();
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = false;
    held_ = false;
  }

  void Hold(bool held) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      held_ = held;
    }
    wake_.notify_all();
  }
  int JobsStarted() {
    std::lock_guard<std::mutex> hold(lock_);
    return jobsStarted_;
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [this] { return stopping_ || (!held_ && !queue_.empty()); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        ++jobsStarted_;
      }
      job();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  bool held_ = false;
  int jobsStarted_ = 0;
};

// Never destroyed: PlatformShutdown stops it from atexit, which runs after
// the destructors of statics made later than its registration; a function
// static built on the first decode would be gone by then.
Workers& Pool() {
  static Workers* workers = new Workers;
  return *workers;
}

struct Picture {
  bool ok = false;
  DecodedPicture picture;
};

// Only the game thread asks and takes; the workers touch their own results.
std::map<std::string, std::future<Picture>> pictures;
std::map<std::pair<std::string, bool>, std::future<TSound>> sounds;

// A few results at most wait at any time; a request beyond that is not
// queued (its load decodes on the spot, as without decoding ahead).
constexpr size_t kMaxWaiting = 64;

}  // namespace

void DecodeImageAhead(const std::string& name) {
  const EmbeddedFile* file = FindEmbeddedFile(name);
  if (!file || pictures.count(name) || pictures.size() >= kMaxWaiting) return;
  const uint8_t* data = file->data;
  size_t size = file->size;
  pictures.emplace(name, Pool().Run<Picture>([data, size] {
                     Picture p;
                     p.ok = DecodePng(data, size, p.picture);
                     return p;
                   }));
}

void DecodeSoundAhead(const std::string& name, int flags) {
  const EmbeddedFile* file = FindEmbeddedFile(name);
  const bool loop = (flags & SOUND_LOOP) != 0;
  auto key = std::make_pair(name, loop);
  if (!file || sounds.count(key) || sounds.size() >= kMaxWaiting) return;
  const uint8_t* data = file->data;
  size_t size = file->size;
  sounds.emplace(key, Pool().Run<TSound>([data, size, loop] {
                   return audio_internal::DecodeOggVorbis(data, size, loop);
                 }));
}

namespace decode_ahead {

bool TakePicture(const std::string& name, DecodedPicture& out, bool& decoded) {
  auto it = pictures.find(name);
  if (it == pictures.end()) return false;
  Picture p = it->second.get();
  pictures.erase(it);
  decoded = p.ok;
  out = std::move(p.picture);
  return true;
}

bool TakeSound(const std::string& name, bool loop, TSound& sound) {
  auto it = sounds.find(std::make_pair(name, loop));
  if (it == sounds.end()) return false;
  sound = it->second.get();
  sounds.erase(it);
  return true;
}

// The futures of dropped jobs go with the lists: a later load of one of
// those names decodes on the spot.
void Forget() {
  Pool().Stop();
  pictures.clear();
  sounds.clear();
}

void HoldWorkers(bool held) { Pool().Hold(held); }
int JobsStarted() { return Pool().JobsStarted(); }

}  // namespace decode_ahead
