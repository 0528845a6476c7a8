// Two headless copies started as a lobby starts them, one hosting and one
// joining over loopback, each with its own home and records; every run is
// bounded in time.
#pragma once
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/e2e_run.h"
#include "tests/e2e/free_port.h"

namespace e2e {

// A round's frame in a state file: the round and side 0's frame count.
using RoundFrame = std::pair<int, int>;
// Per netvs frame, each side's line and rows, with the positions on screen
// taken relative to the side's left wall so that the two sides compare, and
// without the character (each copy shows its own player as the first).
inline std::map<RoundFrame, std::vector<std::string>> NetworkRoundSides(const fs::path& stateFile) {
  std::map<RoundFrame, std::vector<std::string>> frames;
  std::istringstream in(ReadText(stateFile));
  std::string line, screen;
  int round = 0;
  std::vector<std::string>* sides = nullptr;
  std::string pending[2];
  int side = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "frame") {
      std::string frame, tick, mode, modeValue, layout, layoutValue, roundWord;
      words >> frame >> tick >> screen >> mode >> modeValue >> layout >> layoutValue >> roundWord >> round;
      sides = nullptr;
    } else if (word == "side" && screen == "netvs") {
      words >> side;
      // "name v [v ...]" pairs: a word starts a field, numbers follow it.
      std::map<std::string, std::vector<long>> fields;
      std::string name;
      while (words >> word) {
        if (std::isalpha(static_cast<unsigned char>(word[0]))) {
          name = word;
          fields[name];
        } else {
          fields[name].push_back(std::stol(word));
        }
      }
      const long wall = fields["bounds"].empty() ? 0 : fields["bounds"][0];
      std::ostringstream normal;
      for (const auto& [field, values] : fields) {
        // Each copy draws its own player with the first character.
        if (field == "character") continue;
        normal << field;
        for (size_t i = 0; i < values.size(); ++i) {
          long v = values[i];
          if (field == "shot" && i == 0) v -= wall;
          if (field == "launcher" && i == 0) v -= wall / 256;
          if (field == "bounds") v -= wall;
          normal << ' ' << v;
        }
        normal << ';';
      }
      if (side == 0) {
        const auto& count = fields["count"];
        sides = &frames[{round, count.empty() ? -1 : static_cast<int>(count[0])}];
        sides->assign(2, "");
      }
      if (sides) (*sides)[static_cast<size_t>(side & 1)] += normal.str() + "\n";
    } else if (word == "row" && sides) {
      (*sides)[static_cast<size_t>(side & 1)] += line + "\n";
    }
  }
  return frames;
}

// A player's presses from frame 40 to `frames`, one every `every` frames,
// each held three frames: left, right, fire or up, picked from `seed` on.
inline std::string RandomPresses(int frames, int every, uint32_t seed) {
  std::string presses;
  uint32_t pick = seed;
  const char* keys[] = {"left", "right", "space", "up"};
  for (int frame = 40; frame < frames; frame += every) {
    pick = pick * 1103515245u + 12345u;
    const char* key = keys[(pick >> 16) % 4];
    presses += std::to_string(frame) + " down " + key + "\n" + std::to_string(frame + 3) + " up " + key + "\n";
  }
  return presses;
}

// How many frames a soak runs: TIDEPOP_NET_FRAMES, else the given default.
inline int NetworkFrames(int fallback) {
  const char* text = std::getenv("TIDEPOP_NET_FRAMES");
  return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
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

  // Runs one copy with TIDEPOP_LOBBY set to `lobby` (none when empty), cut after `seconds`;
  // returns the exit code (124 when it had to be cut).
  int RunCopy(const std::string& name, const std::string& lobby, const std::string& options, int seconds,
              const std::string& environment = "") const {
    const std::string settings = lobby.empty() ? " env -u TIDEPOP_LOBBY" : " TIDEPOP_LOBBY='" + lobby + "'";
    const std::string command = environment + settings + " timeout -s KILL " + std::to_string(seconds) + " " +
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
  // joinPort: where the joiner connects (a relay in front of the host), 0
  // for the host itself.
  Pair RunPair(const std::string& hostOptions, const std::string& joinerOptions, int seconds, uint16_t joinPort = 0,
               const std::string& environment = "", const std::string& loopback = "127.0.0.1") {
    if (port_ == 0) port_ = FreeLoopbackPort();
    const std::string address = loopback.find(':') != std::string::npos ? "[" + loopback + "]" : loopback;
    const std::string at = address + ":" + std::to_string(port_);
    const std::string joinAt = address + ":" + std::to_string(joinPort != 0 ? joinPort : port_);
    Pair result;
    std::thread host([&] {
      result.host = RunCopy("host", "create " + at, hostOptions, seconds, environment);
      hostEnded_ = std::chrono::steady_clock::now();
    });
    result.joiner = RunCopy("joiner", "join " + joinAt, joinerOptions, seconds, environment);
    joinerEnded_ = std::chrono::steady_clock::now();
    host.join();
    return result;
  }

  std::chrono::steady_clock::time_point hostEnded_, joinerEnded_;

  uint16_t port_ = 0;
};

}  // namespace e2e
