// Internal: the stream kinds behind TStream (files and embedded bytes).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/files.h"

// A host file through stdio. Switching between reading and writing needs a
// seek in between; the stream does that itself.
class FileStream : public Stream {
 public:
  FileStream(std::FILE* file, bool readable, bool writable);
  ~FileStream() override;
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  bool Eof() override;
  void Flush() override;
  void Close() override;

 private:
  void Switch(bool toWrite);
  std::FILE* file_;
  bool readable_, writable_;
  enum class Last { None, Read, Write } last_ = Last::None;
};

// Read-only bytes that belong to someone else (an embedded file).
class MemoryStream : public Stream {
 public:
  MemoryStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Read(void* buffer, int count) override;
  int Write(const void*, int) override { return 0; }
  bool Eof() override { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
