// The key legends name the keys bound now, and fit their room.
#include <gtest/gtest.h>

#include "modes/key_legend.h"
#include "state/game_config.h"

namespace {

class KeyLegends : public ::testing::Test {
 protected:
  void SetUp() override { kept_ = GameConfig; }
  void TearDown() override { GameConfig = kept_; }
  static void Bind(int side, int32_t keySet, int32_t left, int32_t right, int32_t fire) {
    KeyBinding& k = GameConfig.keyBinding[side];
    k.keySet = keySet;
    k.leftKey = left;
    k.rightKey = right;
    k.fireKey = fire;
  }
  GameConfigRecord kept_{};
};

TEST_F(KeyLegends, NameTheBoundKeysInTheirRoom) {
  constexpr int32_t Space = 32, Left = 37, Right = 39, Pad0 = 96, Pad1 = 97, Pad3 = 99, Backspace = 8;
  const struct {
    int side;
    int32_t keySet, left, right, fire;
    size_t shortWidth;
    const char* shortForm;
    size_t longWidth;
    const char* longForm;
  } cases[] = {
      {0, 0, Left, Right, Space, 19, "1P Left/Right/Space", 40, "1P AIM Left Right  FIRE Space"},
      {1, 1, Pad1, Pad3, Pad0, 20, "2P Pad 1/Pad 3/Pad 0", 30, "2P AIM Pad 1 Pad 3  FIRE Pad 0"},
      // One character less: the names lose their spaces first.
      {1, 1, Pad1, Pad3, Pad0, 19, "2P Pad1/Pad3/Pad0", 29, "2P AIM Pad1 Pad3  FIRE Pad0"},
      // Rebound in the keys dialog: the legend follows.
      {0, 2, 'A', 'D', 17, 19, "1P A/D/Ctrl", 40, "1P AIM A D  FIRE Ctrl"},
      // Long names are cut to as many letters as fit.
      {0, 0, Backspace, Backspace, Backspace, 19, "1P Back/Back/Back", 40, "1P AIM Backsp Backsp  FIRE Backsp"},
      {0, 0, Backspace, Backspace, Backspace, 8, "1P B/B/B", 8, "1P AIM B"},
      {1, PointerKeySet, Left, Right, Space, 19, "2P Mouse", 40, "2P Mouse"},
  };
  for (const auto& c : cases) {
    Bind(c.side, c.keySet, c.left, c.right, c.fire);
    EXPECT_EQ(ShortKeyLegend(static_cast<int16_t>(c.side), c.shortWidth), c.shortForm);
    EXPECT_EQ(KeyLegend(static_cast<int16_t>(c.side), c.longWidth), c.longForm);
  }
}

}  // namespace
