// What the line costs network play: two headless copies of the built game on
// the machine's clock play a match through tidepop_netrelay, on loopback and
// over a steady 500 ms and 1,000 ms round trip (each way half of it, with
// 25 ms of jitter each way: 50 ms on the round trip). Prints, per line and
// copy, the lead the two agreed on (the input delay, in frames), the round
// trip each measured, the frames played, how many of them waited for the
// peer's keys past a round's start and the longest such wait, and the
// frames found apart by the mirror check; then the targets: an input delay
// of one frame on loopback, no frame waiting past a round's start at 500 and
// 1,000 ms, no mismatch.
//   tidepop_netlatency [frames per run, default 375 (30 s)]
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/free_port.h"

namespace {

namespace fs = std::filesystem;

struct Line {
  const char* name;
  int delayMs;   // each way (0: no relay)
  int jitterMs;  // each way
  bool waitsMatter;
};

const Line Lines[] = {
    {"loopback", 0, 0, false},
    {"500 ms round trip (+-50)", 250, 25, true},
    {"1,000 ms round trip (+-50)", 500, 25, true},
};

struct CopyFigures {
  bool found = false;
  int lead = 0, roundTripMs = 0, played = 0, waited = 0, longestMs = 0, mismatches = 0;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The figures line each copy writes as its session ends, and the mismatches
// its mirror check noted.
CopyFigures FiguresOf(const fs::path& err) {
  CopyFigures f;
  const std::string text = ReadText(err);
  const size_t at = text.rfind("tidepop: network: lead ");
  if (at != std::string::npos) {
    f.found = std::sscanf(text.c_str() + at,
                          "tidepop: network: lead %d frames (round trip %d ms); %d frames played, %d waited for the "
                          "peer's keys past a round's start, longest %d ms",
                          &f.lead, &f.roundTripMs, &f.played, &f.waited, &f.longestMs) == 5;
  }
  for (size_t p = text.find("fields differ"); p != std::string::npos; p = text.find("fields differ", p + 1)) {
    ++f.mismatches;
  }
  return f;
}

std::string Quoted(const fs::path& path) {
  std::string quoted(1, '\'');
  quoted.append(path.string());
  quoted.push_back('\'');
  return quoted;
}

// Runs one copy headless on the machine's clock until it has presented
// `frames` frames; true when it ended by itself.
bool RunCopy(const fs::path& dir, const std::string& name, const std::string& lobby, int frames) {
  const fs::path build(TIDEPOP_BINARY_DIR);
  const std::string command =
      "TIDEPOP_REAL_CLOCK=1 TIDEPOP_LOBBY='" + lobby + "' timeout -s KILL " + std::to_string(frames / 10 + 60) + " " +
      Quoted(build / "tidepop") + " --headless --autoplay=1 --home " + Quoted(dir / name) + " --data " + Quoted(build) +
      " --frames " + std::to_string(frames) + " lobby >/dev/null 2>" + Quoted(dir / (name + ".err"));
  const int status = std::system(command.c_str());
  return status != -1 && ((status >> 8) & 0xFF) == 0;
}

struct Run {
  CopyFigures host, joiner;
  bool ended = false;
};

Run PlayOver(const Line& line, const fs::path& dir, int frames) {
  const uint16_t port = e2e::FreeLoopbackPort();
  uint16_t joinPort = port;
  int relay = 0;
  if (line.delayMs > 0) {
    joinPort = e2e::FreeLoopbackPort();
    const fs::path pidFile = dir / "relay.pid";
    const std::string command =
        Quoted(fs::path(TIDEPOP_BINARY_DIR) / "tidepop_netrelay") + " " + std::to_string(joinPort) + " " +
        std::to_string(port) + " " + std::to_string(line.delayMs) + " " + std::to_string(line.jitterMs) + " " +
        std::to_string(frames / 10 + 90) + " </dev/null >/dev/null 2>&1 & echo $! >" + Quoted(pidFile);
    if (std::system(command.c_str()) == 0) relay = std::atoi(ReadText(pidFile).c_str());
  }
  Run run;
  bool hostEnded = false;
  std::thread host([&] { hostEnded = RunCopy(dir, "host", "create 127.0.0.1:" + std::to_string(port), frames); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const bool joinerEnded = RunCopy(dir, "joiner", "join 127.0.0.1:" + std::to_string(joinPort), frames);
  host.join();
  if (relay > 0) kill(relay, SIGTERM);
  run.ended = hostEnded && joinerEnded;
  run.host = FiguresOf(dir / "host.err");
  run.joiner = FiguresOf(dir / "joiner.err");
  return run;
}

const char* Met(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 375;
  const char* tmp = std::getenv("TMPDIR");
  const fs::path root = fs::path(tmp && *tmp ? tmp : "/tmp") / ("tidepop_netlatency." + std::to_string(getpid()));
  fs::create_directories(root);
  std::printf(
      "Network latency: two headless copies on the machine's clock, autoplay, %d frames a run,\n"
      "the joining copy through tidepop_netrelay (jitter drawn anew per chunk, each way)\n\n",
      frames);
  std::printf("%-28s %-7s %11s %11s %8s %10s %12s %11s\n", "line", "copy", "lead (fr.)", "trip (ms)", "played",
              "waited", "longest (ms)", "mismatches");
  bool delayMet = true, waitsMet = true, mismatchesMet = true, allRan = true;
  for (const Line& line : Lines) {
    const fs::path dir = root / std::to_string(line.delayMs);
    fs::create_directories(dir);
    const Run run = PlayOver(line, dir, frames);
    allRan = allRan && run.ended && run.host.found && run.joiner.found;
    for (const auto& [copy, f] :
         {std::pair<const char*, const CopyFigures&>{"host", run.host}, {"joiner", run.joiner}}) {
      if (!f.found) {
        std::printf("%-28s %-7s (no figures: the copy did not play)\n", line.name, copy);
        continue;
      }
      std::printf("%-28s %-7s %11d %11d %8d %10d %12d %11d\n", line.name, copy, f.lead, f.roundTripMs, f.played,
                  f.waited, f.longestMs, f.mismatches);
      if (line.delayMs == 0) delayMet = delayMet && f.lead == 1;
      if (line.waitsMatter) waitsMet = waitsMet && f.waited == 0;
      mismatchesMet = mismatchesMet && f.mismatches == 0;
    }
  }
  fs::remove_all(root);
  std::printf("\ntargets:\n");
  std::printf("  input delay on loopback: 1 frame                              %s\n", Met(delayMet));
  std::printf("  frames waiting past a round's start at 500 and 1,000 ms: none  %s\n", Met(waitsMet));
  std::printf("  mismatches: 0                                                  %s\n", Met(mismatchesMet));
  if (!allRan) std::printf("  (a run did not end by itself or left no figures)\n");
  return delayMet && waitsMet && mismatchesMet && allRan ? 0 : 1;
}
