#include "platform/decode_ahead.h"

#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "platform/audio_internal.h"
#include "platform/decode_ahead_internal.h"
#include "platform/embedded.h"

namespace {

struct Picture {
  bool ok = false;
  DecodedPicture picture;
};

// Only the game thread asks and takes; the workers touch their own results.
std::map<std::string, std::future<Picture>> pictures;
std::map<std::pair<std::string, bool>, std::future<TSound>> sounds;

// A few results at most wait at any time; beyond that the oldest request is
// simply dropped (its load decodes on the spot, as without decoding ahead).
constexpr size_t kMaxWaiting = 64;

}  // namespace

void DecodeImageAhead(const std::string& name) {
  const EmbeddedFile* file = FindEmbeddedFile(name);
  if (!file || pictures.count(name) || pictures.size() >= kMaxWaiting) return;
  const uint8_t* data = file->data;
  size_t size = file->size;
  pictures.emplace(name, std::async(std::launch::async, [data, size] {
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
  sounds.emplace(key, std::async(std::launch::async, [data, size, loop] {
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

void Forget() {
  pictures.clear();  // a future from std::async waits for its worker
  sounds.clear();
}

}  // namespace decode_ahead
