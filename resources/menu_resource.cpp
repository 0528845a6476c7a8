// The pause menu (102) and the About dialogs, large (106) and small (113).
#include "resources/menu_resource.h"

#include "resources/menu_commands.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::MenuItem;

MenuItem Item(const char* text, int32_t command) { return MenuItem{text, command, {}}; }
MenuItem Separator() { return MenuItem{}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) { return MenuItem{text, 0, std::move(items)}; }

MenuItem HandicapPopup(const char* text, int32_t first) {
  return Popup(text, {Item("1 (EASY)", first), Item("2", first + 1), Item("3", first + 2), Item("4", first + 3),
                      Item("5 (HARD)", first + 4)});
}

plat::ui::Menu PauseMenu() {
  return plat::ui::Menu{{
      Popup("&File", {Item("Game Start", CmdGameStart), Item("Un-Pause", CmdUnPause), Separator(),
                      Item("Return to Demonstration", CmdReturnToDemo),
                      Item("Reset to default option setting", CmdResetOptions), Separator(), Item("Exit", CmdExit)}),
      Popup("&Options",
            {Popup("Game Mode", {Item("Tidemere", CmdRuleTidemere), Item("Orbtide", CmdRuleOrbtide)}),
             Popup("Game Level", {Item("EASY", 40007), Item("NORMAL", 40008), Item("HARD", 40009)}),
             Popup("Credits", {Item("1", 40011), Item("3", 40012), Item("6", 40013), Item("9", 40014)}),
             Popup("Match Point", {Item("1", 40015), Item("2", 40016), Item("3", 40017)}),
             HandicapPopup("Handicap 1P", CmdHandicap1P1), HandicapPopup("Handicap 2P", CmdHandicap2P1),
             Item("Sound", CmdSound), Item("Music", CmdMusic),
             Popup("Screen Resolution",
                   {Item("(640\xC3\x97" "480)", CmdResolution640), Item("(320\xC3\x97" "240)", CmdResolution320)})}),
      Popup("&About", {Item("&Orbtide", CmdAbout)}),
  }};
}

const char* const AboutVersionLine = "Orbtide Windows 95 Ver.1.0";
const char* const AboutNotice = "Copyright (C) 1997 Korvane\nAll rights reserved.";

// The large box for the 640x480 display: the 32x32 icon beside the texts.
const plat::ui::DialogTemplate AboutLarge{
    "About Orbtide",
    232,
    86,
    {
        {ControlKind::Icon, -1, "", {14, 14, 46, 46}},
        {ControlKind::Text, -1, AboutVersionLine, {62, 14, 224, 26}},
        {ControlKind::Text, -1, AboutNotice, {62, 32, 224, 56}},
        {ControlKind::Button, 1, "OK", {86, 62, 146, 80}, true},
    },
};

// The small box for the 320x240 display.
const plat::ui::DialogTemplate AboutSmall{
    "About Orbtide",
    190,
    70,
    {
        {ControlKind::Icon, -1, "", {6, 6, 22, 22}},
        {ControlKind::Text, -1, AboutVersionLine, {28, 6, 186, 16}},
        {ControlKind::Text, -1, AboutNotice, {28, 22, 186, 44}},
        {ControlKind::Button, 1, "OK", {65, 48, 125, 64}, true},
    },
};

}  // namespace

plat::ui::Menu LoadMenuResource(int32_t id) { return id == PauseMenuResource ? PauseMenu() : plat::ui::Menu{}; }

const plat::ui::DialogTemplate* LoadDialogResource(int32_t id) {
  if (id == AboutDialogLarge) return &AboutLarge;
  if (id == AboutDialogSmall) return &AboutSmall;
  return nullptr;
}
