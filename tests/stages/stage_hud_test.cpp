// The texts every round draws over its stage picture (score, "STAGE", the
// credit line) need a dark, calm ground: the pale letters get lost on a pale
// sky, and a bright shell under a letter turns a "C" into an "@". Every puzzle
// map's background, with its overlay and launcher bases, is checked under
// those texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/surface.h"
#include "rules/rules.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"
#include "tests/stages/puzzle_map_numbers.h"

namespace {

struct Box {
  const char* what;
  int left, top, right, bottom;
};
// Score "P1%9s0" at (8, 4), "STAGE%3d" at (128, 4) and "CREDIT%2d" at
// (232, 230), each with its glyphs' shadow.
constexpr Box HudBoxes[] = {{"score", 8, 4, 104, 12}, {"stage", 128, 4, 192, 12}, {"credit", 232, 230, 296, 238}};

// The letters are near white (luma 200 and more); under 112 they keep a
// contrast of about 3 to 1 with every pixel around them.
constexpr int BrightestGround = 112;

int Luma(uint16_t pixel) {
  const int r = (pixel >> 11) * 255 / 31, g = ((pixel >> 5) & 63) * 255 / 63, b = (pixel & 31) * 255 / 31;
  return (299 * r + 587 * g + 114 * b) / 1000;
}

TEST(StageHud, TextsStandOnDarkCalmGround) {
  gfxtest::ResetGraphicsWithWorkSurface();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  ASSERT_TRUE(OpenPictureArchive());
  LoadPicture(798);
  std::vector<std::string> problems;
  for (int32_t map : PuzzleMapNumbers()) {
    ResetRulesState();
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;
    ASSERT_TRUE(ReadStageMap("\\MAP\\", map, 0)) << map;
    plat::Surface& work = DisplayState.WorkSurface;
    std::fill(work.pixels.begin(), work.pixels.end(), uint16_t{0});
    for (const int16_t n : {MapImage.Background, MapImage.Background2}) {
      if (n < 0 || n > LastPictureNumber) continue;
      LoadPicture(n);
      DrawPicture(n, 0, 0);
      FreePicture(n);
    }
    if (MapImage.Layout == 0) DrawPicture(798, 168, 184);  // the right-hand base, under the credit line
    for (const Box& box : HudBoxes) {
      if (MapImage.Layout == 2 && std::string(box.what) == "stage") continue;  // how to play: no stage number
      int brightest = 0;
      for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) brightest = std::max(brightest, Luma(work.Row(y)[x]));
      }
      if (brightest > BrightestGround) {
        problems.push_back("map " + std::to_string(map) + " (picture " + std::to_string(MapImage.Background) +
                           "): the " + box.what + " text stands on luma " + std::to_string(brightest));
      }
    }
  }
  ClosePictureArchive();
  ResetGraphicsState();
  std::string all;
  for (size_t i = 0; i < problems.size() && i < 30; ++i) all += problems[i] + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " texts on too bright a ground:\n" << all;
}

}  // namespace
