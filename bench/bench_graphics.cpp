// Loading the whole generated picture pack, presenting one frame, drawing.
#include <benchmark/benchmark.h>

#include "graphics/pictures.h"
#include "platform/backend.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {

// An archive that is already open is kept, so repeated benchmark runs do not open it again.
bool OpenPack() {
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  return PictureArchiveOpen() || OpenPictureArchive();
}

void BM_LoadEveryPicture(benchmark::State& state) {
  if (!OpenPack()) {
    state.SkipWithError("no picture pack in the build directory");
    return;
  }
  for (auto _ : state) {
    LoadPictureRange(0, LastPictureNumber);
    // Freeing is left out of the timing but has to happen, or the next pass would start with the
    // pictures already loaded.
    state.PauseTiming();
    FreePictureRange(0, LastPictureNumber);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadEveryPicture)->Unit(benchmark::kMillisecond);

void BM_PresentFrame(benchmark::State& state) {
  // Static, so the backend is started once although this function runs for each argument and may
  // run several times for each.
  static const bool started = plat::Start(plat::StartOptions{plat::Backend::Headless, ""});
  GameConfig.fullResolution = static_cast<int32_t>(state.range(0));
  if (!started || InitDisplay() == 0) {
    state.SkipWithError("headless display did not open");
    return;
  }
  ClearScreenGray();
  for (auto _ : state) benchmark::DoNotOptimize(PresentFrame());
  ShutdownDisplay();
  // Puts the defaults back, so the next run's InitDisplay does not meet this run's display state.
  DisplayState = DisplayStateRecord();
}
BENCHMARK(BM_PresentFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A keyed 16x16 bubble, a 128x56 keyed panel and a full-screen opaque picture.
void BM_DrawPicture(benchmark::State& state) {
  if (!OpenPack()) {
    state.SkipWithError("no picture pack in the build directory");
    return;
  }
  const auto n = static_cast<int16_t>(state.range(0));
  LoadPicture(n);
  // No display is opened here, so the work surface is set up by hand.
  DisplayState.WorkSurface = plat::Surface(320, 240);
  for (auto _ : state) benchmark::DoNotOptimize(DrawPicture(n, 100, 100));
}
BENCHMARK(BM_DrawPicture)->Arg(280)->Arg(798)->Arg(12)->Unit(benchmark::kNanosecond);

}  // namespace
