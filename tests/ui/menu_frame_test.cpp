// What the pause menu and the boxes look like, drawn over a frozen frame.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_menu_bar.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/config_store.h"
#include "shell/menu_checks.h"
#include "state/shell_state.h"
#include "ui_test_support.h"

namespace {

using plat::ui::MenuTracker;

// Draws menus and boxes over a made-up frozen frame and checks where they land, and for menus also
// the pixels. The fixture attaches the pause menu to the platform layer, and each test drives its
// own tracker or dialog over that shared menu. Frame then composes the backdrop and the bar's
// state first and lets the tracker draw on top. The backdrop is a member because the platform
// layer is handed its address, which has to stay valid until TearDown withdraws it.
class MenuFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetConfig();
    plat::ui::AttachMenu(LoadMenuResource(PauseMenuResource));
    // Runs after the menu is attached and the options are reset, so that the check marks on the
    // attached menu show the default options whatever an earlier test left.
    UpdateAllMenuChecks();
  }
  void TearDown() override {
    plat::ui::DetachMenu();
    plat::ui::SetBackdrop(nullptr);
  }
  // The frame the player sees with the tracker's menus open.
  plat::Surface Frame(const MenuTracker& tracker, int32_t width) {
    backdrop = uitest::Backdrop(width, width * 3 / 4);
    plat::ui::SetBackdrop(&backdrop);
    plat::Surface screen;
    plat::ui::ComposeScreen(screen);
    tracker.Draw(screen);
    return screen;
  }
  void HoverRow(MenuTracker& tracker, size_t level, size_t row) {
    // Both lookups use at(), so a submenu that failed to open throws here and fails the test
    // instead of reading past the end.
    const plat::Rect& r = tracker.Open().at(level).rows.at(row);
    tracker.Move(r.left + 4, (r.top + r.bottom) / 2);
  }
  plat::Surface backdrop;
};

// The Options menu with the default options: Credits open, "6" (the default
// creditsOption 3) checked and highlighted, Sound and Music checked.
TEST_F(MenuFrame, OptionsMenuMatchesItsGoldenFrame) {
  MenuTracker tracker(*plat::ui::AttachedMenu(), 640, 480);
  const plat::Rect title = plat::ui::BarTitleRect(*plat::ui::AttachedMenu(), 1);
  tracker.Click(title.left + 2, title.top + 2);
  // The order matters: level 1 exists only once the pointer has rested on row 2 of the Options
  // popup, "Credits".
  HoverRow(tracker, 0, 2);
  HoverRow(tracker, 1, 2);
  const plat::Surface screen = Frame(tracker, 640);
  uitest::WritePngIfAsked(screen, "options_menu_640");
  const plat::Rect drawn = uitest::DrawnArea(screen);
  EXPECT_EQ(drawn.top, 0);
  EXPECT_EQ(drawn.right, 640);  // the bar spans the display
  // The compared area runs from the display's corner to the submenu's right edge and the Options
  // popup's bottom, so the golden text holds the bar and both popups but not the rest of the
  // backdrop.
  const plat::Rect popups{0, 0, tracker.Open().back().rect.right, tracker.Open()[0].rect.bottom};
  uitest::ExpectMatchesGolden(uitest::FrameAsText(screen, popups), "options_menu_640.txt");
}

TEST_F(MenuFrame, GreyedItemsAndTheSmallDisplay) {
  ShellState.GameStartEnabled = 0;
  ShellState.ReturnToDemoEnabled = 0;
  ShellState.AttractActive = 0;
  // Carries the three flags cleared above over to the attached menu; the tracker built next works
  // on that same menu.
  UpdateMenuItems();
  MenuTracker tracker(*plat::ui::AttachedMenu(), 320, 240);
  tracker.EnterByKeyboard();
  tracker.Key(40);
  const plat::Surface file = Frame(tracker, 320);
  uitest::WritePngIfAsked(file, "file_menu_320");
  // The greyed "Game Start" is highlighted but drawn in grey, no black ink on the row.
  const plat::Rect row = tracker.Open()[0].rows[0];
  const std::string text = uitest::FrameAsText(file, row);
  EXPECT_EQ(text.find('#'), std::string::npos);
  // A blank row would pass the check above as well, so this one demands that something was drawn
  // in it.
  EXPECT_NE(text.find('s'), std::string::npos);

  // Right goes from File to Options with its first row highlighted, Up wraps from row 0 to row 12,
  // "Screen Resolution", and Right opens that submenu. It is the second popup expected below.
  tracker.Key(39);
  tracker.Key(38);
  tracker.Key(39);
  const plat::Surface resolution = Frame(tracker, 320);
  uitest::WritePngIfAsked(resolution, "resolution_menu_320");
  ASSERT_EQ(tracker.Open().size(), 2u);
  EXPECT_LE(tracker.Open()[1].rect.right, 320);
}

TEST_F(MenuFrame, BoxesOverTheFrozenFrame) {
  for (int32_t width : {640, 320}) {
    backdrop = uitest::Backdrop(width, width * 3 / 4);
    plat::ui::SetBackdrop(&backdrop);
    const int32_t id = width == 640 ? AboutDialogLarge : AboutDialogSmall;
    plat::ui::Dialog about(*LoadDialogResource(id), nullptr);
    about.PlaceOn(width, width * 3 / 4);
    about.Start();
    plat::Surface screen;
    plat::ui::ComposeScreen(screen);
    about.Draw(screen);
    uitest::WritePngIfAsked(screen, "about_" + std::to_string(width));
    EXPECT_LE(about.Frame().right, width);
    EXPECT_LE(about.Frame().bottom, width * 3 / 4);

    plat::ui::Dialog box(plat::MessageBoxTemplate("Please restart game.", "Orbtide", width), nullptr);
    box.PlaceOn(width, width * 3 / 4);
    box.Start();
    // The surface still holds the About box, so the screen is composed again before the message
    // box is drawn.
    plat::ui::ComposeScreen(screen);
    box.Draw(screen);
    uitest::WritePngIfAsked(screen, "message_box_" + std::to_string(width));
  }
}

}  // namespace
