/*
 * Reads files under a size bound and replaces them whole, so that another process opening the name
 * finds the old content or the new, not a half-written mix. Both kinds of read share one opener,
 * which refuses anything but a regular file, and one bounded loop. A write follows symbolic links
 * to the real file, fills a temporary beside it and renames that over it; a temporary left by a
 * process that died is later recognised by its name and age. Nothing is remembered between calls
 * except the descriptor a FileLock holds.
 */
#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat {
namespace {

// Links that point at one another would be followed forever; past this many the chain is given up
// with ELOOP.
constexpr int MaxLinkHops = 40;

std::string Reason(int error) { return std::strerror(error); }

std::string NotRegularReason(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
}

// An exact multiple reads in MiB: 8388608 gives "8 MiB", while 1500000 stays in bytes rather than
// being rounded.
std::string TooLargeReason(size_t maxBytes) {
  constexpr size_t MiB = 1 << 20;
  if (maxBytes >= MiB && maxBytes % MiB == 0) return "it is larger than " + std::to_string(maxBytes / MiB) + " MiB";
  return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

// Opens for reading without waiting on a pipe; classifies a failure.
ReadStatus OpenForReading(const std::string& path, int& fd, std::string& why) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat info {};
  if (fd < 0) {
    // The stat below overwrites errno, so the reason the open failed is kept first.
    const int error = errno;
    if (stat(path.c_str(), &info) != 0) {
      // ENOTDIR means a file stands where the path needs a folder, so nothing can exist there. A
      // link that leads nowhere is Missing too, since stat follows it.
      if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
      why = Reason(errno);
      return ReadStatus::Unreadable;
    }
    // Some kinds, such as a socket, cannot be opened at all; naming the kind says more than the
    // open's own error.
    if (!S_ISREG(info.st_mode)) {
      why = NotRegularReason(info);
      return ReadStatus::NotRegular;
    }
    why = Reason(error);
    return ReadStatus::Unreadable;
  }
  // Asks about the descriptor, not the path, so the answer holds for the file actually opened even
  // if the name was given to another meanwhile. The caller owns fd only when the status is Ok.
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
    // Never asks past the limit: with 65537 the first request is for 65536 bytes and the next for
    // 1.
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
  // Refuses a large file before reading any of it. Should fstat fail, the count after the read
  // still enforces the bound.
  if (wholeFile && fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > maxBytes) {
    close(fd);
    why = TooLargeReason(maxBytes);
    return ReadStatus::TooLarge;
  }
  // With maxBytes 100, a file of 100 bytes yields 100 and passes; one that grew to 150 yields 101
  // and is refused below. A start-of-file read simply stops at 100.
  status = ReadUpTo(fd, wholeFile ? maxBytes + 1 : maxBytes, bytes, why);
  close(fd);
  if (status == ReadStatus::Ok && wholeFile && bytes.size() > maxBytes) {
    bytes.clear();
    why = TooLargeReason(maxBytes);
    return ReadStatus::TooLarge;
  }
  return status;
}

// "save.dat" gives ".", "/save.dat" gives "/" and "a/b/save.dat" gives "a/b".
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// What the link at path points to, however long.
bool ReadLink(const std::string& path, std::string& text, std::string& why) {
  text.resize(128);
  for (;;) {
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length < 0) {
      why = Reason(errno);
      return false;
    }
    // readlink cuts a long target without saying so. A result that fills the buffer may be cut, so
    // a target of exactly 128 bytes is read again with 256.
    if (static_cast<size_t>(length) < text.size()) {
      text.resize(static_cast<size_t>(length));
      return true;
    }
    text.resize(text.size() * 2);
  }
}

// The end of the chain of symbolic links that starts at path (path itself
// when it is none); exists tells whether something is there.
bool FinalTarget(const std::string& path, std::string& target, bool& exists, struct stat& info, std::string& why) {
  target = path;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    if (lstat(target.c_str(), &info) != 0) {
      exists = false;
      // A missing end is a success with exists false: writing through a dangling link then creates
      // the file it names.
      if (errno == ENOENT) return true;
      why = Reason(errno);
      return false;
    }
    exists = true;
    if (!S_ISLNK(info.st_mode)) return true;
    std::string next;
    if (!ReadLink(target, next, why)) return false;
    // A relative link counts from the folder holding it: "/a/save" pointing to "../b/save" becomes
    // "/a/../b/save".
    target = next.front() == '/' ? next : DirectoryOf(target) + "/" + next;
  }
  why = Reason(ELOOP);
  return false;
}

// One write may take only part of the bytes; the rest is offered again until none is left.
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

// mkstemp's six characters.
constexpr size_t TemporarySuffixLength = 6;

bool IsTemporarySuffix(std::string_view suffix) {
  if (suffix.size() != TemporarySuffixLength) return false;
  int lower = 0, upper = 0, digits = 0;
  for (const char c : suffix) {
    if (c >= 'a' && c <= 'z') {
      ++lower;
    } else if (c >= 'A' && c <= 'Z') {
      ++upper;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  // Left alone, as a name a person may have chosen for a copy of their own
  // ("backup", "BEFORE", "Backup", "202401"): one kind of character only, or
  // a capital and then small letters. mkstemp draws one of those about once
  // in sixty; such a temporary simply stays.
  const bool capitalised = upper == 1 && lower == 5 && suffix.front() >= 'A' && suffix.front() <= 'Z';
  const int kinds = (lower > 0) + (upper > 0) + (digits > 0);
  return kinds > 1 && !capitalised;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Slot 0 is "save.bad", slot 2 is "save.bad.2".
std::string RescueName(const std::string& path, int slot) {
  return slot == 0 ? path + ".bad" : path + ".bad." + std::to_string(slot);
}

// Uses lstat so that a dangling link also counts as occupying the name.
bool SomethingAt(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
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
  // Non-blocking mode was wanted for the open alone; stdio should read an ordinary blocking
  // descriptor.
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  // Once fdopen succeeds the stream owns fd and fclose closes it; only on failure is it still
  // ours.
  if (!file) close(fd);
  return file;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::FILE* CreateTextFile(const std::string& path) { return std::fopen(path.c_str(), "w"); }

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& why, Durability durability) {
  std::string target;
  bool exists = false;
  struct stat info {};
  // Renaming over path itself would replace a link by a plain file, so the link's end is the one
  // replaced.
  if (!FinalTarget(path, target, exists, info, why)) return false;
  if (exists && !S_ISREG(info.st_mode)) {
    why = NotRegularReason(info);
    return false;
  }
  // A name of its own, so two copies of the game saving at once never write
  // into each other's temporary file.
  std::string temporary = target + ".XXXXXX";
  // Fills in the X's in place. The temporary lies in the target's own folder because rename cannot
  // cross file systems.
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    why = errno == ENOENT ? "its folder " + DirectoryOf(target) + " does not exist" : Reason(errno);
    return false;
  }
  // mkstemp makes the file private to its owner; this restores the old file's permissions, or
  // gives a new file the usual ones.
  fchmod(fd, exists ? static_cast<mode_t>(info.st_mode & 07777) : NewFileMode());
  bool ok = WriteAll(fd, bytes, why);
  // Must come before the rename, or a power cut could leave the new name on data that never
  // reached the disk.
  if (ok && durability == Durability::Synced && fsync(fd) != 0) {
    why = Reason(errno);
    ok = false;
  }
  // close can report a late write error, which must stop the rename; an earlier reason is not
  // overwritten.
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
  // An existing file at newPath is replaced without asking.
  if (rename(path.c_str(), newPath.c_str()) == 0) return true;
  why = Reason(errno);
  return false;
}

bool MakeDirectories(const std::string& path, std::string& why) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Judged by the outcome, so a folder that was already there is a success.
  if (std::filesystem::is_directory(path)) return true;
  why = error ? error.message() : "it is not a directory";
  return false;
}

std::vector<std::string> ListRegularFiles(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    // Follows links, so a link to a regular file is listed here, though ListFiles leaves it out.
    if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

FileLock::FileLock(const std::string& lockPath, int waitMs) {
  fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd_ < 0) return;
  constexpr int PollMs = 5;
  // Counts the sleeps, not a clock: waitMs 0 tries once, and 12 tries at 0, 5, 10 and 15.
  for (int waited = 0;; waited += PollMs) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) return;
    usleep(PollMs * 1000);
  }
}

FileLock::~FileLock() {
  // Closing drops the lock. The lock file stays, since deleting it would let two processes lock
  // different files under one name.
  if (fd_ >= 0) close(fd_);
}

bool MoveToRescue(const std::string& path, std::string& keptAs, std::string& why) {
  std::vector<int> taken;
  for (int slot = 0; slot < RescuedCopiesKept; ++slot) {
    if (SomethingAt(RescueName(path, slot))) taken.push_back(slot);
  }
  // Goes after the highest slot taken, not into the first gap, so higher slots stay the newer
  // ones.
  int next = taken.empty() ? 0 : taken.back() + 1;
  if (next == RescuedCopiesKept) {
    if (taken.size() == RescuedCopiesKept) {
      // Only what remove() takes: a folder someone filled stays, and then
      // nothing is moved.
      if (std::remove(RescueName(path, taken.front()).c_str()) != 0) {
        why = Reason(errno);
        return false;
      }
      taken.erase(taken.begin());
    }
    next = 0;
    // Closes the gaps in rising order, so each copy moves into a slot already empty. With three
    // slots all taken, 0 is removed, 1 becomes 0, 2 becomes 1, and the new copy gets 2.
    for (const int slot : taken) {
      if (slot != next && !MoveFileAside(RescueName(path, slot), RescueName(path, next), why)) return false;
      ++next;
    }
  }
  keptAs = RescueName(path, next);
  return MoveFileAside(path, keptAs, why);
}

int RemoveStaleTemporaries(const std::string& path, int minAgeSeconds) {
  const std::string dir = DirectoryOf(path);
  const std::string prefix = BaseName(path) + ".";
  DIR* folder = opendir(dir.c_str());
  if (!folder) return 0;
  // The age limit spares a temporary that another running copy is still filling.
  const time_t before = std::time(nullptr) - minAgeSeconds;
  int removed = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + TemporarySuffixLength || name.substr(0, prefix.size()) != prefix) continue;
    if (!IsTemporarySuffix(name.substr(prefix.size()))) continue;
    const std::string file = dir + "/" + std::string(name);
    struct stat info {};
    // Only this user's own regular files are removed; lstat keeps a link from passing for one.
    if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
    if (info.st_mtime > before) continue;
    if (unlink(file.c_str()) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}

std::vector<std::string> ListFiles(const std::string& dir, std::string_view suffix) {
  std::vector<std::string> names;
  DIR* folder = opendir(dir.c_str());
  if (!folder) return names;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    // The name must be longer than the suffix: for ".txt", "a.txt" is listed and a file called
    // just ".txt" is not.
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) continue;
    struct stat info {};
    const std::string file = dir + "/" + std::string(name);
    if (lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) names.emplace_back(name);
  }
  closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

bool MakeFolders(const std::string& dir, std::string& why) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    why = error.message();
    return false;
  }
  return true;
}

bool RemoveFile(const std::string& path, std::string& why) {
  struct stat info {};
  // A file that is already missing is a failure here, and a symbolic link is refused as not
  // regular.
  if (lstat(path.c_str(), &info) != 0) {
    why = Reason(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    why = NotRegularReason(info);
    return false;
  }
  if (unlink(path.c_str()) != 0) {
    why = Reason(errno);
    return false;
  }
  return true;
}

}  // namespace plat
