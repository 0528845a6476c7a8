// One whole round against the computer as the VS CPU mode plays it, both
// sides in the computer's hands, with the full drawing of every frame (the
// background, both sides, the character between the fields, the sprite pass
// and the round overlay) on the headless work surface. Real time is 12.5
// frames per second; "x_real_time" says how much faster the round runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "graphics/pictures.h"
#include "modes/two_field_round.h"
#include "modes/vs_cpu.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr double RealFramesPerSecond = 12.5;
constexpr int32_t FrameBound = 20000;

bool OpenBuiltPictures() {
  ResetGraphicsState();
  DisplayState.WorkSurface = plat::Surface(320, 240);
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  if (!OpenPictureArchive()) return false;
  LoadPictureRange(0, LastPictureNumber);
  return true;
}

int16_t CpuLevel = 3;
void BothComputers() {
  CpuCommandFor(0, CpuLevel, RoundNumber);
  CpuCommandFor(1, CpuLevel, RoundNumber);
}

// Stage `stage` of the long course; returns the frames the round took.
int32_t PlayStage(int16_t stage) {
  ResetRulesState();
  GameConfig.soundOn = 0;
  GameConfig.musicOn = 0;
  ShellState.GameMode = 1;
  ShellState.AttractActive = 0;
  ShellState.CourseChoice = 2;
  ShellState.RuleSet = 1;
  ShellState.Credits = 0;  // a computer's win ends the round as a game over
  RoundNumber = stage;
  PlayerState[0].Character = 0;
  PlayerState[1].Character = VsStageOpponent();
  Level = 2;  // the option file's default
  CpuLevel = VsCpuLevel();
  FillRandomTable();
  LoadVsCpuMap();
  RoundOver = 0;
  TwoFieldRoundPlan plan;
  plan.loss = VsCpuLoss;
  plan.overlay = VsRoundOverlay;
  plan.commands = BothComputers;
  int32_t frames = 0;
  while (RoundOver == 0 && frames < FrameBound) {
    TwoFieldFrame(plan);
    TwoFieldAfterWait(plan);
    ++frames;
  }
  ReleaseScene();
  return frames;
}

void BM_DrawnVsCpuRound(benchmark::State& state) {
  if (!OpenBuiltPictures()) {
    state.SkipWithError("no picture pack in the build directory");
    return;
  }
  const auto stage = static_cast<int16_t>(state.range(0));
  int64_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const int32_t round = PlayStage(stage);
    frames += round;
    state.counters["frames_per_round"] = round;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double framesPerSecond = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.counters["frames_per_s"] = framesPerSecond;
  state.counters["x_real_time"] = framesPerSecond / RealFramesPerSecond;
  ClosePictureArchive();
  ResetGraphicsState();
}
BENCHMARK(BM_DrawnVsCpuRound)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
}  // namespace
