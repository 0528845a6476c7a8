/*
 * Starts the running executable again as a child and follows it by its process id, the only state,
 * which the caller keeps. Once a poll has told that the child ended, its exit status is already
 * collected, so a later wait for that id finds no child and gives -1.
 */
#include "platform/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace plat {

int32_t StartGameCopy(const std::vector<std::string>& args, std::string& why) {
  std::error_code error;
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) {
    why = error.message();
    return 0;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawn reads the arguments up to a null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int result = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
  if (result != 0) {
    // The error number is the return value here, not errno.
    why = std::strerror(result);
    return 0;
  }
  return static_cast<int32_t>(pid);
}

bool GameCopyRunning(int32_t copy) {
  if (copy <= 0) return false;
  int status = 0;
  const pid_t done = waitpid(static_cast<pid_t>(copy), &status, WNOHANG);
  return done == 0;
}

int WaitForGameCopy(int32_t copy) {
  if (copy <= 0) return -1;
  int status = 0;
  pid_t done = 0;
  // A signal can interrupt the wait before the child has ended, so it is taken up again.
  do {
    done = waitpid(static_cast<pid_t>(copy), &status, 0);
  } while (done < 0 && errno == EINTR);
  return done == copy && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace plat
