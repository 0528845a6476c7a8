// How much faster than real time the game runs headless, and how little of
// the processor it takes while it waits in a window, as ratios against
// anchors measured in the same run: real time itself (12.5 frames a second)
// for the headless runs, the same waiting loop on a spinning clock for the
// window. Prints one line per figure.
//   tidepop_realtime [seconds of window time per span, default 6]
// The window figures need a display (DISPLAY, e.g. under Xvfb); without one
// they are skipped with a note. For music without a sound card:
//   SDL_AUDIODRIVER=dummy xvfb-run -a build/tidepop_realtime
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/figures_common.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "rules/rules.h"
#include "shell/harness.h"
#include "tests/sprites/field_driver.h"

namespace {

namespace fs = std::filesystem;
using figures::Clock;
using figures::RealFramesPerSecond;
using figures::Seconds;
const std::string& Binary = figures::GameBinary();

struct ChildRun {
  bool ok = false;
  double wall = 0, cpu = 0, maxRssMb = 0;
};

// Starts the game as its own process, its output thrown away; -1 when it
// cannot be started.
pid_t StartGame(const std::vector<std::string>& args, bool spinning) {
  std::vector<std::string> all{Binary};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);  // else the child would print what is still buffered
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    if (spinning) setenv("TIDEPOP_SPIN_WAITS", "1", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Runs the game to its end and measures it from outside.
ChildRun RunGame(const std::vector<std::string>& args, bool spinning = false) {
  ChildRun run;
  const Clock::time_point start = Clock::now();
  const pid_t pid = StartGame(args, spinning);
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wall = Seconds(Clock::now() - start);
  run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

fs::path Scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / "tidepop_realtime" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The whole autoplayed puzzle route: fire on the title, left to PUZZLE,
// fire, fire on the course; the computer plays to the end.
void HeadlessPuzzleGame() {
  constexpr int Frames = 13000;
  const fs::path dir = Scratch("puzzle");
  std::ofstream(dir / "start.txt") << "10 down space\n12 up space\n20 down left\n22 up left\n"
                                      "26 down space\n28 up space\n90 down space\n92 up space\n";
  for (const bool traced : {false, true}) {
    std::vector<std::string> args{"--headless", "--autoplay",
                                  "--home",     (dir / "home").string(),
                                  "--script",   (dir / "start.txt").string(),
                                  "--frames",   std::to_string(Frames)};
    if (traced) args.insert(args.end(), {"--trace", (dir / "run.trace").string()});
    // The fastest of a few runs: the first run of a series also pays for
    // reading the data pack into the page cache.
    constexpr int Runs = 3;
    ChildRun run;
    for (int i = 0; i < Runs; ++i) {
      const ChildRun one = RunGame(args);
      if (!one.ok) {
        run.ok = false;
        break;
      }
      if (i == 0 || one.wall < run.wall) run = one;
    }
    if (!run.ok) {
      std::printf("headless puzzle game%s: the run failed\n", traced ? " --trace" : "");
      continue;
    }
    std::printf(
        "headless puzzle game%-8s %6d frames in %6.3f s (cpu %6.3f s, fastest of %d): %7.0fx real time (anchor "
        "%.1f frames/s); max RSS %.1f MB\n",
        traced ? " --trace" : "", Frames, run.wall, run.cpu, Runs, Frames / RealFramesPerSecond / run.wall,
        RealFramesPerSecond, run.maxRssMb);
  }
}

// VS rounds with both sides played by the computer, drawn in full (sides,
// idle figure, sprite pass) and presented, as the VS loop draws them.
void HeadlessVsRound() {
  if (!plat::Start({plat::Backend::Headless, ""}) || !spritetest::OpenBuiltPictures()) {
    std::printf("headless VS round: the built pictures cannot be opened\n");
    return;
  }
  plat::OpenDisplay(640, 480, "Orbtide");
  for (const bool traced : {false, true}) {
    int frames = 0, rounds = 0;
    size_t traceBytes = 0;
    const Clock::time_point start = Clock::now();
    while (frames < 20000) {
      spritetest::StartVsField(static_cast<int16_t>(1 + rounds % 7));
      ++rounds;
      for (int f = 0; f < 4000; ++f) {
        const int16_t loser = spritetest::PlayVsFrame();
        plat::Present(DisplayState.WorkSurface);
        ++frames;
        if (traced) traceBytes += TraceLine(static_cast<uint32_t>(frames), 0).size();
        if (loser >= 0) break;
      }
    }
    const double wall = Seconds(Clock::now() - start);
    std::printf(
        "headless VS round%-8s %6d frames (%d rounds) in %6.3f s: %7.0fx real time (anchor %.1f frames/s); "
        "%zu trace bytes\n",
        traced ? " --trace" : "", frames, rounds, wall, frames / RealFramesPerSecond / wall, RealFramesPerSecond,
        traceBytes);
  }
  spritetest::CloseBuiltPictures();
  plat::Stop();
}

// The frame loop of every screen, presenting a still frame and waiting out
// each frame, for a fixed span of real time.
double WaitingLoopShare(double seconds, bool spinning) {
  plat::SetSpinningWaits(spinning);
  plat::Surface work(320, 240);
  const Clock::time_point start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  uint32_t deadline = FrameTicks() + FramePeriod;
  while (Seconds(Clock::now() - start) < seconds) {
    plat::Present(work);
    WaitForFrame(deadline);
    deadline = FrameTicks() + FramePeriod;
  }
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  plat::SetSpinningWaits(false);
  return cpu / Seconds(Clock::now() - start);
}

// The share of the processor a running game takes over one span of its
// steady state: its whole-process CPU clock (every thread, nanoseconds) read
// at the span's two ends, start-up and shutdown left out.
struct Span {
  const char* name;
  std::vector<std::string> args;
  uint32_t fromTick;
};

double ShareOver(const Span& span, double seconds, const fs::path& home, bool spinning) {
  constexpr double TickSeconds = 0.016;
  const uint32_t endTick = span.fromTick + static_cast<uint32_t>(seconds / TickSeconds) + 120;
  std::vector<std::string> args = span.args;
  args.insert(args.end(), {"--home", home.string(), "--ticks", std::to_string(endTick)});
  const Clock::time_point start = Clock::now();
  const pid_t pid = StartGame(args, spinning);
  if (pid < 0) return -1;
  clockid_t cpuClock{};
  const auto cpuNow = [&] {
    timespec t{};
    return clock_gettime(cpuClock, &t) == 0 ? static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9
                                            : -1.0;
  };
  double share = -1;
  if (clock_getcpuclockid(pid, &cpuClock) == 0) {
    // Past start-up (the window opens within a fraction of a second) and
    // well inside the run.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(span.fromTick * TickSeconds + 0.5));
    const double cpu0 = cpuNow();
    const Clock::time_point wall0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu1 = cpuNow();
    const double wall = Seconds(Clock::now() - wall0);
    if (cpu0 >= 0 && cpu1 >= cpu0) share = (cpu1 - cpu0) / wall;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? share : -1;
}

void Window(double seconds) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("window: no display (run under Xvfb for these figures)\n");
    return;
  }
  const fs::path dir = Scratch("window");
  const ChildRun first = RunGame({"--home", (dir / "home").string(), "--frames", "1"}, false);
  if (first.ok) {
    std::printf("window start-up to first frame: %.0f ms (cpu %.0f ms), max RSS %.1f MB\n", first.wall * 1000,
                first.cpu * 1000, first.maxRssMb);
  }
  std::ofstream(dir / "start.txt") << "10 down space\n12 up space\n20 down left\n22 up left\n"
                                      "26 down space\n28 up space\n90 down space\n92 up space\n";
  // The attract screens from the title on (the logo ends by tick 200); the
  // puzzle game from its first rounds on (it starts near tick 800).
  const Span spans[] = {
      {"attract (title, intro, demo)", {}, 200},
      {"puzzle game, music playing", {"--autoplay", "--script", (dir / "start.txt").string()}, 1000},
  };
  for (const Span& s : spans) {
    const double idle = ShareOver(s, seconds, dir / "home", false);
    const double spin = ShareOver(s, seconds, dir / "home", true);
    if (idle < 0 || spin < 0) {
      std::printf("window %s: the run failed\n", s.name);
      continue;
    }
    std::printf(
        "window %s over %.1f s: %.2f %% of a core; the same with a spinning clock (anchor): %.1f %%; "
        "ratio 1/%.0f\n",
        s.name, seconds, idle * 100, spin * 100, idle > 0 ? spin / idle : 0.0);
  }
  const ChildRun held = RunGame(
      {"--home", (dir / "home").string(), "--autoplay", "--script", (dir / "start.txt").string(), "--ticks", "1200"},
      false);
  if (held.ok) std::printf("window puzzle game: max RSS %.1f MB\n", held.maxRssMb);

  if (!plat::Start({plat::Backend::Sdl, ""}) || !plat::OpenDisplay(640, 480, "Orbtide")) {
    std::printf("window: SDL cannot open a window\n");
    return;
  }
  const double idle = WaitingLoopShare(seconds, false);
  const double spin = WaitingLoopShare(seconds, true);
  std::printf("window bare frame loop over %.1f s: %.2f %% of a core; spinning clock (anchor): %.1f %%; ratio 1/%.0f\n",
              seconds, idle * 100, spin * 100, idle > 0 ? spin / idle : 0.0);
  plat::Stop();
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 6.0;
  HeadlessPuzzleGame();
  HeadlessVsRound();
  Window(seconds > 0 ? seconds : 6.0);
  // The runs' home folders go with the figures.
  std::error_code error;
  fs::remove_all(fs::temp_directory_path() / "tidepop_realtime", error);
  return 0;
}
