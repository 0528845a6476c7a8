// What the map editor's checks cost after each change: the map read back
// through the source reader, and the computer's clear check (the whole round
// played unseen, the game put back as it was) on shipped maps of each
// folder. The editor runs both on every change, so they must stay well
// under a frame period (80 ms) for a change to show on the next frame.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/pictures.h"
#include "modes/map_checks.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {
struct Shipped {
  const char* folder;
  int32_t number;
};
// A wide puzzle map, the slow-ceiling board, a two-player map and the last
// stage against the computer.
constexpr Shipped Maps[] = {{"MAP", 2}, {"MAP", 502}, {"VS", 132}, {"COM", 12}};

MapSketch ShippedSketch(const Shipped& map) {
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  GameConfig.soundOn = 0;
  MapImageRecord image;
  const std::string folder = std::string("\\") + map.folder + "\\";
  ReadDataPackMap(folder.c_str(), map.number, image);
  return SketchOfImage(map.folder, map.number, image);
}

void BM_ReadSketch(benchmark::State& state) {
  const MapSketch sketch = ShippedSketch(Maps[0]);
  for (auto _ : state) benchmark::DoNotOptimize(ReadSketch(sketch).ok);
}
BENCHMARK(BM_ReadSketch);

void BM_ClearCheck(benchmark::State& state) {
  const Shipped& map = Maps[state.range(0)];
  const MapImageRecord image = SketchImage(ShippedSketch(map));
  ResetGraphicsState();
  int32_t frames = 0;
  for (auto _ : state) frames = CheckComputerClears(image, map.folder, map.number).frames;
  state.SetLabel(std::string(map.folder) + "/" + std::to_string(map.number));
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ClearCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
}  // namespace
