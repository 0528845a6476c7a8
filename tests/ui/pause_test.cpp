// The pause, end to end on the headless backend: scripted keys, clicks and
// menu lines reach the menu through the same paths as the player's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/ui/ui_menu.h"
#include "platform/ui/ui_menu_bar.h"
#include "platform/ui/ui_modal.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/config_store.h"
#include "shell/pause.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "ui_test_support.h"

namespace {

// A point of the 320x240 screen inside a display rectangle of the 640x480 display.
std::string ScreenPoint(const plat::Rect& r) {
  return std::to_string((r.left + r.right) / 4) + " " + std::to_string((r.top + r.bottom) / 4);
}

std::string FileTitle() { return ScreenPoint(plat::ui::BarTitleRect(LoadMenuResource(PauseMenuResource), 0)); }

// Row of the File popup as it opens on the 640x480 display.
std::string FileRow(size_t row) {
  static const plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  const plat::Rect title = plat::ui::BarTitleRect(menu, 0);
  const plat::ui::OpenPopup popup =
      plat::ui::LayoutPopup(menu.popups[0], title.left, plat::ui::MenuBarHeight, -1, 640, 480);
  return ScreenPoint(popup.rows.at(row));
}

class Pause : public ::testing::Test {
 protected:
  void SetUp() override {
    home = uitest::FreshHome();
    plat::ui::ResetSwallowedReleases();
    ResetShellState();
    ResetConfig();
    ResetAudioState();
  }
  void TearDown() override { ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""})); }

  // Starts a headless run with the script (times in frame ticks) and pauses
  // as the frame service does when Escape is held; returns the tick at which
  // the pause ended.
  uint32_t PauseWith(const std::string& script) {
    const std::string path = home + "/script.txt";
    // Escape is held when the pause starts; a late Un-Pause ends a pause that
    // a fault would leave running.
    std::ofstream(path) << "0 down escape\n" << script << "@400 menu 40002\n";
    EXPECT_TRUE(plat::Start({plat::Backend::Headless, path}));
    EXPECT_TRUE(InitDisplay());
    PauseGame();
    return FrameTicks();
  }
  std::string home;
};

TEST_F(Pause, TheReleaseThatStartedItIsIgnoredASecondPressEndsIt) {
  const uint32_t ended = PauseWith("@35 up escape\n@70 down escape\n@72 up escape\n");
  EXPECT_GE(ended, 72u);
  EXPECT_LT(ended, 84u);
  EXPECT_EQ(ShellState.Paused, 0);
  EXPECT_EQ(ShellState.MenuEvent, 0);
  EXPECT_EQ(plat::ui::AttachedMenu(), nullptr);
  EXPECT_EQ(PausePicture.width, 0);
}

TEST_F(Pause, ThePauseKeyToo) {
  const uint32_t ended = PauseWith("@35 up pause\n@60 down pause\n@61 up pause\n");
  EXPECT_GE(ended, 61u);
  EXPECT_LT(ended, 73u);
}

TEST_F(Pause, MenuChoicesEndIt) {
  struct Case {
    const char* what;
    std::string script;
    int16_t menuEvent;
  };
  const Case cases[] = {
      {"Un-Pause by mouse", "@35 up escape\n@40 click " + FileTitle() + "\n@44 click " + FileRow(1) + "\n", 0},
      {"Game Start by mouse", "@35 up escape\n@40 click " + FileTitle() + "\n@44 click " + FileRow(0) + "\n", 6},
      {"Game Start by F10 and Enter",
       "@35 up escape\n@40 down f10\n@41 up f10\n@50 down enter\n@51 up enter\n"
       "@54 down enter\n@55 up enter\n",
       6},
      {"Return to Demonstration by Alt, F, R and Enter (R also starts Reset)",
       "@35 up escape\n@40 down alt\n@41 up alt\n@44 type f\n@46 type r\n@50 down enter\n@51 up enter\n", 9},
      {"Un-Pause by Alt+F, then arrows",
       "@35 up escape\n@40 down alt\n@41 down f\n@42 up f\n@50 up alt\n"
       "@56 down down\n@57 up down\n@58 down enter\n@59 up enter\n",
       0},
      {"a menu line", "@35 up escape\n@40 menu 40004\n", 9},
      // A click on the frozen screen is no fire once the pause is over.
      {"a stray click, then Un-Pause", "@35 up escape\n@40 click 160 120\n@50 menu 40002\n", 0},
  };
  for (const Case& c : cases) {
    ShellState.GameStartEnabled = 1;
    ShellState.ReturnToDemoEnabled = 1;
    const uint32_t ended = PauseWith(c.script);
    EXPECT_LT(ended, 80u) << c.what;
    EXPECT_EQ(ShellState.MenuEvent, c.menuEvent) << c.what;
    EXPECT_EQ(ShellState.Paused, 0) << c.what;
  }
}

TEST_F(Pause, OneEscapeInsideTheMenuLeavesItAndEndsThePause) {
  // However deep the menu was opened, and after a choice made from it, one
  // press and release of Escape (or Pause) resumes the game.
  struct Case {
    const char* what;
    std::string opened;
    int16_t level;  // what the menu left the level at
  };
  const Case cases[] = {
      {"a popup opened by a click", "@40 click " + FileTitle() + "\n", 2},
      {"the bar armed by Alt", "@40 down alt\n@41 up alt\n", 2},
      {"a submenu opened by keyboard",
       "@40 down f10\n@41 up f10\n@42 type o\n@43 type g\n@44 down right\n"
       "@45 up right\n",
       2},
      {"after a choice by keyboard (Game Level, EASY)",
       "@38 down alt\n@39 up alt\n@44 type o\n@45 type g\n"
       "@46 down right\n@47 up right\n@48 type e\n",
       1},
      {"after the box a choice brought up", "@40 menu 40034\n@44 down enter\n@45 up enter\n", 2},
  };
  for (const Case& c : cases) {
    for (const char* key : {"escape", "pause"}) {
      GameConfig.level = 2;
      const std::string press = std::string("@50 down ") + key + "\n@52 up " + key + "\n";
      const uint32_t ended = PauseWith("@35 up escape\n" + c.opened + press);
      EXPECT_GE(ended, 52u) << c.what << ", " << key;
      EXPECT_LT(ended, 64u) << c.what << ", " << key;
      EXPECT_EQ(ShellState.MenuEvent, 0) << c.what << ", " << key;
      EXPECT_EQ(GameConfig.level, c.level) << c.what << ", " << key;
    }
  }
}

TEST_F(Pause, AltEnterLeavesTheMenuBarAsItWas) {
  // Alt+Enter switches full screen; letting go of Alt after it must not arm
  // the bar, or the next letters typed would choose from the menu: F, U
  // would be "Un-Pause". Only the Escape after them ends the pause.
  const std::string script = "@35 up escape\n";
  const std::pair<const char*, std::string> cases[] = {
      {"Alt let go first", "@40 down alt\n@41 down enter\n@42 up alt\n@43 up enter\n"},
      {"Enter let go first", "@40 down alt\n@41 down enter\n@42 up enter\n@43 up alt\n"},
  };
  for (const auto& [what, keys] : cases) {
    const uint32_t ended = PauseWith(script + keys + "@50 type f\n@51 type u\n@60 down escape\n@61 up escape\n");
    EXPECT_GE(ended, 61u) << what;
    EXPECT_LT(ended, 73u) << what;
  }
  // Alt alone still arms it.
  const uint32_t ended = PauseWith(script + "@40 down alt\n@42 up alt\n@50 type f\n@51 type u\n");
  EXPECT_GE(ended, 51u);
  EXPECT_LT(ended, 63u);
}

TEST_F(Pause, TheStartingKeyReleasedInsideTheMenuIsStillIgnored) {
  // Escape, still held from the start of the pause, goes up while the File
  // popup is open: that release is the one the pause ignores, so the next
  // press and release end it.
  const uint32_t ended = PauseWith("@40 click " + FileTitle() +
                                   "\n@50 up escape\n@55 click 300 200\n"
                                   "@60 down escape\n@61 up escape\n");
  EXPECT_GE(ended, 61u);
  EXPECT_LT(ended, 73u);
}

TEST_F(Pause, ClosingTheWindowInsideTheMenuOrABoxEndsTheProgram) {
  for (const std::string& opened : {"@40 click " + FileTitle() + "\n", std::string("@40 menu 40031\n")}) {
    EXPECT_EXIT(PauseWith(opened + "@50 close\n"), ::testing::ExitedWithCode(0), "") << opened;
  }
}

TEST_F(Pause, AGreyedItemRefusesTheMenuLine) {
  ShellState.AttractActive = 0;  // "Reset to default option setting" is grey
  GameConfig.level = 3;
  PauseWith("@35 up escape\n@40 menu 40005\n@50 menu 40002\n");
  EXPECT_EQ(GameConfig.level, 3);
}

TEST_F(Pause, OptionsChangedByKeyboardAndMouse) {
  // Alt, O, G (the second item starting with G: Game Level), Right, E
  // (EASY); then a click on Options, hover to Credits and click "9".
  const plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  plat::ui::MenuTracker tracker(menu, 640, 480);
  const plat::Rect options = plat::ui::BarTitleRect(menu, 1);
  tracker.Click(options.left + 1, options.top + 1);
  const plat::Rect credits = tracker.Open()[0].rows[2];
  tracker.Move(credits.left + 1, credits.top + 1);
  const plat::Rect nine = tracker.Open()[1].rows[3];
  ShellState.AttractActive = 1;
  PauseWith(
      "@35 up escape\n@40 down alt\n@41 up alt\n@50 type o\n@51 type g\n@52 down right\n@53 up right\n@54 type e\n"
      "@70 click " +
      ScreenPoint(options) + "\n@80 move " + ScreenPoint(credits) + "\n@90 click " + ScreenPoint(nine) +
      "\n@100 down escape\n@101 up escape\n");
  EXPECT_EQ(GameConfig.level, 1);
  EXPECT_EQ(GameConfig.creditsOption, 4);
  EXPECT_EQ(ShellState.Credits, 9);
}

TEST_F(Pause, MusicStartsAgainFromTheBeginningOfItsPiece) {
  PlayMusic(7, 1);
  PauseWith("@35 up escape\n@40 menu 40002\n");
  EXPECT_EQ(MusicState.musicStarted, 1);
  EXPECT_EQ(MusicState.lastMusic, 7);
  EXPECT_EQ(MusicState.lastLoop, 1);

  ResetAudioState();
  PauseWith("@35 up escape\n@40 menu 40002\n");
  EXPECT_EQ(MusicState.musicStarted, 0);  // nothing was playing: nothing starts
}

TEST_F(Pause, TheAboutBoxClosesOnlyWithOk) {
  // Escape and a click beside the button leave it open; Enter presses OK.
  const uint32_t ended = PauseWith(
      "@35 up escape\n@40 menu 40031\n@44 down escape\n@45 up escape\n@46 click 10 200\n"
      "@50 down enter\n@51 up enter\n@60 menu 40002\n");
  EXPECT_GE(ended, 60u);
  EXPECT_LT(ended, 72u);
  EXPECT_EQ(ShellState.Paused, 0);
}

}  // namespace
