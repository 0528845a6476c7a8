// The window procedure: menu commands, check marks, typed codes and the
// release of the pause key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/events.h"
#include "platform/settings.h"
#include "platform/ui/ui_menu_bar.h"
#include "platform/ui/ui_modal.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "shell/menu_checks.h"
#include "shell/window_proc.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "ui_test_support.h"

namespace {

using plat::MessageType;

// The words a command may change.
struct Words {
  // Names follow the global they are read from: ShellState for the first four, GameConfig for the
  // rest. A word that is not listed here is not watched by MenuCommands.
  int32_t paused, anyInput;
  int16_t menuEvent, credits;
  int16_t ruleSet, level, creditsOption, matchPoint, handicap1P, handicap2P;
  int32_t soundOn, musicOn, fullResolution;
  bool operator==(const Words&) const = default;
};

// The braces fill Words by position, so this list must follow the order of its fields. Two
// neighbours of one type put the wrong way round would still compile, and their values would then
// appear under each other's label.
Words Now() {
  const GameConfigRecord& g = GameConfig;
  return {ShellState.Paused, ShellState.AnyInput, ShellState.MenuEvent, ShellState.Credits, g.ruleSet,
          g.level,           g.creditsOption,     g.matchPoint,         g.handicap1P,       g.handicap2P,
          g.soundOn,         g.musicOn,           g.fullResolution};
}

// MenuCommands compares these texts rather than the structs, so a failure prints every word with
// its label. A field added to Words but left out here would never be compared.
std::string Show(const Words& w) {
  return "paused " + std::to_string(w.paused) + " input " + std::to_string(w.anyInput) + " event " +
         std::to_string(w.menuEvent) + " credits " + std::to_string(w.credits) + " rule " + std::to_string(w.ruleSet) +
         " level " + std::to_string(w.level) + " creditsOption " + std::to_string(w.creditsOption) + " match " +
         std::to_string(w.matchPoint) + " h1 " + std::to_string(w.handicap1P) + " h2 " + std::to_string(w.handicap2P) +
         " sound " + std::to_string(w.soundOn) + " music " + std::to_string(w.musicOn) + " res " +
         std::to_string(w.fullResolution);
}

// Drives WindowProc directly and reads the results from the global state and from the attached
// menu. Because that state outlives a test, SetUp puts it back before each one.
class WindowProcedure : public ::testing::Test {
 protected:
  // Order matters towards the end: the menu must be attached before the check marks are brought up
  // to date, because Checked reads them from the attached menu.
  void SetUp() override {
    // The backend outlives the fixture, so only a test that finds it not yet headless starts it. A
    // failed start ends the set-up through ASSERT_TRUE.
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    // Menu commands store settings, as the test of the switches shows, so the new home comes
    // before any command is sent.
    uitest::FreshHome();
    plat::ui::ResetSwallowedReleases();
    ResetShellState();
    ResetConfig();
    PlayerState[0] = PlayerStateRecord{};
    PlayerState[1] = PlayerStateRecord{};
    plat::ui::AttachMenu(LoadMenuResource(PauseMenuResource));
    UpdateAllMenuChecks();
  }
  void TearDown() override { plat::ui::DetachMenu(); }
  // Calls the procedure without going through the message queue, so its effects can be checked as
  // soon as this returns. It also bypasses the menu, and with it the greying of items.
  static void Send(MessageType type, int32_t a = 0, int32_t b = 0) { WindowProc({type, a, b}); }
  // Follows both pointers without a test: a menu must be attached and the command must be an item
  // in it.
  static bool Checked(int32_t command) { return plat::ui::FindMenuItem(*plat::ui::AttachedMenu(), command)->checked; }
};

// Each case names only the words its command changes. The comparison covers all of Words, so a
// command that touches something else fails as well.
TEST_F(WindowProcedure, MenuCommands) {
  struct Case {
    int32_t command;
    int32_t attract;
    std::function<void(Words&)> change;  // from the state before the command
  };
  // Within an option group the new value is the command's place in the group, counted from one.
  // The level group starts at 40007, so 40009 gives 40009 - 40007 + 1 = 3; the credits group
  // starts at 40011, so 40014 gives 4.
  const std::vector<Case> cases = {
      {40001, 0, [](Words& w) { w.paused = 0, w.anyInput = 1, w.menuEvent = 6; }},
      {40002, 0, [](Words& w) { w.paused = 0, w.anyInput = 1; }},
      {40004, 0, [](Words& w) { w.paused = 0, w.anyInput = 1, w.menuEvent = 9; }},
      {40007, 0, [](Words& w) { w.level = 1; }},
      {40009, 1, [](Words& w) { w.level = 3; }},
      // Credits change at once only in the attract cycle; 9 credits come with the next pass.
      {40014, 0, [](Words& w) { w.creditsOption = 4; }},
      {40014, 1, [](Words& w) { w.creditsOption = 4, w.credits = 9; }},
      {40011, 1, [](Words& w) { w.creditsOption = 1, w.credits = 1; }},
      {40015, 0, [](Words& w) { w.matchPoint = 1; }},
      {40017, 0, [](Words& w) { w.matchPoint = 3; }},
      {40018, 0, [](Words& w) { w.handicap1P = 1; }},
      {40022, 0, [](Words& w) { w.handicap1P = 5; }},
      {40023, 0, [](Words& w) { w.handicap2P = 1; }},
      {40027, 0, [](Words& w) { w.handicap2P = 5; }},
      {40028, 0, [](Words& w) { w.ruleSet = 1; }},
      {40029, 0, [](Words& w) { w.ruleSet = 2; }},
      {40032, 0, [](Words& w) { w.soundOn = 0; }},
      {40033, 0, [](Words& w) { w.musicOn = 0; }},
      {40034, 0, [](Words&) {}},  // already 640x480: still asks for a restart
      {40035, 0, [](Words& w) { w.fullResolution = 0; }},
      {40010, 0, [](Words&) {}},  // gaps between the groups do nothing
      {40030, 0, [](Words&) {}},
      {205, 0, [](Words&) {}},  // device selection, no device behind it
      {0x10000 + 201, 0, [](Words&) {}},
  };
  for (const Case& c : cases) {
    // The switch cases rely on the defaults: 40032 is expected to leave sound at 0 because it
    // starts at 1, and 40034 to change nothing because the resolution is already the full one.
    ResetConfig();
    // Starting values that differ from the expected results: an ended pause shows as 1 to 0, and
    // credits set by a command as 5 to 9 or 5 to 1.
    ShellState.Paused = 1;
    ShellState.Credits = 5;
    ShellState.MenuEvent = 0;
    ShellState.AttractActive = c.attract;
    Words expected = Now();
    // The procedure clears AnyInput at the start of a message. This must come before the case's
    // own change, since 40001, 40002 and 40004 set it to 1 again.
    expected.anyInput = 0;
    c.change(expected);
    Send(MessageType::MenuCommand, c.command);
    EXPECT_EQ(Show(Now()), Show(expected)) << "command " << c.command << " attract " << c.attract;
  }
}

// Sound is sent once and must end off; music is sent twice and must end on again. Both the stored
// value and the check mark have to follow.
TEST_F(WindowProcedure, SwitchesAreWrittenUnderTheEditionsOwnKey) {
  Send(MessageType::MenuCommand, CmdSound);
  Send(MessageType::MenuCommand, CmdMusic);
  Send(MessageType::MenuCommand, CmdMusic);
  // 7 is neither switch value, so the 0 and 1 expected below can only come from the stored
  // settings.
  uint32_t sound = 7, music = 7;
  ASSERT_TRUE(plat::ReadSetting("SOFTWARE\\Korvane\\Orbtide\\1.0", "OPT_SOUND", sound));
  ASSERT_TRUE(plat::ReadSetting("SOFTWARE\\Korvane\\Orbtide\\1.0", "OPT_MUSIC", music));
  EXPECT_EQ(sound, 0u);
  EXPECT_EQ(music, 1u);
  EXPECT_FALSE(Checked(CmdSound));
  EXPECT_TRUE(Checked(CmdMusic));
}

// Starts from values that differ from the defaults, so that each expectation can only be met by
// the reset.
TEST_F(WindowProcedure, ResetRestoresDefaultsRankingsAndChecks) {
  GameConfig.level = 3;
  GameConfig.creditsOption = 1;
  GameConfig.soundOn = 0;
  GameConfig.puzzleRanking.rows[0].score = 123456;
  GameConfig.fullResolution = 0;
  // Moves the check marks to the changed values first; otherwise the marks expected below could
  // simply be left over from SetUp.
  UpdateAllMenuChecks();
  // The second round begins with options that are already reset, so what it adds is the credits
  // rule of the attract cycle.
  for (int32_t attract : {0, 1}) {
    ShellState.AttractActive = attract;
    ShellState.Credits = 2;
    // The menu greys this item outside the attract cycle, but a command sent straight to the
    // procedure is still carried out, as the round with attract 0 shows.
    Send(MessageType::MenuCommand, CmdResetOptions);
    EXPECT_EQ(GameConfig.level, 2);
    EXPECT_EQ(GameConfig.puzzleRanking.rows[0].score, 1000);
    // The default credits option is the third one, item 40013, and it is worth 6 credits. As with
    // the single credit commands, they are handed out at once only in the attract cycle; otherwise
    // the 2 stay.
    EXPECT_EQ(ShellState.Credits, attract ? 6 : 2);
    EXPECT_TRUE(Checked(40008) && !Checked(40009));
    EXPECT_TRUE(Checked(40013) && !Checked(40011));
    EXPECT_TRUE(Checked(CmdSound) && Checked(CmdResolution640) && !Checked(CmdResolution320));
  }
}

TEST_F(WindowProcedure, CheckMarksFollowTheValues) {
  struct Case {
    // A pointer to member lets one table cover several options. It fits only the int16_t fields;
    // the switches are int32_t and have their own loop below.
    int16_t GameConfigRecord::*field;
    int16_t value;
    // The group holds the commands first to first + count - 1.
    int32_t first, count;
    int32_t checked;  // 0: none in the group
  };
  // The rule group marks its second item for every value here but 1, so 0 and 7 both give 40029.
  // The other groups mark nothing for a value outside their range: creditsOption 4 gives 40011 + 3
  // = 40014, while 5 would fall on 40015, which belongs to the match group.
  const Case cases[] = {
      {&GameConfigRecord::ruleSet, 1, 40028, 2, 40028},
      {&GameConfigRecord::ruleSet, 2, 40028, 2, 40029},
      {&GameConfigRecord::ruleSet, 0, 40028, 2, 40029},
      {&GameConfigRecord::ruleSet, 7, 40028, 2, 40029},
      {&GameConfigRecord::level, 1, 40007, 3, 40007},
      {&GameConfigRecord::level, 3, 40007, 3, 40009},
      {&GameConfigRecord::level, 0, 40007, 3, 0},
      {&GameConfigRecord::level, 4, 40007, 3, 0},
      {&GameConfigRecord::creditsOption, 4, 40011, 4, 40014},
      {&GameConfigRecord::creditsOption, 5, 40011, 4, 0},
      {&GameConfigRecord::matchPoint, 3, 40015, 3, 40017},
      {&GameConfigRecord::matchPoint, -1, 40015, 3, 0},
      {&GameConfigRecord::handicap1P, 5, 40018, 5, 40022},
      {&GameConfigRecord::handicap1P, 6, 40018, 5, 0},
      {&GameConfigRecord::handicap2P, 1, 40023, 5, 40023},
      {&GameConfigRecord::handicap2P, 0, 40023, 5, 0},
  };
  for (const Case& c : cases) {
    ResetConfig();
    // Sets the default marks first, so the second update has to remove an old mark as well as set
    // the new one.
    UpdateAllMenuChecks();
    GameConfig.*c.field = c.value;
    UpdateAllMenuChecks();
    for (int32_t command = c.first; command < c.first + c.count; ++command) {
      // Looks at every item of the group, so a mark left behind fails too. No command is 0, so a
      // case with checked 0 expects each item to be clear.
      EXPECT_EQ(Checked(command), command == c.checked) << "value " << c.value << " item " << command;
    }
  }
  struct Switches {
    int32_t sound, music, resolution;
  };
  // Resolution 2 shows that only the value 1 marks the 640 item; anything else marks the 320 item.
  for (const Switches s : {Switches{1, 0, 1}, Switches{0, 1, 0}, Switches{1, 1, 2}}) {
    GameConfig.soundOn = s.sound;
    GameConfig.musicOn = s.music;
    GameConfig.fullResolution = s.resolution;
    UpdateSwitchChecks();
    EXPECT_EQ(Checked(CmdSound), s.sound == 1);
    EXPECT_EQ(Checked(CmdMusic), s.music == 1);
    EXPECT_EQ(Checked(CmdResolution640), s.resolution == 1);
    EXPECT_EQ(Checked(CmdResolution320), s.resolution != 1);
  }
}

TEST_F(WindowProcedure, FileItemsFollowTheShellFlags) {
  // Runs through all eight combinations of the three flags. Bit 0 is game start, bit 1 the return
  // to the demo and bit 2 the attract cycle: 5 means start and attract on, return off.
  for (int32_t flags = 0; flags < 8; ++flags) {
    ShellState.GameStartEnabled = flags & 1;
    ShellState.ReturnToDemoEnabled = (flags >> 1) & 1;
    ShellState.AttractActive = (flags >> 2) & 1;
    UpdateMenuItems();
    const plat::ui::Menu& menu = *plat::ui::AttachedMenu();
    EXPECT_EQ(plat::ui::FindMenuItem(menu, CmdGameStart)->grayed, (flags & 1) == 0);
    EXPECT_FALSE(plat::ui::FindMenuItem(menu, CmdUnPause)->grayed);
    EXPECT_EQ(plat::ui::FindMenuItem(menu, CmdReturnToDemo)->grayed, ((flags >> 1) & 1) == 0);
    EXPECT_EQ(plat::ui::FindMenuItem(menu, CmdResetOptions)->grayed, ((flags >> 2) & 1) == 0);
    // A greyed item refuses the choice, as the mouse would find it.
    EXPECT_EQ(plat::ui::ChooseMenuCommand(CmdGameStart), (flags & 1) != 0);
    plat::Message posted;
    // Empties the message queue, so that nothing left by an accepted choice reaches the next round
    // or test.
    while (plat::PollMessage(posted)) {}
  }
}

TEST_F(WindowProcedure, TypedCodes) {
  struct Case {
    std::string typed;
    int32_t guide1, guide2;
  };
  // A code counts only if its last character is at least the seventh typed since the reset. In
  // "xlnsvt1" the 1 is the seventh, so it matches; in "lnsvt1lnsvt1" the first code ends on the
  // sixth and is missed, the second ends on the twelfth and switches the guide on.
  const Case cases[] = {
      {"lnsvt1", 0, 0},                               // the first six characters of a run never match
      {"xlnsvt1", 1, 0},          {"xLNSVT2", 0, 1},  // compared in lower case
      {"xlnsvt1lnsvt1", 0, 0},                        // toggled twice
      {"xlnsvt1lnsvt2", 1, 1},    {"xlnsvt", 0, 0},
      {"abcdefghlnsvt2zz", 0, 1}, {"lnsvt1lnsvt1", 1, 0},  // only the second one counts
  };
  for (const Case& c : cases) {
    ResetShellState();
    // GuideOn is in the player records and not in ShellState, so it is cleared here for each case.
    PlayerState[0].GuideOn = PlayerState[1].GuideOn = 0;
    for (char ch : c.typed) Send(MessageType::Char, static_cast<unsigned char>(ch));
    EXPECT_EQ(ShellState.GuideAlwaysP1, c.guide1) << c.typed;
    EXPECT_EQ(ShellState.GuideAlwaysP2, c.guide2) << c.typed;
    // The code must reach the player record as well as the shell flag, so both are compared with
    // the same value.
    EXPECT_EQ(PlayerState[0].GuideOn, c.guide1) << c.typed;
    EXPECT_EQ(PlayerState[1].GuideOn, c.guide2) << c.typed;
  }
}

TEST_F(WindowProcedure, ClearedCharactersKeepTheCount) {
  // A new game clears the characters but not the count: a code typed right
  // after that still takes effect.
  for (char ch : std::string("abcdef")) Send(MessageType::Char, ch);
  // Rebuilds the buffer with empty characters and the old count. With the count cleared as well,
  // the code below would be the first six characters of a run and would not match.
  ShellState.TypedCode = TypedCodeBuffer{{}, ShellState.TypedCode.count};
  for (char ch : std::string("lnsvt1")) Send(MessageType::Char, ch);
  EXPECT_EQ(ShellState.GuideAlwaysP1, 1);
}

TEST_F(WindowProcedure, PauseKeyReleases) {
  struct Case {
    int32_t key;
    int32_t ignore;
    int32_t paused, ignoreAfter;
  };
  // For keys 27 and 19 a set ignore flag is used up by the release and the pause stays; without
  // the flag the release ends the pause. Keys 13 and 32 change neither the pause nor the flag.
  const Case cases[] = {
      {27, 1, 1, 0},                                               // the release of the key that started the pause
      {27, 0, 0, 0}, {19, 1, 1, 0}, {19, 0, 0, 0}, {13, 0, 1, 0},  // other keys leave the pause alone
      {32, 1, 1, 1},
  };
  for (const Case& c : cases) {
    ShellState.Paused = 1;
    ShellState.IgnorePauseKeyUp = c.ignore;
    // Starts at 1 because releasing either pause key clears the event even when the pause itself
    // stays.
    ShellState.MenuEvent = 1;
    Send(MessageType::KeyUp, c.key);
    EXPECT_EQ(ShellState.Paused, c.paused) << c.key << " " << c.ignore;
    EXPECT_EQ(ShellState.IgnorePauseKeyUp, c.ignoreAfter) << c.key << " " << c.ignore;
    EXPECT_EQ(ShellState.MenuEvent, c.key == 27 || c.key == 19 ? 0 : 1) << c.key;
  }
}

TEST_F(WindowProcedure, AClickIsPlayerOnesFire) {
  // Cleared first, so the 1 expected below has to come from the click.
  ShellState.AnyInput = 0;
  Send(MessageType::LeftClick, 160, 120);
  EXPECT_EQ(ShellState.AnyInput, 1);
  EXPECT_EQ(ShellState.MenuEvent, 1);
  EXPECT_EQ(PlayerState[0].Command, 1);
  // Any message first clears AnyInput.
  Send(MessageType::KeyUp, 65);
  EXPECT_EQ(ShellState.AnyInput, 0);
}

// Does not use the fixture, so none of its set-up runs here and the home is made inside the tested
// statement.
TEST(WindowProcedureExit, CloseAndExitEndTheProgram) {
  for (const plat::Message message :
       {plat::Message{MessageType::Close}, plat::Message{MessageType::MenuCommand, CmdExit}}) {
    // Runs the statement in a child process, so the exit ends that child and not the test program.
    // The check passes only for exit code 0.
    EXPECT_EXIT(
        {
          uitest::FreshHome();
          WindowProc(message);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
