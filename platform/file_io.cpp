#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace plat {
namespace {

constexpr int MaxLinkHops = 40;

std::string Reason(int error) { return std::strerror(error); }

std::string NotRegularReason(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
}

// Opens for reading without waiting on a pipe; classifies a failure.
ReadStatus OpenForReading(const std::string& path, int& fd, std::string& why) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat info {};
  if (fd < 0) {
    const int error = errno;
    if (stat(path.c_str(), &info) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
      why = Reason(errno);
      return ReadStatus::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
      why = NotRegularReason(info);
      return ReadStatus::NotRegular;
    }
    why = Reason(error);
    return ReadStatus::Unreadable;
  }
  if (fstat(fd, &info) != 0) {
    why = Reason(errno);
    close(fd);
    fd = -1;
    return ReadStatus::Unreadable;
  }
  if (!S_ISREG(info.st_mode)) {
    why = NotRegularReason(info);
    close(fd);
    fd = -1;
    return ReadStatus::NotRegular;
  }
  return ReadStatus::Ok;
}

// Reads up to limit bytes; one byte more than limit tells a whole-file
// reader that the file grew past its bound.
ReadStatus ReadUpTo(int fd, size_t limit, std::string& bytes, std::string& why) {
  bytes.clear();
  char buffer[65536];
  while (bytes.size() < limit) {
    const size_t want = limit - bytes.size() < sizeof buffer ? limit - bytes.size() : sizeof buffer;
    const ssize_t got = read(fd, buffer, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      why = Reason(errno);
      return ReadStatus::Unreadable;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return ReadStatus::Ok;
}

ReadStatus Read(const std::string& path, size_t maxBytes, bool wholeFile, std::string& bytes, std::string& why) {
  bytes.clear();
  int fd = -1;
  ReadStatus status = OpenForReading(path, fd, why);
  if (status != ReadStatus::Ok) return status;
  struct stat info {};
  if (wholeFile && fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > maxBytes) {
    close(fd);
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return ReadStatus::TooLarge;
  }
  status = ReadUpTo(fd, wholeFile ? maxBytes + 1 : maxBytes, bytes, why);
  close(fd);
  if (status == ReadStatus::Ok && wholeFile && bytes.size() > maxBytes) {
    bytes.clear();
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return ReadStatus::TooLarge;
  }
  return status;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The end of the chain of symbolic links that starts at path (path itself
// when it is none); exists tells whether something is there.
bool FinalTarget(const std::string& path, std::string& target, bool& exists, struct stat& info, std::string& why) {
  target = path;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    if (lstat(target.c_str(), &info) != 0) {
      exists = false;
      if (errno == ENOENT) return true;
      why = Reason(errno);
      return false;
    }
    exists = true;
    if (!S_ISLNK(info.st_mode)) return true;
    char link[4096];
    const ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
    if (length < 0) {
      why = Reason(errno);
      return false;
    }
    const std::string next(link, static_cast<size_t>(length));
    target = next.front() == '/' ? next : DirectoryOf(target) + "/" + next;
  }
  why = Reason(ELOOP);
  return false;
}

bool WriteAll(int fd, std::string_view bytes, std::string& why) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      why = Reason(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = umask(022);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why) {
  return Read(path, maxBytes, true, bytes, why);
}

ReadStatus ReadFileStart(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why) {
  return Read(path, maxBytes, false, bytes, why);
}

std::FILE* OpenRegularFile(const std::string& path) {
  int fd = -1;
  std::string why;
  if (OpenForReading(path, fd, why) != ReadStatus::Ok) return nullptr;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& why) {
  std::string target;
  bool exists = false;
  struct stat info {};
  if (!FinalTarget(path, target, exists, info, why)) return false;
  if (exists && !S_ISREG(info.st_mode)) {
    why = NotRegularReason(info);
    return false;
  }
  // A name of its own, so two copies of the game saving at once never write
  // into each other's temporary file.
  std::string temporary = target + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    why = Reason(errno);
    return false;
  }
  fchmod(fd, exists ? static_cast<mode_t>(info.st_mode & 07777) : NewFileMode());
  bool ok = WriteAll(fd, bytes, why);
  if (ok && fsync(fd) != 0) {
    why = Reason(errno);
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    why = Reason(errno);
    ok = false;
  }
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
    why = Reason(errno);
    ok = false;
  }
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool MoveFileAside(const std::string& path, const std::string& newPath, std::string& why) {
  if (rename(path.c_str(), newPath.c_str()) == 0) return true;
  why = Reason(errno);
  return false;
}

bool MakeDirectories(const std::string& path, std::string& why) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (std::filesystem::is_directory(path)) return true;
  why = error ? error.message() : "it is not a directory";
  return false;
}

std::vector<std::string> ListRegularFiles(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat
