/*
 * Checks the path from effect number to built-in wave: the name made from the number, then the
 * lookup, parsing and length of all 59, and last the tighter limits of six effects. Lengths are
 * worked out from the format and data size, so nothing is played.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/sound_effects.h"
#include "audio/wave.h"
#include "resources/effects.h"

namespace {

TEST(EffectResourceName, IsSeAndTwoDigitsOfNumberLessOne) {
  const struct {
    int16_t n;
    const char* name;
  } cases[] = {{1, "SE00"}, {10, "SE09"}, {11, "SE10"}, {59, "SE58"}, {80, "SE79"}};
  for (const auto& c : cases) EXPECT_EQ(EffectResourceName(c.n), c.name) << c.n;
}

// Every effect the game can ask for is built in, parses, and sounds like
// itself: a length that suits its use and samples no other effect shares.
TEST(EffectResources, AllFiftyNineAreDistinctPlayableWaves) {
  // Holds the sample bytes without the format, so two effects with equal samples become one entry
  // and the count falls below 59.
  std::set<std::string> images;
  for (int16_t n = 1; n <= 59; ++n) {
    const uint8_t* image = nullptr;
    uint32_t size = 0;
    // ASSERT, not EXPECT: the test must end before ParseWave is handed an image that was not
    // found.
    ASSERT_TRUE(FindWaveResource(EffectResourceName(n).c_str(), image, size)) << n;
    const uint8_t* format = nullptr;
    const uint8_t* data = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    ASSERT_TRUE(ParseWave(image, size, &format, &formatSize, &data, &dataSize)) << n;
    const uint32_t ms = plat::SampleLengthMs(ReadWaveFormat(format, formatSize), dataSize);
    EXPECT_GE(ms, 30u) << n;
    EXPECT_LE(ms, 2500u) << n;
    images.insert(std::string(reinterpret_cast<const char*>(data), dataSize));
  }
  EXPECT_EQ(images.size(), 59u);
  const uint8_t* image = nullptr;
  uint32_t size = 0;
  // Number 60 would give this name, one past the last effect.
  EXPECT_FALSE(FindWaveResource("SE59", image, size));
}

// The lengths the screens depend on.
TEST(EffectResources, LengthsTheScreensWaitFor) {
  // These limits add to those above: effect 18 must last 30 to 60 ms, not 20 to 60.
  const struct {
    int16_t n;
    uint32_t minMs, maxMs;
  } cases[] = {{18, 20, 60}, {3, 20, 100}, {11, 300, 1500}, {17, 500, 2400}, {20, 500, 1700}, {59, 1200, 2500}};
  for (const auto& c : cases) {
    const uint8_t* image = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(FindWaveResource(EffectResourceName(c.n).c_str(), image, size));
    const uint8_t* format = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    ASSERT_TRUE(ParseWave(image, size, &format, &formatSize, nullptr, &dataSize));
    const uint32_t ms = plat::SampleLengthMs(ReadWaveFormat(format, formatSize), dataSize);
    EXPECT_GE(ms, c.minMs) << c.n;
    EXPECT_LE(ms, c.maxMs) << c.n;
  }
}

}  // namespace
