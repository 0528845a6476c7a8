// What the recordings cost and weigh, as figures against anchors measured in
// the same run:
//  - the recording's share of a headless frame: VS rounds drawn, presented
//    and waited out as the game does, with the tape recording and without;
//  - a headless replay's speed against the headless game it plays back;
//  - the size of a recording: a whole 30-stage puzzle route and a two-player
//    match, each with a player's keys changing every few frames throughout,
//    and what a window's clock adds per frame;
// then the targets those figures are held to, each met or not.
//   tidepop_replay_figures [--no-window]
// The window figure runs the game in a window for a few seconds on SDL's
// dummy video driver (no display needed).
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/frame_service.h"
#include "frame/input_tape.h"
#include "graphics/pictures.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "rules/rules.h"
#include "tests/sprites/field_driver.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double RealFramesPerSecond = 12.5;
const std::string Binary = std::string(TIDEPOP_BINARY_DIR) + "/tidepop";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What a recording may cost and weigh at most, and what this run measured
// (negative: not measured, the run failed before).
constexpr double MostCostPercent = 2.0;
constexpr size_t MostRouteBytes = 100 * 1024, MostMatchBytes = 20 * 1024;
struct Measured {
  double costPercent[3] = {-1, -1, -1};  // VS frames, puzzle frames, the whole game
  double replaySpeed = -1;               // the replay's speed over the game's
  double routeBytes = -1, matchBytes = -1;
};
Measured measured;

// Frames of rounds as the mode loops run them (two fields against the
// computer, or the puzzle's one): drawn, presented, the frame's wait
// serviced on the headless clock. Returns seconds per frame.
double FrameSeconds(bool versus, bool recorded, int frames) {
  if (recorded) {
    StartTapeRecording(TapeClock::Virtual);
  } else {
    StopTape();
  }
  int shown = 0, rounds = 0;
  const Clock::time_point start = Clock::now();
  uint32_t deadline = FrameTicks() + FramePeriod;
  while (shown < frames) {
    if (versus) {
      spritetest::StartVsField(static_cast<int16_t>(1 + rounds++ % 7));
    } else {
      spritetest::StartOnePlayerField(1 + rounds++ % 5);
    }
    for (int f = 0; f < 4000 && shown < frames; ++f, ++shown) {
      const bool over = versus ? spritetest::PlayVsFrame() >= 0 : spritetest::PlayOnePlayerFrame() != 0;
      plat::Present(DisplayState.WorkSurface);
      TapePresent(HashGameState);
      WaitForFrame(deadline);
      deadline = FrameTicks() + FramePeriod;
      if (over) break;
    }
  }
  const double seconds = Seconds(Clock::now() - start) / frames;
  StopTape();
  return seconds;
}

void RecordingCost() {
  if (!plat::Start({plat::Backend::Headless, ""}) || !spritetest::OpenBuiltPictures()) {
    std::printf("recording's cost: the built pictures cannot be opened\n");
    return;
  }
  plat::OpenDisplay(640, 480, "Orbtide");
  constexpr int Frames = 4000, Runs = 7;
  for (const bool versus : {true, false}) {
    double plain = 1e9, recorded = 1e9;
    // Alternated, the fastest of each: the machine is shared.
    for (int run = 0; run < Runs; ++run) {
      plain = std::min(plain, FrameSeconds(versus, false, Frames));
      recorded = std::min(recorded, FrameSeconds(versus, true, Frames));
    }
    std::printf(
        "recording's cost: %d %s frames drawn, presented and waited out headless: %.2f us a frame unrecorded, "
        "%.2f us recorded: %+.2f %% of the frame (fastest of %d)\n",
        Frames, versus ? "VS" : "puzzle", plain * 1e6, recorded * 1e6, (recorded - plain) / plain * 100.0, Runs);
    measured.costPercent[versus ? 0 : 1] = (recorded - plain) / plain * 100.0;
  }
  spritetest::CloseBuiltPictures();
  plat::Stop();
}

int Run(const std::string& args, double& seconds, bool unrecorded = false) {
  const Clock::time_point start = Clock::now();
  const std::string env = unrecorded ? "TIDEPOP_UNRECORDED=1 " : "";
  const int status = std::system((env + Binary + " " + args + " >/dev/null 2>&1").c_str());
  seconds = Seconds(Clock::now() - start);
  return status == 0 ? 0 : 1;
}

fs::path Scratch() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / "tidepop_replay_figures";
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// A player's keys from frame `from` on: one of left, right, up and fire
// (player 2: pad 1, pad 3, pad 5, pad 0) held for a few frames, then let go,
// over and over, as a player's hands go.
std::string Keys(uint32_t from, uint32_t to, int player, uint32_t seed) {
  static const char* const keys[2][4] = {{"left", "right", "up", "space"}, {"kp1", "kp3", "kp5", "kp0"}};
  std::string script;
  uint32_t state = seed;
  for (uint32_t f = from; f + 12 < to;) {
    state = state * 1103515245u + 12345u;
    const char* key = keys[player][(state >> 16) % 4];
    const uint32_t held = 2 + (state >> 8) % 6;
    script += std::to_string(f) + " down " + key + "\n" + std::to_string(f + held) + " up " + key + "\n";
    f += held + 1 + (state >> 4) % 5;
  }
  return script;
}

size_t SizeOf(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<size_t>(size);
}

uint32_t TraceFramesOf(const fs::path& trace, const std::string& screen) {
  std::ifstream in(trace);
  std::string line;
  uint32_t frames = 0;
  while (std::getline(in, line)) frames += line.size() > screen.size() && line.ends_with(" " + screen) ? 1 : 0;
  return frames;
}

void ReplaySpeedAndSizes(bool window) {
  const fs::path dir = Scratch();
  const std::string start =
      "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
      "90 down space\n92 up space\n";
  // The whole route: the computer plays it, a player's keys go on besides.
  constexpr uint32_t RouteFrames = 15000;
  std::ofstream(dir / "route.txt") << start << Keys(130, RouteFrames, 0, 1);
  const std::string route = "--headless --autoplay --home " + (dir / "home").string() + " --script " +
                            (dir / "route.txt").string() + " --frames " + std::to_string(RouteFrames) + " --trace " +
                            (dir / "route.trace").string() + " --record " + (dir / "route.replay").string();
  double game = 1e9, replay = 1e9;
  for (int run = 0; run < 3; ++run) {
    double seconds = 0;
    if (Run(route, seconds) != 0) {
      std::printf("route: the game failed\n");
      return;
    }
    game = std::min(game, seconds);
    if (Run("--headless --home " + (dir / "home").string() + " --replay " + (dir / "route.replay").string(), seconds) !=
        0) {
      std::printf("route: the replay failed\n");
      return;
    }
    replay = std::min(replay, seconds);
  }
  // The whole game recorded and unrecorded, the fastest of each, long and
  // short: what a recorded game costs once (the pack hashed, the file
  // written) and what it costs a frame.
  const std::string routeRun =
      "--headless --autoplay --home " + (dir / "home5").string() + " --script " + (dir / "route.txt").string();
  const std::string shortRoute = routeRun + " --frames 200";
  const std::string longRoute = routeRun + " --frames " + std::to_string(RouteFrames);
  double best[2][2] = {{1e9, 1e9}, {1e9, 1e9}};  // [long][recorded]
  for (int run = 0; run < 5; ++run) {
    for (int longer = 0; longer < 2; ++longer) {
      for (int recorded = 0; recorded < 2; ++recorded) {
        double seconds = 0;
        Run(longer ? longRoute : shortRoute, seconds, recorded == 0);
        best[longer][recorded] = std::min(best[longer][recorded], seconds);
      }
    }
  }
  const double once = best[0][1] - best[0][0];
  const double perFrame = ((best[1][1] - best[1][0]) - once) / (RouteFrames - 200);
  const double frame = best[1][0] / RouteFrames;
  std::printf(
      "recording's cost in the whole headless game: %.1f ms once a game (the pack hashed, the file written), "
      "%.3f us a frame: %+.2f %% of the frame (%.2f us unrecorded); fastest of 5 each\n",
      once * 1e3, perFrame * 1e6, perFrame / frame * 100.0, frame * 1e6);
  measured.costPercent[2] = perFrame / frame * 100.0;
  measured.replaySpeed = game / replay;
  std::printf(
      "headless replay: %u frames of the puzzle route, the game in %.3f s, its replay in %.3f s: the replay runs "
      "%.2fx as fast as the game (%.0fx real time)\n",
      RouteFrames, game, replay, game / replay, RouteFrames / RealFramesPerSecond / replay);
  const size_t routeBytes = SizeOf(dir / "route.replay");
  std::printf("puzzle route: %u frames (%u of them in stages), recorded in %zu bytes (%.2f a frame)\n", RouteFrames,
              TraceFramesOf(dir / "route.trace", "puzzle"), routeBytes, double(routeBytes) / RouteFrames);
  measured.routeBytes = double(routeBytes);

  // A two-player match, both players' keys going throughout.
  const std::string two =
      "10 down space\n12 up space\n20 down right\n22 up right\n26 down space\n28 up space\n"
      "90 down space\n92 up space\n";
  constexpr uint32_t MatchFrames = 4000;
  std::ofstream(dir / "match.txt") << two << Keys(130, MatchFrames, 0, 2) << Keys(130, MatchFrames, 1, 3);
  double seconds = 0;
  Run("--headless --home " + (dir / "home2").string() + " --script " + (dir / "match.txt").string() + " --frames " +
          std::to_string(MatchFrames) + " --trace " + (dir / "match.trace").string() + " --state " +
          (dir / "match.state").string() + " --record " + (dir / "match.replay").string(),
      seconds);
  // The matches won by the end, from the state file's last game line.
  std::ifstream state(dir / "match.state");
  std::string line, last;
  while (std::getline(state, line))
    if (line.rfind("game ", 0) == 0) last = line;
  int won[2] = {0, 0};
  const size_t at = last.find(" matches ");
  if (at != std::string::npos) std::sscanf(last.c_str() + at, " matches %d %d", &won[0], &won[1]);
  const int matches = won[0] + won[1];
  const size_t matchBytes = SizeOf(dir / "match.replay");
  std::printf(
      "two-player game: %u frames (%u of them in rounds), %d matches played, recorded in %zu bytes (%.2f a frame, "
      "about %.0f a match)\n",
      MatchFrames, TraceFramesOf(dir / "match.trace", "versus"), matches, matchBytes, double(matchBytes) / MatchFrames,
      matches > 0 ? double(matchBytes) / matches : 0.0);
  if (matches > 0) measured.matchBytes = double(matchBytes) / matches;

  if (!window) return;
  // In a window the clock is the machine's: each frame's tick is kept.
  constexpr uint32_t WindowFrames = 120;
  std::ofstream(dir / "window.txt") << start << Keys(130, WindowFrames, 0, 4);
  Run("--home " + (dir / "home3").string() + " --autoplay --script " + (dir / "window.txt").string() + " --frames " +
          std::to_string(WindowFrames) + " --record " + (dir / "window.replay").string(),
      seconds);
  std::ofstream(dir / "unwindowed.txt") << start << Keys(130, WindowFrames, 0, 4);
  Run("--headless --home " + (dir / "home4").string() + " --autoplay --script " + (dir / "unwindowed.txt").string() +
          " --frames " + std::to_string(WindowFrames) + " --record " + (dir / "unwindowed.replay").string(),
      seconds);
  const double extra =
      (double(SizeOf(dir / "window.replay")) - double(SizeOf(dir / "unwindowed.replay"))) / (WindowFrames - 10);
  std::printf(
      "window: the machine's clock adds %.2f bytes a frame (%u frames in a window against the same headless); "
      "the route played in a window: about %.0f bytes\n",
      extra, WindowFrames, routeBytes + extra * RouteFrames);
}

const char* Met(bool met) { return met ? "met" : "NOT met"; }

// A figure not measured meets nothing.
void PrintTargets() {
  const Measured& m = measured;
  bool costMet = true;
  for (const double percent : m.costPercent) costMet = costMet && percent >= 0 && percent <= MostCostPercent;
  std::printf("\ntargets:\n");
  std::printf("  recording's cost at most %.0f %% of the headless frame (VS %+.2f, puzzle %+.2f, game %+.2f)  %s\n",
              MostCostPercent, m.costPercent[0], m.costPercent[1], m.costPercent[2], Met(costMet));
  std::printf("  a headless replay at least as fast as the headless game (%.2fx)                  %s\n", m.replaySpeed,
              Met(m.replaySpeed >= 1.0));
  std::printf("  a 30-stage puzzle route's recording under %zu bytes (%.0f)                     %s\n", MostRouteBytes,
              m.routeBytes, Met(m.routeBytes >= 0 && m.routeBytes < double(MostRouteBytes)));
  std::printf("  a two-player match's recording under %zu bytes (%.0f)                           %s\n", MostMatchBytes,
              m.matchBytes, Met(m.matchBytes >= 0 && m.matchBytes < double(MostMatchBytes)));
  std::printf("  (a shared machine's load moves the cost figures by a percent or two: the fastest of each is kept)\n");
}

}  // namespace

int main(int argc, char** argv) {
  const bool window = !(argc > 1 && std::string(argv[1]) == "--no-window");
  if (window) setenv("SDL_VIDEODRIVER", "dummy", 0), setenv("SDL_AUDIODRIVER", "dummy", 0);
  RecordingCost();
  ReplaySpeedAndSizes(window);
  PrintTargets();
  std::error_code error;
  fs::remove_all(Scratch(), error);
  return 0;
}
