// Files, text lines and streams. Paths may use backslashes as the game
// writes them ("\gamedata\cfg.bin"); they are mapped to the host's separator
// (see HostPath).
#pragma once

#include <memory>
#include <string>
#include <vector>

class Stream;
using TStream = std::shared_ptr<Stream>;

// A byte stream: a file, an embedded file (read-only) or a socket.
class Stream {
 public:
  virtual ~Stream() = default;
  virtual int Read(void* buffer, int count) = 0;         // bytes read, 0 at the end
  virtual int Write(const void* buffer, int count) = 0;  // bytes written
  virtual bool Eof() = 0;
  virtual void Flush() {}
  virtual void Close() {}
};

std::string CurrentDir();
int ChangeDir(const std::string& path);
int CreateDir(const std::string& path);
// Creates or truncates a file for writing; null when it cannot be created.
TStream CreateFile(const std::string& path);
int DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
// An existing file for reading (and writing when asked); null when it
// cannot be opened. Names with a scheme ("incbin::...") open embedded files.
TStream OpenFile(const std::string& path, int readable = 1, int writeable = 1);
TStream ReadFile(const std::string& path);

// What a file holds before it is read or replaced. A link is judged by what
// it points at; a link to nothing counts as missing.
enum class FileCondition { Missing, Empty, Readable, Unreadable };
// *why gets the reason when the file exists but cannot be read.
FileCondition InspectFile(const std::string& path, std::string* why = nullptr);

// Writes a whole file so that at every moment either the old or the new
// complete file exists: a temporary file of its own name beside it (created
// exclusively, never through a link), flushed to disk, given the old file's
// mode and owner, renamed over the old file, and the folder flushed. A link
// at the name is replaced, not followed, by a file made as a new one would
// be. A file that exists but cannot be read (through a link too) is never
// replaced. Returns false with the reason in *why and leaves the old file
// when it cannot be written.
bool ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines,
                          std::string* why = nullptr);

// Removes temporary files that a killed rewrite of `path` left behind and that
// are older than `minAgeSeconds` (a younger one may belong to a rewrite still
// under way in another copy of the program). Only regular files of the user
// the program runs as, named as a rewrite names them, go; never a link.
void RemoveLeftoverTemporaries(const std::string& path, int minAgeSeconds);

// Creates an empty file exclusively, without following a link at its name,
// and deletes it at once: true when the folder takes new files. A leftover of
// that name (a file or a link, never followed) is removed first.
bool ProbeNewFile(const std::string& path);

// One byte per character. A line ends at LF, a zero byte or the end of the
// stream; CR is dropped. A read at the end gives "".
std::string ReadLine(const TStream& stream);
// The text's bytes followed by CR LF.
void WriteLine(const TStream& stream, const std::string& text);
bool Eof(const TStream& stream);
void FlushStream(const TStream& stream);
void CloseStream(const TStream& stream);

// Host form of a game path: backslashes become the host separator, except in
// a leading folder name as CurrentDir() gave it, which is a host name already.
std::string HostPath(const std::string& path);
