// Two headless copies started as a lobby starts them, one hosting and one
// joining over loopback, each with its own home and records; every run is
// bounded in time.
#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/e2e/e2e_run.h"

namespace e2e {

// A port nobody listens on right now.
inline uint16_t FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
  getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  close(fd);
  return ntohs(at.sin_port);
}

class NetworkRun : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    const fs::path build(TIDEPOP_BINARY_DIR);
    for (const char* folder : {"VS", "COM", "music"}) {
      if (fs::exists(build / folder)) fs::create_directory_symlink(build / folder, dir_ / "pack" / folder);
    }
  }

  // Runs one copy with TIDEPOP_LOBBY set to `lobby`, cut after `seconds`;
  // returns the exit code (124 when it had to be cut).
  int RunCopy(const std::string& name, const std::string& lobby, const std::string& options, int seconds) const {
    const std::string command = "TIDEPOP_LOBBY='" + lobby + "' timeout -s KILL " + std::to_string(seconds) + " " +
                                std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                                (dir_ / name).string() + " --data " + (dir_ / "pack").string() + " " + options +
                                " lobby >" + Path(name + ".out").string() + " 2>" + Path(name + ".err").string();
    const int status = std::system(command.c_str());
    return status == -1 ? -1 : (status >> 8) & 0xFF;
  }

  struct Pair {
    int host = -1, joiner = -1;
  };
  // The host ("create", the child) and the joiner ("join", the parent) at once.
  Pair RunPair(const std::string& hostOptions, const std::string& joinerOptions, int seconds,
               const std::string& joinAddress = "") {
    port_ = FreeLoopbackPort();
    const std::string at = "127.0.0.1:" + std::to_string(port_);
    Pair result;
    std::thread host([&] { result.host = RunCopy("host", "create " + at, hostOptions, seconds); });
    result.joiner = RunCopy("joiner", "join " + (joinAddress.empty() ? at : joinAddress), joinerOptions, seconds);
    host.join();
    return result;
  }

  uint16_t port_ = 0;
};

}  // namespace e2e
