// Long deterministic walks of random clicks, moves, keys and characters
// through the pause menu: the tracker never leaves its tables, keeps every
// popup on the display and never chooses a greyed item or a separator.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/ui/ui_menu.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"

namespace {

using plat::ui::MenuTracker;

// Checks the tracker's state after each step of a random walk. The test greys some items, then
// starts many trackers on that one menu and feeds each up to 60 random inputs, stopping early when
// one chooses or cancels. A failed ASSERT here returns from this function only, so the walk itself
// carries on and may report the same fault again.
void CheckInvariants(const MenuTracker& tracker, const plat::ui::Menu& menu, int32_t width, int32_t height) {
  ASSERT_GE(tracker.BarHot(), -1);
  ASSERT_LT(tracker.BarHot(), static_cast<int32_t>(menu.popups.size()));
  for (const plat::ui::OpenPopup& popup : tracker.Open()) {
    ASSERT_NE(popup.owner, nullptr);
    // Rows and items run in parallel, which is what lets the highlighted row number index the
    // owner's items below.
    ASSERT_EQ(popup.rows.size(), popup.owner->items.size());
    ASSERT_GE(popup.hot, -1);
    ASSERT_LT(popup.hot, static_cast<int32_t>(popup.rows.size()));
    if (popup.hot >= 0) {
      ASSERT_FALSE(popup.owner->items[static_cast<size_t>(popup.hot)].IsSeparator());
    }
    ASSERT_GE(popup.rect.left, 0);
    ASSERT_GE(popup.rect.top, 0);
    ASSERT_LE(popup.rect.right, width);
    ASSERT_LE(popup.rect.bottom, height);
  }
}

TEST(MenuRandomWalk, StaysConsistent) {
  plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  plat::ui::FindMenuItem(menu, CmdGameStart)->grayed = true;
  plat::ui::FindMenuItem(menu, CmdResetOptions)->grayed = true;
  menu.popups[1].items[3].grayed = true;  // a greyed submenu: "Match Point"
  const int32_t keys[] = {13, 27, 37, 38, 39, 40, 18, 121, 9, 32};
  const char characters[] = "fFoOaAgcmshr19x&";
  // The fixed seed gives the same sequence on every run, so a failing walk can be repeated. Adding
  // or removing a call to random() changes every walk after it.
  std::mt19937 random(20261218);
  int chosen = 0;
  for (int32_t width : {320, 640}) {
    const int32_t height = width * 3 / 4;
    for (int walk = 0; walk < 400; ++walk) {
      MenuTracker tracker(menu, width, height);
      if (walk % 2 == 0) {
        tracker.EnterByKeyboard();
      } else {
        // The click lands in the top left 120 by 16 pixels, where the bar's titles are, so that
        // odd walks have a good chance of opening a popup.
        tracker.Click(static_cast<int32_t>(random() % 120), static_cast<int32_t>(random() % 16));
      }
      for (int step = 0; step < 60; ++step) {
        // At width 320 this gives -20 to 339, so some points fall up to 20 pixels outside the
        // display on either side. The modulo is unsigned; the subtraction comes after the cast so
        // that it can go below zero.
        const int32_t x = static_cast<int32_t>(random() % static_cast<uint32_t>(width + 40)) - 20;
        const int32_t y = static_cast<int32_t>(random() % static_cast<uint32_t>(height + 40)) - 20;
        MenuTracker::Result result = MenuTracker::Result::Continue;
        switch (random() % 4) {
          case 0:
            tracker.Move(x, y);
            break;
          case 1:
            result = tracker.Click(x, y);
            break;
          case 2:
            result = tracker.Key(keys[random() % std::size(keys)]);
            break;
          default:
            // The array's size counts the terminating zero, and the 1 taken off keeps it from
            // being drawn.
            result = tracker.Char(characters[random() % (std::size(characters) - 1)]);
            break;
        }
        CheckInvariants(tracker, menu, width, height);
        if (result == MenuTracker::Result::Chosen) {
          const plat::ui::MenuItem* item = plat::ui::FindMenuItem(menu, tracker.ChosenCommand());
          ASSERT_NE(item, nullptr) << tracker.ChosenCommand();
          EXPECT_FALSE(item->grayed) << tracker.ChosenCommand();
          // These are the commands inside "Match Point". Only the parent item was greyed, so their
          // own flags are clear and the check above would not notice one being chosen.
          EXPECT_FALSE(tracker.ChosenCommand() >= 40015 && tracker.ChosenCommand() <= 40017);
          ++chosen;
        }
        if (result != MenuTracker::Result::Continue) break;
      }
    }
  }
  EXPECT_GT(chosen, 20);  // the walks do reach the items
}

}  // namespace
