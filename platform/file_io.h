// Reading and writing whole files the game owns or is pointed at, safely:
// reads never block on a pipe or a device and never take more than asked;
// writes go through a symbolic link to its target, never replace anything
// but a regular file, and leave the old file whole when they fail.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class ReadStatus {
  Ok,
  Missing,     // nothing at the path
  NotRegular,  // a directory, pipe, device or socket
  Unreadable,  // there, but it cannot be opened or read (permissions, I/O)
  TooLarge,    // larger than the caller's bound
};

// The whole file when it is a regular file of at most maxBytes. `why` says
// what went wrong, in words for a message (for example "it is a folder").
ReadStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why);
// The first maxBytes of a regular file (fewer when it is shorter).
ReadStatus ReadFileStart(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why);

// Opens a regular file for reading without waiting on it; nullptr for
// anything else (a pipe at the path would otherwise hang the open).
std::FILE* OpenRegularFile(const std::string& path);

// True when path names a regular file (the end of any symbolic links).
bool IsRegularFile(const std::string& path);

// Creates or empties path and opens it for writing, for a record or a log
// written as the game runs; nullptr when it cannot.
std::FILE* CreateTextFile(const std::string& path);

// Writes bytes as the whole new content of path: a temporary file of its own
// beside the final target (the end of any symbolic links), then renamed over
// it. Refuses a target that exists and is not a regular file. False with the
// reason in `why` when anything fails; the old file is then as it was.
// Synced (the default) waits for the disk before the rename, so the file
// survives a crash of the machine as well; Cached leaves that to the system,
// for files that are written again and again and cost little when lost (a
// recorded game): after a crash of the game it is still whole, old or new.
enum class Durability { Synced, Cached };
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& why,
                    Durability durability = Durability::Synced);

// Renames path to newPath (replacing a regular file there). False with why.
bool MoveFileAside(const std::string& path, const std::string& newPath, std::string& why);

// Creates a directory and those above it that are missing. False with the
// reason in `why` when it is not there afterwards.
bool MakeDirectories(const std::string& path, std::string& why);
// The names of the regular files in a directory, sorted; empty when it is
// missing or cannot be read.
std::vector<std::string> ListRegularFiles(const std::string& dir);

// An advisory lock that two copies of the game take around a save: flock on
// a lock file of its own, so that the rename of the saved file cannot undo
// it. It waits at most waitMs for a copy that holds it (one that hangs must
// not hang this one's exit); Held() tells whether it was had.
class FileLock {
 public:
  FileLock(const std::string& lockPath, int waitMs);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

// Rescued copies of a damaged file kept beside it: PATH.bad, PATH.bad.1 ...
// PATH.bad.9, oldest first.
constexpr int RescuedCopiesKept = 10;
// Moves a damaged file to the next rescue name, keeping the older ones; when
// all are taken the oldest goes and the rest move up one name, so the names
// stay in the order the files were rescued. keptAs names where it went.
bool MoveToRescue(const std::string& path, std::string& keptAs, std::string& why);

// Removes the temporaries that WriteWholeFile leaves beside path when the
// process is killed between writing and renaming: PATH.XXXXXX, regular files
// older than minAgeSeconds (a younger one may be another copy's save in
// progress). Returns how many went.
int RemoveStaleTemporaries(const std::string& path, int minAgeSeconds);

// The regular files directly in dir whose names end in suffix (the names
// only), sorted; none when dir cannot be read. Links are not followed.
std::vector<std::string> ListFiles(const std::string& dir, std::string_view suffix);
// Creates dir and any missing folder above it. False with why.
bool MakeFolders(const std::string& dir, std::string& why);
// Removes a regular file (never a link's target, a folder or anything else).
// False with why.
bool RemoveFile(const std::string& path, std::string& why);

}  // namespace plat
