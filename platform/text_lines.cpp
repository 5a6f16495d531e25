// Text lines: one byte per character, written with CR LF; a read line ends
// at LF, a zero byte or the end, and every CR in it is dropped.
#include "platform/files.h"

std::string ReadLine(const TStream& stream) {
  std::string line;
  if (!stream) return line;
  char c;
  while (stream->Read(&c, 1) == 1) {
    if (c == '\n' || c == '\0') break;
    if (c != '\r') line += c;
  }
  return line;
}

void WriteLine(const TStream& stream, const std::string& text) {
  if (!stream) return;
  std::string bytes = text;
  bytes += "\r\n";
  stream->Write(bytes.data(), int(bytes.size()));
}

bool Eof(const TStream& stream) { return !stream || stream->Eof(); }

void FlushStream(const TStream& stream) {
  if (stream) stream->Flush();
}

void CloseStream(const TStream& stream) {
  if (stream) stream->Close();
}
