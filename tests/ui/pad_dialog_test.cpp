// Every box of the game with a controller: A presses the focused button (the
// default one at first), B cancels or, in a box without a Cancel button,
// closes it, and the D-pad moves between the controls by where they stand.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "input/input.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/joystick.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_modal.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "resources/network_dialogs.h"
#include "shell/config_store.h"
#include "shell/keys_dialog.h"
#include "shell/menu_about.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "ui_test_support.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::Dialog;
using plat::ui::DialogMessage;

constexpr int32_t ListId = 100, JoinId = 1, CancelId = 2, RefreshId = 102;

// A list over three buttons in a row.
const plat::ui::DialogTemplate Picker{
    "Sessions",
    200,
    100,
    {
        {ControlKind::List, ListId, "", {8, 4, 190, 68}},
        {ControlKind::Button, JoinId, "&Join", {8, 76, 64, 94}, true},
        {ControlKind::Button, RefreshId, "&Refresh", {72, 76, 128, 94}},
        {ControlKind::Button, CancelId, "Cancel", {136, 76, 190, 94}},
    },
};

int32_t EndOnJoinOrCancel(Dialog& d, DialogMessage m, int32_t id) {
  if (m == DialogMessage::Command && (id == JoinId || id == CancelId)) d.End(id);
  return 1;
}

TEST(PadDialogs, TheDpadWalksAListAndTheButtonsAndAAndBAnswer) {
  struct Case {
    const char* what;
    std::vector<int32_t> keys;
    int32_t focus;   // the focused control afterwards
    int32_t row;     // the list's selection
    int32_t result;  // 0: still open
  };
  const int32_t up = plat::PadKeyUp, down = plat::PadKeyDown, left = plat::PadKeyLeft, right = plat::PadKeyRight;
  const int32_t a = plat::PadKeyA, b = plat::PadKeyB;
  const Case cases[] = {
      {"down the list", {down, down}, ListId, 2, 0},
      {"past its end to the button just below", {down, down, down}, RefreshId, 2, 0},
      {"up from the top stays", {up}, ListId, 0, 0},
      {"along the buttons", {down, down, down, right}, CancelId, 2, 0},
      {"no further than the last", {down, down, down, right, right, right}, CancelId, 2, 0},
      {"back up to the list", {down, down, down, right, up}, ListId, 2, 0},
      {"A on the list: the default button", {a}, ListId, 0, JoinId},
      {"A on a button presses it", {down, down, down, right, a}, CancelId, 2, CancelId},
      {"A on Refresh does not end", {down, down, down, a}, RefreshId, 2, 0},
      {"B cancels", {down, b}, ListId, 1, CancelId},
      {"left from the first button stays", {down, down, down, left, left}, JoinId, 2, 0},
  };
  for (const Case& c : cases) {
    Dialog d(Picker, EndOnJoinOrCancel);
    d.Start();
    d.SetListItems(ListId, {"alpha", "bravo", "charlie"});
    d.Select(ListId, 0);
    for (const int32_t key : c.keys) d.Key(key, false);
    EXPECT_EQ(d.Focus(), c.focus) << c.what;
    EXPECT_EQ(d.Selection(ListId), c.row) << c.what;
    EXPECT_EQ(d.Ended() ? d.Result() : 0, c.result) << c.what;
  }
}

// Boxes with no Cancel button: B closes them as OK does; keys still do not.
TEST(PadDialogs, AandBCloseTheAboutBoxAndAMessageBox) {
  const plat::ui::DialogTemplate message = plat::MessageBoxTemplate("Please restart game.", "Orbtide", 640);
  const plat::ui::DialogProc endOnAnyCommand = [](Dialog& box, DialogMessage m, int32_t) {
    if (m == DialogMessage::Command) box.End(plat::ui::CommandOk);
    return 1;
  };
  for (const int32_t key : {plat::PadKeyA, plat::PadKeyB}) {
    for (const int32_t id : {AboutDialogLarge, AboutDialogSmall}) {
      Dialog about(*LoadDialogResource(id), AboutDialogProc);
      about.Start();
      about.Key(plat::PadKeyUp, false);
      EXPECT_FALSE(about.Ended());
      about.Key(key, false);
      EXPECT_TRUE(about.Ended()) << key;
      EXPECT_EQ(about.Result(), plat::ui::CommandOk);
    }
    Dialog box(message, endOnAnyCommand);
    box.Start();
    box.Key(key, false);
    EXPECT_TRUE(box.Ended()) << key;
  }
}

// Every network dialog has a Cancel button for B, and the D-pad reaches
// each of its buttons from where it starts.
TEST(PadDialogs, TheNetworkDialogsAreWalkedToEveryButton) {
  for (int32_t id = 0; id < 1000; ++id) {
    const plat::ui::DialogTemplate* form = LoadNetworkDialogResource(id);
    if (form == nullptr) continue;
    std::vector<int32_t> buttons;
    bool cancel = false;
    for (const auto& control : form->controls) {
      if (control.kind == ControlKind::Button) buttons.push_back(control.id);
      cancel = cancel || (control.kind == ControlKind::Button && control.id == plat::ui::CommandCancel);
    }
    EXPECT_TRUE(cancel) << form->caption;
    for (const int32_t button : buttons) {
      bool reached = false;
      // A few walks: down then along, or along then down.
      for (const std::vector<int32_t>& walk :
           {std::vector<int32_t>(6, plat::PadKeyDown), std::vector<int32_t>(6, plat::PadKeyRight),
            std::vector<int32_t>(6, plat::PadKeyLeft), std::vector<int32_t>(6, plat::PadKeyUp)}) {
        Dialog d(*form, nullptr);
        d.Start();
        for (const int32_t first : {plat::PadKeyDown, plat::PadKeyDown, plat::PadKeyDown}) {
          if (d.Focus() == button) reached = true;
          d.Key(first, false);
        }
        for (const int32_t key : walk) {
          reached = reached || d.Focus() == button;
          d.Key(key, false);
        }
        reached = reached || d.Focus() == button;
      }
      EXPECT_TRUE(reached) << form->caption << " button " << button;
    }
  }
}

// Through the modal loop: a virtual controller's A or B answers a box.
TEST(PadDialogs, AVirtualControllerAnswersABoxThroughTheModalLoop) {
  for (const char* button : {"a", "b"}) {
    const std::string home = uitest::FreshHome();
    ResetShellState();
    ResetConfig();
    Registry.joy1Enabled = 1;
    const std::string script = home + "/script.txt";
    // A close later ends the box with Cancel should the controller not answer it.
    std::ofstream(script) << "@0 plug pad1\n@30 down pad1:" << button << "\n@40 up pad1:" << button << "\n@200 close\n";
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, script}));
    ASSERT_TRUE(InitDisplay());
    ASSERT_TRUE(InitInput());
    const plat::ui::DialogProc endOnAnyCommand = [](Dialog& box, DialogMessage m, int32_t) {
      if (m == DialogMessage::Command) box.End(plat::ui::CommandOk);
      return 1;
    };
    const int32_t result =
        plat::ui::DialogBox(plat::MessageBoxTemplate("Please restart game.", "Orbtide", 640), endOnAnyCommand);
    EXPECT_EQ(result, plat::ui::CommandOk) << button;
    EXPECT_GE(plat::ClockMs(), 30u * 16) << "answered before the press";
    ShutdownInput();
  }
  ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
}

}  // namespace
