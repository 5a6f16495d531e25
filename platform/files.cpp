// Files and folders. The game writes its own names with backslashes; on this
// host they become forward slashes.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>

#include "platform/embedded.h"
#include "platform/file_stream.h"
#include "platform/internal.h"

namespace {

// Folders CurrentDir() has named whose names hold a backslash. A path the
// game builds from one of them keeps that part as it is: there the
// backslash belongs to a real folder's name, not to the game's own names.
// (Never destroyed: a path may still be converted while the program ends.)
struct GivenFolders {
  std::mutex mutex;
  std::set<std::string> names;
};
GivenFolders& Given() {
  static GivenFolders* given = new GivenFolders;
  return *given;
}

// How much of `path` is such a folder's name, ending where one of the game's
// own names begins (or at its end).
size_t GivenFolderPrefix(const std::string& path) {
  std::lock_guard<std::mutex> lock(Given().mutex);
  size_t longest = 0;
  for (const std::string& folder : Given().names) {
    if (folder.size() <= longest || path.compare(0, folder.size(), folder) != 0) continue;
    if (path.size() == folder.size() || path[folder.size()] == '\\' || path[folder.size()] == '/')
      longest = folder.size();
  }
  return longest;
}

}  // namespace

std::string HostPath(const std::string& path) {
  std::string host = path;
  for (size_t i = GivenFolderPrefix(path); i < host.size(); ++i)
    if (host[i] == '\\') host[i] = '/';
  return host;
}

std::string CurrentDir() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return ".";
  std::string dir = buffer;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir.find('\\') != std::string::npos) {
    std::lock_guard<std::mutex> lock(Given().mutex);
    Given().names.insert(dir);
  }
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
  std::FILE* f = std::fopen(host.c_str(), writeable ? "r+be" : "rbe");
  if (!f) return nullptr;
  return std::make_shared<FileStream>(f, readable != 0, writeable != 0);
}

TStream ReadFile(const std::string& path) { return OpenFile(path, 1, 0); }

namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string NameOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

// "<name>.quorvex-save-<20 letters or digits>.tmp": one name per rewrite, so
// two copies of the program never write into the same temporary file, and
// one no person would give a file of their own, so the clean-up can tell
// what a killed save of ours left.
constexpr char kTempMarker[] = ".quorvex-save-";
constexpr char kTempSuffix[] = ".tmp";
constexpr int kTempRandom = 20;

std::string TemporaryName(const std::string& hostPath) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned counter = 0;
  unsigned char bytes[kTempRandom];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
    unsigned long long mix =
        (unsigned long long)std::chrono::steady_clock::now().time_since_epoch().count() * 6364136223846793005ULL +
        (unsigned long long)getpid() * 1442695040888963407ULL + ++counter;
    for (unsigned char& b : bytes) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      b = (unsigned char)(mix >> 33);
    }
  }
  std::string name = hostPath + kTempMarker;
  for (unsigned char b : bytes) name += letters[b % (sizeof letters - 1)];
  return name + kTempSuffix;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string start = name + kTempMarker;
  const size_t want = start.size() + kTempRandom + (sizeof kTempSuffix - 1);
  if (entry.size() != want || entry.compare(0, start.size(), start) != 0) return false;
  if (entry.compare(want - (sizeof kTempSuffix - 1), std::string::npos, kTempSuffix) != 0) return false;
  for (size_t i = start.size(); i < start.size() + kTempRandom; ++i)
    if (!std::isalnum((unsigned char)entry[i])) return false;
  return true;
}

// A new file that nobody else can have opened and that is no link.
int CreateExclusive(const std::string& hostPath, mode_t mode) {
  int fd;
  do fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  fsync(dirFd);
  close(dirFd);
}

}  // namespace

FileCondition InspectFile(const std::string& path, std::string* why) {
  const std::string host = HostPath(path);
  struct stat info;
  if (lstat(host.c_str(), &info) != 0) {
    if (errno == ENOENT) return FileCondition::Missing;
    if (why) *why = Reason(errno);
    return FileCondition::Unreadable;
  }
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return FileCondition::Missing;  // a link to nothing
    if (why) *why = Reason(errno);
    return FileCondition::Unreadable;
  }
  const bool stated = fstat(fd, &info) == 0;
  close(fd);
  if (!stated || !S_ISREG(info.st_mode)) {
    if (why) *why = stated ? (S_ISDIR(info.st_mode) ? Reason(EISDIR) : "not a regular file") : Reason(errno);
    return FileCondition::Unreadable;
  }
  return info.st_size == 0 ? FileCondition::Empty : FileCondition::Readable;
}

bool ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines, std::string* why) {
  const std::string target = HostPath(path);
  auto fail = [&](int error) {
    if (why) *why = Reason(error);
    return false;
  };
  // The old file's mode and owner go to the new one. One that cannot be read
  // is left alone: whatever it holds is not ours to throw away. A link is
  // judged by what it points at, but passes on nothing: the file that takes
  // its place is made as a new one would be.
  bool existed = false;
  struct stat old {};
  {
    int oldFd = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    const bool link = oldFd < 0 && errno == ELOOP;
    if (link) oldFd = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (oldFd >= 0) {
      const bool stated = fstat(oldFd, &old) == 0;
      const int error = errno;
      close(oldFd);
      if (!stated) return fail(error);
      if (!S_ISREG(old.st_mode)) return fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
      existed = !link;
    } else if (errno != ENOENT) {
      return fail(errno);
    }
  }

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(target);
    fd = CreateExclusive(temp, existed ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return fail(errno);
  }
  if (fd < 0) return fail(EEXIST);

  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  if (ok && existed) {
    ok = fchmod(fd, old.st_mode & 0777) == 0;
    // Only root can hand a file to someone else; for anyone else the owner
    // stays as it was anyway.
    if (ok && (old.st_uid != geteuid() || old.st_gid != getegid())) (void)!fchown(fd, old.st_uid, old.st_gid);
  }
  int error = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    return fail(error);
  }
  // Make the rename itself durable; a failure here no longer loses data.
  SyncFolder(FolderOf(target));
  return true;
}

void RemoveLeftoverTemporaries(const std::string& path, int minAgeSeconds) {
  platform_internal::RemoveLeftoverTemporaries(path, minAgeSeconds, geteuid());
}

void platform_internal::RemoveLeftoverTemporaries(const std::string& path, int minAgeSeconds, uid_t owner) {
  const std::string target = HostPath(path);
  const std::string folder = FolderOf(target), name = NameOf(target);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    const std::string leftover = folder + "/" + entry->d_name;
    // Only what a save of ours makes: a regular file of the user the game
    // runs as. A link or someone else's file of such a name is not ours.
    struct stat info;
    if (lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != owner) continue;
    if (now - info.st_mtime < minAgeSeconds) continue;
    unlink(leftover.c_str());
  }
  closedir(dir);
}

bool ProbeNewFile(const std::string& path) {
  const std::string host = HostPath(path);
  // A leftover probe (a killed start) or a link in its place is removed; a
  // second copy starting at the same moment may take the name in between.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = CreateExclusive(host, 0600);
    if (fd >= 0) {
      close(fd);
      unlink(host.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
    struct stat info;
    if (lstat(host.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
    if (unlink(host.c_str()) != 0 && errno != ENOENT) return false;
  }
  return false;
}
