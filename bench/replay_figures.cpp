// What the recordings cost and weigh, as figures against anchors measured in
// the same run:
//  - the recording's share of a headless frame: VS rounds drawn, presented
//    and waited out as the game does, with the tape recording and without;
//  - a headless replay's speed against the headless game it plays back;
//  - the size of a recording: a whole 30-stage puzzle route and a two-player
//    match, each with a player's keys changing every few frames throughout,
//    and what a window's clock adds per frame;
// then the targets those figures are held to, each met or not.
//   tidepop_replay_figures [--no-window] [--pairs N] [--runs N] [--pin CPU]
// --pairs: recorded and unrecorded blocks of frames measured in turn (31);
// --runs: whole games of each kind (9); --pin: everything on that processor.
// The window figure runs the game in a window for a few seconds on SDL's
// dummy video driver (no display needed).
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "bench/figures_common.h"
#include "frame/frame_service.h"
#include "frame/input_tape.h"
#include "graphics/pictures.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "rules/rules.h"
#include "tests/sprites/field_driver.h"

namespace {

namespace fs = std::filesystem;
using figures::Clock;
using figures::RealFramesPerSecond;
using figures::Seconds;
const std::string& Binary = figures::GameBinary();

// What a recording may cost and weigh at most, and what this run measured
// (not a number: not measured, the run failed before).
constexpr double MostCostPercent = 2.0;
constexpr size_t MostRouteBytes = 100 * 1024, MostMatchBytes = 20 * 1024;
constexpr double NotMeasured = std::numeric_limits<double>::quiet_NaN();
struct Measured {
  double costPercent[3] = {NotMeasured, NotMeasured, NotMeasured};  // VS frames, puzzle frames, the whole game
  double replaySpeed = NotMeasured;                                 // the replay's speed over the game's
  double routeBytes = NotMeasured, matchBytes = NotMeasured;
};
Measured measured;

// The processor time this thread has used: time the shared machine gives to
// other work is not counted, so a busy machine moves the figures less.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The processor time the programs this one ran and waited for have used.
double ChildrenSeconds() {
  rusage use{};
  getrusage(RUSAGE_CHILDREN, &use);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * double(values.size() - 1);
  const auto below = static_cast<size_t>(at);
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - double(below));
}

// Recorded against unrecorded, measured in pairs run one right after the
// other (the order turned each pair, so a machine growing busier or quieter
// favours neither): the cost is the median of the pairs' differences over
// the median unrecorded time, and how far the pairs spread says how far the
// figure can be trusted.
struct Pairs {
  std::vector<double> plain, recorded;
  void Add(double plainSeconds, double recordedSeconds) {
    plain.push_back(plainSeconds);
    recorded.push_back(recordedSeconds);
  }
  std::vector<double> Percents() const {
    std::vector<double> percents;
    const double base = Quantile(plain, 0.5);
    for (size_t i = 0; i < plain.size(); ++i) percents.push_back((recorded[i] - plain[i]) / base * 100.0);
    return percents;
  }
  double CostPercent() const { return Quantile(Percents(), 0.5); }
  // The cost from the fastest of each, the figure kept before the pairs.
  double FastestPercent() const {
    const double fastest = *std::min_element(plain.begin(), plain.end());
    return (*std::min_element(recorded.begin(), recorded.end()) - fastest) / fastest * 100.0;
  }
  std::string Spread() const {
    const std::vector<double> percents = Percents();
    char text[200];
    std::snprintf(text, sizeof text,
                  "pairs' middle half %+.2f..%+.2f %%, all %+.2f..%+.2f %%; from the fastest of each %+.2f %%; "
                  "unrecorded runs spread %.1f %%",
                  Quantile(percents, 0.25), Quantile(percents, 0.75), Quantile(percents, 0.0), Quantile(percents, 1.0),
                  FastestPercent(), (Quantile(plain, 0.75) - Quantile(plain, 0.25)) / Quantile(plain, 0.5) * 100.0);
    return text;
  }
};

// Frames of rounds as the mode loops run them (two fields against the
// computer, or the puzzle's one): drawn, presented, the frame's wait
// serviced on the headless clock. Returns processor seconds per frame.
double FrameSeconds(bool versus, bool recorded, int frames) {
  if (recorded) {
    StartTapeRecording(TapeClock::Virtual);
  } else {
    StopTape();
  }
  int shown = 0, rounds = 0;
  const double start = ThreadSeconds();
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
  const double seconds = (ThreadSeconds() - start) / frames;
  StopTape();
  return seconds;
}

void RecordingCost(int pairs) {
  if (!plat::Start({plat::Backend::Headless, ""}) || !spritetest::OpenBuiltPictures()) {
    std::printf("recording's cost: the built pictures cannot be opened\n");
    return;
  }
  plat::OpenDisplay(640, 480, "Orbtide");
  constexpr int Frames = 1000;
  for (const bool versus : {true, false}) {
    FrameSeconds(versus, false, Frames);  // the caches and the pictures warmed up
    Pairs measuredPairs;
    for (int pair = 0; pair < pairs; ++pair) {
      double plain = 0, recorded = 0;
      if (pair % 2 == 0) {
        plain = FrameSeconds(versus, false, Frames);
        recorded = FrameSeconds(versus, true, Frames);
      } else {
        recorded = FrameSeconds(versus, true, Frames);
        plain = FrameSeconds(versus, false, Frames);
      }
      measuredPairs.Add(plain, recorded);
    }
    const double cost = measuredPairs.CostPercent();
    std::printf(
        "recording's cost: %s frames drawn, presented and waited out headless, %d pairs of %d frames: %.2f us a "
        "frame unrecorded, %.2f us recorded (medians, processor time): %+.2f %% of the frame\n  (%s)\n",
        versus ? "VS" : "puzzle", pairs, Frames, Quantile(measuredPairs.plain, 0.5) * 1e6,
        Quantile(measuredPairs.recorded, 0.5) * 1e6, cost, measuredPairs.Spread().c_str());
    measured.costPercent[versus ? 0 : 1] = cost;
  }
  spritetest::CloseBuiltPictures();
  plat::Stop();
}

// Runs the game; seconds is the processor time it took (wall time when
// `wall`).
int Run(const std::string& args, double& seconds, bool unrecorded = false, bool wall = true) {
  const Clock::time_point start = Clock::now();
  const double startProcessor = ChildrenSeconds();
  const std::string env = unrecorded ? "TIDEPOP_UNRECORDED=1 " : "";
  const int status = std::system((env + Binary + " " + args + " >/dev/null 2>&1").c_str());
  seconds = wall ? Seconds(Clock::now() - start) : ChildrenSeconds() - startProcessor;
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

void ReplaySpeedAndSizes(bool window, int gameRuns) {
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
  // The whole game recorded and unrecorded, long and short, one after the
  // other (the order turned each time): what a recorded game costs once (the
  // pack hashed, the file written) is the short runs' difference, what it
  // costs a frame the long runs' beyond that, against the frames' own time
  // (the long run's beyond the short's). Processor time of the game's run.
  const std::string routeRun =
      "--headless --autoplay --home " + (dir / "home5").string() + " --script " + (dir / "route.txt").string();
  const std::string shortRoute = routeRun + " --frames 200";
  const std::string longRoute = routeRun + " --frames " + std::to_string(RouteFrames);
  Pairs frames;
  std::vector<double> onces;
  for (int run = 0; run < gameRuns; ++run) {
    double took[2][2] = {};  // [long][recorded]
    for (int longer = 0; longer < 2; ++longer) {
      for (int turn = 0; turn < 2; ++turn) {
        const int recorded = (turn + run) % 2;
        Run(longer ? longRoute : shortRoute, took[longer][recorded], recorded == 0, false);
      }
    }
    constexpr double LongerBy = RouteFrames - 200;
    frames.Add((took[1][0] - took[0][0]) / LongerBy, (took[1][1] - took[0][1]) / LongerBy);
    onces.push_back(took[0][1] - took[0][0]);
  }
  const double perFrame = Quantile(frames.recorded, 0.5) - Quantile(frames.plain, 0.5);
  std::printf(
      "recording's cost in the whole headless game, %d runs of each: %.1f ms once a game (the pack hashed, the file "
      "written), %.3f us a frame: %+.2f %% of the frame (%.2f us unrecorded; medians, processor time)\n  (%s)\n",
      gameRuns, Quantile(onces, 0.5) * 1e3, perFrame * 1e6, frames.CostPercent(), Quantile(frames.plain, 0.5) * 1e6,
      frames.Spread().c_str());
  measured.costPercent[2] = frames.CostPercent();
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
  for (const double percent : m.costPercent) costMet = costMet && percent <= MostCostPercent;
  std::printf("\ntargets:\n");
  std::printf("  recording's cost at most %.0f %% of the headless frame (VS %+.2f, puzzle %+.2f, game %+.2f)  %s\n",
              MostCostPercent, m.costPercent[0], m.costPercent[1], m.costPercent[2], Met(costMet));
  std::printf("  a headless replay at least as fast as the headless game (%.2fx)                  %s\n", m.replaySpeed,
              Met(m.replaySpeed >= 1.0));
  std::printf("  a 30-stage puzzle route's recording under %zu bytes (%.0f)                     %s\n", MostRouteBytes,
              m.routeBytes, Met(m.routeBytes < double(MostRouteBytes)));
  std::printf("  a two-player match's recording under %zu bytes (%.0f)                           %s\n", MostMatchBytes,
              m.matchBytes, Met(m.matchBytes < double(MostMatchBytes)));
  std::printf(
      "  (the cost figures are medians of recorded against unrecorded runs taken in turn, in processor time; the "
      "spread printed with each says how far a shared machine's load moves them)\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool window = true;
  int pairs = 31, gameRuns = 9, pin = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-window") {
      window = false;
    } else if ((arg == "--pairs" || arg == "--runs" || arg == "--pin") && i + 1 < argc) {
      const int n = std::atoi(argv[++i]);
      (arg == "--pairs" ? pairs : arg == "--runs" ? gameRuns : pin) = n;
    } else {
      std::fprintf(stderr, "usage: tidepop_replay_figures [--no-window] [--pairs N] [--runs N] [--pin CPU]\n");
      return 2;
    }
  }
  pairs = std::max(pairs, 1);
  gameRuns = std::max(gameRuns, 1);
  if (pin >= 0) {
    // This program and the games it runs on one processor: none of them
    // moves between caches in the middle of a measurement.
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(pin, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) std::printf("cannot keep to processor %d\n", pin);
  }
  if (window) setenv("SDL_VIDEODRIVER", "dummy", 0), setenv("SDL_AUDIODRIVER", "dummy", 0);
  RecordingCost(pairs);
  ReplaySpeedAndSizes(window, gameRuns);
  PrintTargets();
  std::error_code error;
  fs::remove_all(Scratch(), error);
  return 0;
}
