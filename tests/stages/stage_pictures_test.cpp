// What the stage maps put on screen: every bubble a map places has its
// picture among those the screen playing it has loaded (the demonstration
// and how-to-play rounds load fewer than puzzle mode). With
// TIDEPOP_STAGE_PNG_DIR set, a few maps are drawn there as PNG files with
// the shipped pictures, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "rules/rules.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"
#include "tests/stages/puzzle_map_numbers.h"

namespace {
void StartMap(int32_t map) {
  ResetRulesState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  ShellState.GameMode = 0;
  ShellState.AttractActive = map >= 135 && map <= 137 ? 1 : 0;
  RoundNumber = 1;
}

TEST(StagePictures, EveryBubbleHasAPictureItsScreenLoaded) {
  for (int32_t map : PuzzleMapNumbers()) {
    StartMap(map);
    ASSERT_TRUE(ReadStageMap("\\MAP\\", map, 0)) << map;
    BuildPuzzleField();
    // Resident specials 263..279 and the bubbles 280..447 everywhere; puzzle
    // mode adds the map pieces 456..478.
    const int16_t last = map >= 135 && map <= 137 ? 447 : 478;
    int32_t bubbles = 0;
    for (const Sprite& s : SpriteTable) {
      if (s.Kind == 0) continue;
      ++bubbles;
      EXPECT_TRUE(s.Picture >= 263 && s.Picture <= last) << "map " << map << " kind " << s.Kind;
    }
    EXPECT_GT(bubbles, 0) << map;
    EXPECT_EQ(FieldLayout == 2, map == 136 || map == 137) << map;
  }
}

// The how-to-play rounds play on the left of the screen; the panel with the
// captions, the stick, the button and the keys covers the right.
TEST(StagePictures, HowToPlayPanelCoversTheRightOfTheScreen) {
  constexpr int PanelLeft = 152, PanelTop = 8, PanelRight = 312, PanelBottom = 232;
  gfxtest::ResetGraphicsWithWorkSurface();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  ASSERT_TRUE(OpenPictureArchive());
  plat::Surface& work = DisplayState.WorkSurface;
  // The stage as drawn with the panel's pictures loaded (as the ranking
  // display loads them) or without them.
  const auto stage = [&](int32_t map, bool panel) {
    if (panel) LoadPictureRange(2339, 2354);
    StartMap(map);
    std::fill(work.pixels.begin(), work.pixels.end(), uint16_t{0});
    LoadPuzzleMap(map);
    if (panel) FreePictureRange(2339, 2354);
    return work.pixels;
  };
  for (int32_t map : {136, 137}) {
    const std::vector<uint16_t> shown = stage(map, true), bare = stage(map, false);
    int covered = 0;
    for (int y = PanelTop; y < PanelBottom; ++y) {
      for (int x = PanelLeft; x < PanelRight; ++x) {
        const size_t at = static_cast<size_t>(y) * work.width + x;
        covered += shown[at] != bare[at];
      }
    }
    const int area = (PanelRight - PanelLeft) * (PanelBottom - PanelTop);
    EXPECT_GT(covered, area * 3 / 4) << "map " << map << ": " << covered << " of " << area << " pixels";
  }
  ClosePictureArchive();
  ResetGraphicsState();
}

TEST(StagePictures, DrawsChosenMapsWhenAsked) {
  const char* dir = std::getenv("TIDEPOP_STAGE_PNG_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TIDEPOP_STAGE_PNG_DIR to draw maps";
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  ASSERT_TRUE(OpenPictureArchive());
  DisplayState.WorkSurface = plat::Surface(320, 240);
  LoadPictureRange(263, 478);
  LoadPictureRange(798, 798);
  const char* list = std::getenv("TIDEPOP_STAGE_PNG_MAPS");
  std::vector<int32_t> maps = {0, 4, 23, 49, 104, 134, 135, 136, 137, 154, 334, 502, 530};
  if (list != nullptr) {
    maps.clear();
    for (char* p = const_cast<char*>(list); *p != '\0';) maps.push_back(static_cast<int32_t>(std::strtol(p, &p, 10)));
  }
  for (int32_t map : maps) {
    StartMap(map);
    // The backgrounds may still be one-pixel placeholders: start from black.
    std::fill(DisplayState.WorkSurface.pixels.begin(), DisplayState.WorkSurface.pixels.end(), uint16_t{0});
    LoadPuzzleMap(map);
    for (const Sprite& s : SpriteTable)
      if (s.Kind != 0) DrawPictureCentered(s.Picture, s.X, s.Y);
    std::vector<uint8_t> rgb;
    for (uint16_t pixel : DisplayState.WorkSurface.pixels) {
      uint8_t r, g, b;
      plat::Expand565(pixel, r, g, b);
      rgb.insert(rgb.end(), {r, g, b});
    }
    char name[32];
    std::snprintf(name, sizeof name, "/map%03d.png", static_cast<int>(map));
    EXPECT_TRUE(plat::WritePng(std::string(dir) + name, rgb, 320, 240));
  }
  FreePictureRange(263, 478);
  FreePictureRange(798, 798);
  ClosePictureArchive();
}
}  // namespace
