// Navigating the pause menu with the mouse and the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_menu.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"

namespace {

using plat::ui::MenuTracker;
using Result = MenuTracker::Result;

// Drives the menu tracker with clicks, moves, keys and characters and compares the result and the
// highlighted path after them. Most tests share the fixture's menu and tracker, while the tables
// of independent cases build a fresh tracker for each, since a tracker keeps its open popups and
// its chosen command between inputs. Describe turns that state into one line: "bar 1 > 2 > -1"
// means the second title, its third row, and an open submenu with nothing highlighted. Clicks are
// aimed at rectangles taken from the tracker itself, so a popup has to be open before a row in it
// can be located.
constexpr int32_t Enter = 13, Escape = 27, Left = 37, Up = 38, Right = 39, Down = 40, F10 = 121;

// Centre of an item of the open popup at a level.
struct Point {
  int32_t x, y;
};
Point RowCentre(const MenuTracker& tracker, size_t level, size_t row) {
  // at() throws when the level is not open or the row does not exist, so a wrong step in a test
  // fails at once.
  const plat::Rect& r = tracker.Open().at(level).rows.at(row);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
Point TitleCentre(const plat::ui::Menu& menu, int32_t title) {
  const plat::Rect r = plat::ui::BarTitleRect(menu, title);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The state as text: bar title, then each open popup's highlighted row.
std::string Describe(const MenuTracker& tracker) {
  std::string out = "bar " + std::to_string(tracker.BarHot());
  for (const auto& popup : tracker.Open()) out += " > " + std::to_string(popup.hot);
  return out;
}

class MenuNavigation : public ::testing::Test {
 protected:
  plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  // Declared after the menu because members are built in that order and the tracker is built from
  // it. The tests also change the menu afterwards and expect this tracker to notice.
  MenuTracker tracker{menu, 640, 480};
  Result Click(Point p) { return tracker.Click(p.x, p.y); }
  void Move(Point p) { tracker.Move(p.x, p.y); }
};

TEST_F(MenuNavigation, TheMenuHasItsItemsInOrder) {
  ASSERT_EQ(menu.popups.size(), 3u);
  EXPECT_EQ(menu.popups[0].text, "&File");
  EXPECT_EQ(menu.popups[1].text, "&Options");
  EXPECT_EQ(menu.popups[2].text, "&About");
  // A zero stands for a separator, so this popup has ten rows of which 2, 5 and 8 cannot be
  // chosen.
  const std::vector<int32_t> file = {40001, 40002, 0, 40004, 40005, 0, 40050, 40051, 0, 40006};
  ASSERT_EQ(menu.popups[0].items.size(), file.size());
  for (size_t i = 0; i < file.size(); ++i) {
    EXPECT_EQ(menu.popups[0].items[i].command, file[i]) << i;
    EXPECT_EQ(menu.popups[0].items[i].IsSeparator(), file[i] == 0) << i;
  }
  const auto& options = menu.popups[1].items;
  ASSERT_EQ(options.size(), 13u);
  EXPECT_EQ(options[9].text, "Music Volume");
  EXPECT_EQ(options[10].text, "Keys...");
  EXPECT_EQ(options[11].text, "Player Controllers");
  EXPECT_EQ(options[11].items[0].command, CmdController1);
  EXPECT_EQ(options[11].items[1].command, CmdController2);
  EXPECT_EQ(options.back().text, "Screen Resolution");
  // The two bytes are the UTF-8 multiplication sign. The literal is split after them because a hex
  // escape takes every hex digit that follows, and 480 would otherwise become part of it.
  EXPECT_EQ(options.back().items[0].text,
            "(640\xC3\x97"
            "480)");
  // Every option command sits in exactly one place.
  for (int32_t command = 40007; command <= 40049; ++command) {
    // The numbers 40010, 40030 and 40037 to 40039 belong to no item. A new command that takes one
    // of them, or one that is dropped, has to be reflected here.
    const bool exists = command != 40010 && command != 40030 && (command < 40037 || command > 40039);
    EXPECT_EQ(plat::ui::FindMenuItem(menu, command) != nullptr, exists) << command;
  }
}

TEST_F(MenuNavigation, AClickOpensAPopupAndHoveringMovesToTheNext) {
  EXPECT_EQ(Click(TitleCentre(menu, 0)), Result::Continue);
  EXPECT_EQ(Describe(tracker), "bar 0 > -1");
  Move(TitleCentre(menu, 1));
  EXPECT_EQ(Describe(tracker), "bar 1 > -1");
  Move(RowCentre(tracker, 0, 2));  // "Credits" opens its submenu
  EXPECT_EQ(Describe(tracker), "bar 1 > 2 > -1");
  Move(RowCentre(tracker, 1, 3));  // "9"
  EXPECT_EQ(Describe(tracker), "bar 1 > 2 > 3");
  Move(RowCentre(tracker, 0, 0));  // back up: "Game Mode" replaces "Credits"
  EXPECT_EQ(Describe(tracker), "bar 1 > 0 > -1");
  // Hovering opened the submenu without highlighting a row in it, hence the -1 above. Right steps
  // into it and highlights its first row.
  EXPECT_EQ(tracker.Key(Right), Result::Continue);  // the keyboard goes on into the open submenu
  EXPECT_EQ(Describe(tracker), "bar 1 > 0 > 0");
  Move(RowCentre(tracker, 1, 1));
  EXPECT_EQ(Click(RowCentre(tracker, 1, 1)), Result::Chosen);
  EXPECT_EQ(tracker.ChosenCommand(), CmdRuleOrbtide);
}

TEST_F(MenuNavigation, MouseClicksThatDoNotChoose) {
  struct Case {
    const char* what;
    int32_t title;  // popup opened first
    int32_t row;    // row clicked in it (-1: the title again; -2: far outside)
    Result result;
  };
  const Case cases[] = {
      {"a separator", 0, 2, Result::Continue},
      {"a submenu item", 1, 1, Result::Continue},
      {"the open title again", 0, -1, Result::Cancelled},
      {"outside every menu", 1, -2, Result::Cancelled},
  };
  for (const Case& c : cases) {
    MenuTracker t(menu, 640, 480);
    const Point title = TitleCentre(menu, c.title);
    t.Click(title.x, title.y);
    // The negative codes are sorted out before the cast, since -1 or -2 as a size_t would be a
    // huge row number. RowCentre is only evaluated for a real row, after the click above has
    // opened the popup.
    Point at = c.row == -1 ? title : c.row == -2 ? Point{600, 400} : RowCentre(t, 0, static_cast<size_t>(c.row));
    EXPECT_EQ(t.Click(at.x, at.y), c.result) << c.what;
    EXPECT_EQ(t.ChosenCommand(), 0) << c.what;
  }
}

TEST_F(MenuNavigation, AGreyedItemCannotBeChosen) {
  // Greyed after the fixture built its tracker, so this also shows that the tracker looks at the
  // live menu rather than at a state saved when it was made.
  plat::ui::FindMenuItem(menu, CmdReturnToDemo)->grayed = true;
  Click(TitleCentre(menu, 0));
  EXPECT_EQ(Click(RowCentre(tracker, 0, 3)), Result::Continue);
  EXPECT_EQ(tracker.Key(Enter), Result::Continue);  // highlighted, but Enter does nothing either
  EXPECT_EQ(tracker.ChosenCommand(), 0);
  // The refused click and key left the popup open, so row 1 can still be located and chosen.
  EXPECT_EQ(Click(RowCentre(tracker, 0, 1)), Result::Chosen);
  EXPECT_EQ(tracker.ChosenCommand(), CmdUnPause);
}

TEST_F(MenuNavigation, KeyboardWalk) {
  struct Step {
    int32_t key;        // virtual key, or a character when above 255
    const char* state;  // Describe() afterwards
  };
  // Adding 256 keeps characters apart from virtual keys in one column: 'o' is 111 and is stored as
  // 367, and the loop below subtracts 256 again before calling Char.
  auto character = [](char c) { return 256 + c; };
  // The steps run on one tracker, each starting from the state before it. Left and Right on the
  // bar wrap round the three titles, and with a popup open they carry it along, highlighted on its
  // first row. Right on a row with a submenu enters it instead. Up from row 0 of File wraps to row
  // 9, and the next Up passes the separator at 8 and stops at 7. A letter shared by several rows
  // only moves the highlight, while a letter with one match acts on it.
  const Step steps[] = {
      {Right, "bar 1"},
      {Right, "bar 2"},
      {Right, "bar 0"},
      {Left, "bar 2"},
      {Down, "bar 2 > 0"},
      {Left, "bar 1 > 0"},
      {Right, "bar 1 > 0 > 0"},
      {Down, "bar 1 > 0 > 1"},
      {Down, "bar 1 > 0 > 0"},
      {Escape, "bar 1 > 0"},
      {Up, "bar 1 > 12"},
      {Up, "bar 1 > 11"},
      {Left, "bar 0 > 0"},
      {Up, "bar 0 > 9"},
      {Up, "bar 0 > 7"},  // the separator is skipped
      {Escape, "bar 0"},
      {character('o'), "bar 1 > 0"},
      {character('g'), "bar 1 > 1"},
      {character('G'), "bar 1 > 0"},      // two items start with G
      {character('c'), "bar 1 > 2 > 0"},  // Credits is the only C
      {Escape, "bar 1 > 2"},
      {Escape, "bar 1"},
      {Enter, "bar 1 > 0"},
  };
  tracker.EnterByKeyboard();
  EXPECT_EQ(Describe(tracker), "bar 0");
  for (const Step& step : steps) {
    const Result r = step.key > 255 ? tracker.Char(static_cast<char>(step.key - 256)) : tracker.Key(step.key);
    EXPECT_EQ(r, Result::Continue) << step.state;
    EXPECT_EQ(Describe(tracker), step.state);
  }
}

TEST_F(MenuNavigation, KeyboardChoicesAndExits) {
  struct Case {
    std::vector<int32_t> keys;  // characters above 255
    Result result;
    int32_t command;
  };
  auto ch = [](char c) { return 256 + c; };
  // Three Ups in Options go from row 0 to 12, 11 and 10, which is "Keys...". The characters 'o',
  // 'c', '9' need no Enter because each has a single match. Escape goes back one level at a time,
  // so an open popup takes two to leave the menu, whereas F10 leaves it in one.
  const Case cases[] = {
      {{Down, Enter}, Result::Chosen, CmdGameStart},
      {{ch('o'), ch('c'), ch('9')}, Result::Chosen, 40014},
      {{ch('a'), ch('o')}, Result::Chosen, CmdAbout},
      {{Right, Down, Up, Up, Up, Enter}, Result::Chosen, CmdKeys},
      {{Right, Down, Up, Up, Up, Up, Up, Up, Enter}, Result::Chosen, CmdMusic},
      {{Right, Down, Up, Up, Right, Down, Enter}, Result::Chosen, CmdController2},
      {{ch('o'), ch('k')}, Result::Chosen, CmdKeys},
      // Sound, Sound Volume, Screen Resolution, Sound again
      {{ch('o'), ch('s'), ch('s'), ch('s'), ch('s'), Enter}, Result::Chosen, CmdSound},
      {{Right, Down, Up, Right, Down, Enter}, Result::Chosen, CmdResolution320},
      {{Escape}, Result::Cancelled, 0},
      {{Down, Escape, Escape}, Result::Cancelled, 0},
      {{Down, F10}, Result::Cancelled, 0},
  };
  for (const Case& c : cases) {
    MenuTracker t(menu, 640, 480);
    t.EnterByKeyboard();
    Result r = Result::Continue;
    for (int32_t key : c.keys) {
      // Checked before each key, so a case fails if the menu is chosen from or cancelled before
      // its last key.
      ASSERT_EQ(r, Result::Continue);
      r = key > 255 ? t.Char(static_cast<char>(key - 256)) : t.Key(key);
    }
    EXPECT_EQ(r, c.result) << c.command;
    // Cancelled cases expect 0 here, the value the tracker holds while nothing has been chosen.
    EXPECT_EQ(t.ChosenCommand(), c.command);
  }
}

// Every popup and submenu stays on a 320x240 display too.
TEST(MenuLayout, EveryPopupFitsTheSmallDisplay) {
  const plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  for (int32_t width : {320, 640}) {
    const int32_t height = width * 3 / 4;
    for (int32_t title = 0; title < 3; ++title) {
      MenuTracker t(menu, width, height);
      const Point p = TitleCentre(menu, title);
      t.Click(p.x, p.y);
      const size_t rows = t.Open()[0].rows.size();
      for (size_t row = 0; row < rows; ++row) {
        const Point at = RowCentre(t, 0, row);
        // Moving onto a row opens its submenu if it has one and replaces the one left open by the
        // row before, so a single tracker can visit all rows of a title.
        t.Move(at.x, at.y);
        for (const auto& popup : t.Open()) {
          EXPECT_GE(popup.rect.left, 0);
          EXPECT_GE(popup.rect.top, 0);
          EXPECT_LE(popup.rect.right, width) << popup.owner->text;
          EXPECT_LE(popup.rect.bottom, height) << popup.owner->text;
        }
        if (t.Open().size() == 2) {  // a submenu never hides the row that opened it
          const plat::Rect& parentRow = t.Open()[0].rows[row];
          // The submenu may open on either side of its parent, the left being needed where the
          // right has no room. Either way it may overlap the row by the popup border and one
          // pixel, which covers the frame but not the row's text.
          EXPECT_TRUE(t.Open()[1].rect.left >= parentRow.right - plat::ui::PopupBorder - 1 ||
                      t.Open()[1].rect.right <= parentRow.left + plat::ui::PopupBorder + 1)
              << t.Open()[1].owner->text << " at " << width;
        }
      }
    }
  }
}

}  // namespace
