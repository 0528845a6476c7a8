// Speed of the rules: one predicted shot, one computer thinking step, and a
// whole computer-against-computer VS round, headless. Real time is 12.5 game
// frames per second; the "x real time" counters say how much faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "rules/rules.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/rules/vs_round.h"

namespace {
constexpr double RealFramesPerSecond = 12.5;

void UseTestMaps() {
  ShellState.DataRoot = std::string(TIDEPOP_BINARY_DIR) + "/test_maps";
  GameConfig.soundOn = 0;
}

void StartComputerRound() {
  ResetRulesState();
  UseTestMaps();
  StartVsRound("\\COM\\", 1);
  CurrentPlayer = 0;
  PlayerState[0].Active = 1;
}

void BM_ShotSimulate(benchmark::State& state) {
  StartComputerRound();
  int16_t angle = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShotSimulate(angle));
    angle = static_cast<int16_t>(angle % 61 + 1);
  }
}
BENCHMARK(BM_ShotSimulate);

void BM_CpuThink(benchmark::State& state) {
  StartComputerRound();
  PlayerState[0].FrameCount = 10;
  for (auto _ : state) {
    // Keep the computer scanning: each call tries one angle.
    if (CpuState[0].Phase != 1) {
      CpuState[0].Phase = 1;
      CpuState[0].ScanAngle = 5;
    }
    benchmark::DoNotOptimize(CpuThink(CurrentPlayer, 6, 4));
  }
}
BENCHMARK(BM_CpuThink);

void BM_ComputerVsRound(benchmark::State& state) {
  int64_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ResetRulesState();
    UseTestMaps();
    const VsRoundResult result = PlayVsRound("\\COM\\", 1, 6, 4);
    frames += result.frames;
    state.counters["frames_per_round"] = result.frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double framesPerSecond = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.counters["frames_per_s"] = framesPerSecond;
  state.counters["x_real_time"] = framesPerSecond / RealFramesPerSecond;
}
BENCHMARK(BM_ComputerVsRound)->Unit(benchmark::kMillisecond);
}  // namespace
