// Files and folders. The game writes its paths with backslashes; on this host
// they become forward slashes.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/embedded.h"
#include "platform/file_stream.h"

std::string HostPath(const std::string& path) {
  std::string host = path;
  for (char& c : host)
    if (c == '\\') c = '/';
  return host;
}

std::string CurrentDir() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return ".";
  std::string dir = buffer;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

int ChangeDir(const std::string& path) { return chdir(HostPath(path).c_str()) == 0 ? 1 : 0; }

int CreateDir(const std::string& path) { return mkdir(HostPath(path).c_str(), 0777) == 0 ? 1 : 0; }

TStream CreateFile(const std::string& path) {
  std::FILE* f = std::fopen(HostPath(path).c_str(), "w+b");
  if (!f) return nullptr;
  return std::make_shared<FileStream>(f, true, true);
}

int DeleteFile(const std::string& path) { return unlink(HostPath(path).c_str()) == 0 ? 1 : 0; }

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(HostPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TStream OpenFile(const std::string& path, int readable, int writeable) {
  if (path.find("::") != std::string::npos) {
    // Embedded files are read-only; asking to write them still reads them.
    const EmbeddedFile* file = FindEmbeddedFile(path);
    if (!file || !readable) return nullptr;
    return std::make_shared<MemoryStream>(file->data, file->size);
  }
  if (!readable && !writeable) return nullptr;
  const std::string host = HostPath(path);
  struct stat info;
  if (stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;  // existing files only
  std::FILE* f = std::fopen(host.c_str(), writeable ? "r+b" : "rb");
  if (!f) return nullptr;
  return std::make_shared<FileStream>(f, readable != 0, writeable != 0);
}

TStream ReadFile(const std::string& path) { return OpenFile(path, 1, 0); }

bool ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string target = HostPath(path);
  const std::string temp = target + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (ok && rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here no longer loses data.
  const size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}
