// The modal dialog's controls: focus, list, edit field, buttons; the About
// box's procedure; message box layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/ui/ui_dialog.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/menu_about.h"
#include "ui_test_support.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::Dialog;
using plat::ui::DialogMessage;

constexpr int32_t Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, End = 35, Home = 36, Up = 38, Down = 40,
                  PageDown = 34;
constexpr int32_t ListId = 100, EditId = 101, JoinId = 1, CancelId = 2, RefreshId = 102;

// A session picker of the kind network play needs: a list, a name field and three buttons.
const plat::ui::DialogTemplate Picker{
    "Sessions",
    200,
    120,
    {
        {ControlKind::Text, -1, "Choose a session:", {8, 4, 190, 14}},
        {ControlKind::List, ListId, "", {8, 16, 190, 68}},  // four rows visible
        {ControlKind::Edit, EditId, "", {8, 72, 190, 88}},
        {ControlKind::Button, JoinId, "&Join", {8, 96, 64, 114}, true},
        {ControlKind::Button, RefreshId, "&Refresh", {72, 96, 128, 114}},
        {ControlKind::Button, CancelId, "Cancel", {136, 96, 190, 114}},
    },
};

// Records what the dialog told its procedure; Join and Cancel end it.
struct Log {
  std::vector<std::string> lines;
  plat::ui::DialogProc Proc() {
    return [this](Dialog& d, DialogMessage m, int32_t id) {
      const char* names[] = {"init", "command", "selection", "edit", "timer", "key", "list click"};
      lines.push_back(std::string(names[static_cast<int>(m)]) + " " + std::to_string(id));
      if (m == DialogMessage::Command && (id == JoinId || id == CancelId)) d.End(id);
      return 1;
    };
  }
};

class DialogControls : public ::testing::Test {
 protected:
  Log log;
  Dialog dialog{Picker, log.Proc()};
  void SetUp() override {
    dialog.PlaceOn(640, 480);
    dialog.Start();
    dialog.SetListItems(ListId, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"});
    dialog.SetEditLimit(EditId, 5);
  }
  // Centre of a control's rectangle on the display.
  void ClickOn(const plat::Rect& client, int32_t dy = 0) {
    const plat::Rect f = dialog.Frame();
    const int32_t x = f.left + plat::ui::DialogBorder + (client.left + client.right) / 2;
    const int32_t y = f.top + plat::ui::DialogBorder + plat::ui::CaptionHeight + client.top + 2 + dy;
    dialog.Click(x, y);
  }
};

TEST_F(DialogControls, FocusStartsOnTheListAndTabCycles) {
  EXPECT_EQ(log.lines.front(), "init 0");
  const std::vector<int32_t> order = {ListId, EditId, JoinId, RefreshId, CancelId, ListId};
  EXPECT_EQ(dialog.Focus(), ListId);
  for (size_t i = 1; i < order.size(); ++i) {
    dialog.Key(Tab, false);
    EXPECT_EQ(dialog.Focus(), order[i]);
  }
  dialog.Key(Tab, true);
  EXPECT_EQ(dialog.Focus(), CancelId);
  dialog.Enable(RefreshId, false);
  dialog.Key(Tab, true);
  EXPECT_EQ(dialog.Focus(), JoinId);  // a disabled button is skipped
}

TEST_F(DialogControls, ListKeys) {
  struct Step {
    int32_t key;
    int32_t selection;
  };
  const Step steps[] = {{Down, 0}, {Down, 1}, {Up, 0}, {Up, 0}, {End, 5}, {Down, 5}, {Home, 0}, {PageDown, 3}};
  dialog.Select(ListId, -1);
  for (const Step& s : steps) {
    dialog.Key(s.key, false);
    EXPECT_EQ(dialog.Selection(ListId), s.selection) << s.key;
  }
  // Only real changes are reported.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "selection 100"), 6);
}

TEST_F(DialogControls, EditTakesPrintableCharactersUpToItsLimit) {
  dialog.Key(Tab, false);
  for (int32_t c : std::vector<int32_t>{'a', 'b', 0x7F, 'c', 7, ' ', 'd', 'e', 'f'}) dialog.Char(c);
  EXPECT_EQ(dialog.Text(EditId), "abc d");
  dialog.Key(Backspace, false);
  dialog.Key(Backspace, false);
  EXPECT_EQ(dialog.Text(EditId), "abc");
  dialog.SetText(EditId, "far too long");
  EXPECT_EQ(dialog.Text(EditId), "far t");
  // Characters never reach a list or a button.
  dialog.Key(Tab, false);
  dialog.Char('z');
  EXPECT_EQ(dialog.Text(EditId), "far t");
}

TEST_F(DialogControls, EnterEscapeAndButtons) {
  struct Case {
    std::vector<int32_t> tabs;  // Tab presses first
    int32_t key;
    int32_t result;  // 0: still open
  };
  const Case cases[] = {
      {{}, Enter, JoinId},     // the default button, from the list
      {{Tab}, Enter, JoinId},  // from the edit field
      {{}, Escape, CancelId},
      {{Tab, Tab, Tab}, Enter, 0},  // Refresh has the focus: pressed, does not end
      {{Tab, Tab, Tab, Tab}, Space, CancelId},
      {{}, Space, 0},  // Space on the list does nothing
  };
  for (const Case& c : cases) {
    Log local;
    Dialog d(Picker, local.Proc());
    d.Start();
    for (int32_t key : c.tabs) d.Key(key, false);
    d.Key(c.key, false);
    EXPECT_EQ(d.Ended() ? d.Result() : 0, c.result) << c.tabs.size() << " " << c.key;
  }
}

TEST_F(DialogControls, Clicks) {
  ClickOn(Picker.controls[1].rect, 2 * plat::ui::ListRowHeight);  // third row
  EXPECT_EQ(dialog.Selection(ListId), 2);
  ClickOn(Picker.controls[1].rect, 4 * plat::ui::ListRowHeight - 2);  // the fourth row, the last one shown
  EXPECT_EQ(dialog.Selection(ListId), 3);
  // A click on the row already chosen changes nothing, and still tells.
  log.lines.clear();
  ClickOn(Picker.controls[1].rect, 4 * plat::ui::ListRowHeight - 2);
  EXPECT_EQ(log.lines, std::vector<std::string>{"list click 100"});
  ClickOn(Picker.controls[2].rect);
  EXPECT_EQ(dialog.Focus(), EditId);
  ClickOn(Picker.controls[4].rect);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(log.lines.back(), "command 102");
  ClickOn(Picker.controls[0].rect);  // a text takes no click
  EXPECT_EQ(dialog.Focus(), RefreshId);
  dialog.Char('R');  // an accelerator presses its button
  EXPECT_EQ(log.lines.back(), "command 102");
  ClickOn(Picker.controls[3].rect);
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), JoinId);
}

TEST_F(DialogControls, DrawsOnlyInsideItsFrame) {
  // Items wider than the list and more rows than it shows stay inside it.
  dialog.SetListItems(ListId, {"a session name far wider than the list can ever show", "b", "c", "d", "e", "f", "g"});
  dialog.Select(ListId, 6);
  dialog.Key(Tab, false);
  for (char c : std::string("abcde")) dialog.Char(c);
  plat::Surface screen = uitest::Backdrop(640, 480);
  dialog.Draw(screen);
  uitest::WritePngIfAsked(screen, "session_dialog_640");
  const plat::Rect drawn = uitest::DrawnArea(screen), frame = dialog.Frame();
  EXPECT_EQ(drawn.left, frame.left);
  EXPECT_EQ(drawn.top, frame.top);
  EXPECT_EQ(drawn.right, frame.right);
  EXPECT_EQ(drawn.bottom, frame.bottom);
}

TEST(AboutBox, OnlyOkClosesIt) {
  for (int32_t id : {AboutDialogLarge, AboutDialogSmall}) {
    const plat::ui::DialogTemplate* about = LoadDialogResource(id);
    ASSERT_NE(about, nullptr);
    Dialog box(*about, AboutDialogProc);
    box.Start();
    for (int32_t key : {Escape, Tab, Space - 1, Up}) {
      box.Key(key, false);
      EXPECT_FALSE(box.Ended()) << key;
    }
    box.Char('x');
    box.Key(Enter, false);
    EXPECT_TRUE(box.Ended());
    EXPECT_EQ(box.Result(), plat::ui::CommandOk);
  }
  EXPECT_EQ(LoadDialogResource(105), nullptr);
}

TEST(MessageBoxLayout, LongTextsWrapInsideTheDisplay) {
  const std::string longText(60, 'w');
  const std::string words = "Abort Network Play Initialize because the other player never answered the call";
  for (int32_t width : {320, 640}) {
    for (const std::string& text : {std::string("Please restart game."), words, longText}) {
      const plat::ui::DialogTemplate box = plat::MessageBoxTemplate(text, "Orbtide", width);
      Dialog d(box, nullptr);
      d.PlaceOn(width, width * 3 / 4);
      EXPECT_GE(d.Frame().left, 0) << text;
      EXPECT_LE(d.Frame().bottom, width * 3 / 4) << text;
      if (text != longText) {  // a single word longer than the display stays whole
        EXPECT_LE(d.Frame().right, width) << text;
      }
      EXPECT_EQ(box.controls.back().kind, ControlKind::Button);
      EXPECT_EQ(box.controls.back().text, "OK");
    }
  }
  EXPECT_EQ(plat::MessageBoxTemplate(words, "Orbtide", 320).controls[0].text.find('\n') != std::string::npos, true);
}

}  // namespace
