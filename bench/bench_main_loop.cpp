// Headless frames per second of the attract cycle's own frames: the intro,
// drawn, presented and waited out exactly as the main loop runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "shell/config_store.h"
#include "state/shell_state.h"
#include "tests/shell/test_pack.h"

namespace {

bool StartHeadless() {
  if (!plat::IsHeadless() && !plat::Start({plat::Backend::Headless, ""})) return false;
  // The game's own pack when it has been built, else the shell tests' small one.
  std::string root = TIDEPOP_BINARY_DIR;
  if (!std::filesystem::exists(root + "/entry.dat")) {
    root += "/bench-pack";
    testpack::WritePack(root);
  }
  ShellState.DataRoot = root;
  ResetConfig();
  return (PictureArchiveOpen() || OpenPictureArchive()) && (DisplayState.initialised || InitDisplay());
}

void IntroFrames(benchmark::State& state) {
  if (!StartHeadless()) {
    state.SkipWithError("headless start-up failed");
    return;
  }
  const uint32_t first = plat::PresentedFrames();
  for (auto _ : state) IntroAnimation();
  const uint32_t frames = plat::PresentedFrames() - first;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["frames"] = frames;
}
BENCHMARK(IntroFrames)->Unit(benchmark::kMillisecond);

}  // namespace
