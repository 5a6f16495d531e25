/*
 * Adapts stdio files and borrowed byte buffers to Stream. FileStream remembers whether its last
 * call read or wrote, so that a switch can insert the seek stdio needs between the two.
 * MemoryStream only advances a position through the bytes.
 */
#include "platform/file_stream.h"

#include <algorithm>
#include <cstring>

FileStream::FileStream(std::FILE* file, bool readable, bool writable)
    : file_(file), readable_(readable), writable_(writable) {}

FileStream::~FileStream() { Close(); }

void FileStream::Switch(bool toWrite) {
  const Last want = toWrite ? Last::Write : Last::Read;
  // A seek by zero from the current place moves nothing but meets stdio's rule that a read and a
  // write must be separated by a positioning call.
  if (last_ != Last::None && last_ != want) std::fseek(file_, 0, SEEK_CUR);
  last_ = want;
}

int FileStream::Read(void* buffer, int count) {
  if (!file_ || !readable_ || count <= 0) return 0;
  Switch(false);
  return int(std::fread(buffer, 1, size_t(count), file_));
}

int FileStream::Write(const void* buffer, int count) {
  if (!file_ || !writable_ || count <= 0) return 0;
  Switch(true);
  return int(std::fwrite(buffer, 1, size_t(count), file_));
}

// True when no byte is left to read (for a file opened only for writing:
// always, there is nothing to read).
bool FileStream::Eof() {
  if (!file_ || !readable_) return true;
  Switch(false);
  // Peeks one byte and pushes it back. clearerr drops the end flag the failed peek set.
  const int c = std::fgetc(file_);
  if (c == EOF) {
    std::clearerr(file_);
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

void FileStream::Flush() {
  if (file_) std::fflush(file_);
}

void FileStream::Close() {
  // Clearing file_ makes a later Close, including the destructor's, do nothing.
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int MemoryStream::Read(void* buffer, int count) {
  if (count <= 0 || pos_ >= size_) return 0;
  // Reads only what is left: with size 10, pos 8 and count 5, it copies 2 bytes.
  size_t n = std::min(size_t(count), size_ - pos_);
  std::memcpy(buffer, data_ + pos_, n);
  pos_ += n;
  return int(n);
}
