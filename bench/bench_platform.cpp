// What one frame costs the platform layer: presenting the work surface at
// either display size, and the blits the game draws with.
#include <benchmark/benchmark.h>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/surface.h"

namespace {

void BM_Present(benchmark::State& state) {
  plat::StartOptions options;
  options.backend = plat::Backend::Headless;
  plat::Start(options);
  // The height follows at 4:3, so 640 opens 640 by 480, twice the work surface each way, and 320
  // opens 320 by 240, its exact size.
  const int32_t width = static_cast<int32_t>(state.range(0));
  plat::OpenDisplay(width, width * 3 / 4, "Orbtide");
  plat::Surface work(320, 240);
  for (size_t i = 0; i < work.pixels.size(); ++i) work.pixels[i] = static_cast<uint16_t>(i * 7);
  for (auto _ : state) {
    plat::Present(work);
    benchmark::ClobberMemory();
  }
  plat::Stop();
}
BENCHMARK(BM_Present)->Arg(640)->Arg(320);

void BM_Blit(benchmark::State& state) {
  const bool keyed = state.range(1) != 0;
  const int32_t size = static_cast<int32_t>(state.range(0));
  plat::Surface dst(320, 240);
  plat::Surface src(size, size);
  // Every third pixel is zero, the key value set below, so a keyed run meets both kinds of pixel
  // throughout.
  for (size_t i = 0; i < src.pixels.size(); ++i) src.pixels[i] = (i % 3) ? static_cast<uint16_t>(i) : 0;
  src.keyEnabled = true;
  src.keyValue = 0;
  const plat::Rect whole{0, 0, size, size};
  for (auto _ : state) {
    // Starting at -3 puts part of the source off the top and left edges; at size 320 the bottom,
    // 317, also passes the 240 rows of dst.
    plat::Blit(dst, {-3, -3, size - 3, size - 3}, src, whole, keyed);
    benchmark::DoNotOptimize(dst.pixels.data());
  }
}
BENCHMARK(BM_Blit)->Args({16, 1})->Args({32, 1})->Args({320, 0})->Args({320, 1});

}  // namespace
