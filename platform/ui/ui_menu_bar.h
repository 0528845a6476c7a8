// The window's menu bar: attached while the game is paused, drawn over the
// frozen picture at the display's resolution, and tracked modally when the
// player clicks it or presses Alt or F10. A choice is posted as a menu
// command message, as the harness's "menu" line is.
#pragma once
#include <cstdint>
#include <string>
#include "platform/events.h"
#include "platform/surface.h"
#include "platform/ui/ui_menu.h"

namespace plat::ui {

// resumeCommand: what a controller's B at the bar or its Start asks for
// (leaving the pause), 0 for nothing.
void AttachMenu(Menu menu, int32_t resumeCommand = 0);
void DetachMenu();
// The attached menu, or nullptr.
Menu* AttachedMenu();

// Check marks and grey states of the attached menu's items. False when no
// menu is attached or no item carries the command.
bool CheckMenuItem(int32_t command, bool checked);
bool EnableMenuItem(int32_t command, bool enabled);
// A new label for the item carrying the command (a '&' in it marks an accelerator).
bool SetMenuItemText(int32_t command, const std::string& text);

// The picture the bar and the boxes are drawn over (the frozen screen of a
// pause); nullptr: the last presented frame. The caller keeps it alive.
void SetBackdrop(const Surface* backdrop);
// The backdrop with the attached bar on it, at the display's size.
void ComposeScreen(Surface& out);
// Shows ComposeScreen on the display.
void DrawMenuBar();

// The path of every menu choice: with a menu attached, a command that no
// enabled item carries is refused (false), as a greyed item refuses a click;
// an open popup is closed. Without a menu the command is posted as it is,
// so that scripted commands work outside a pause too.
bool ChooseMenuCommand(int32_t command);

// The part of the window procedure the toolkit owns, called first for every
// message: a click on the bar or Alt, F10 or an Alt+letter enter the menu,
// and releases of keys a modal loop took are dropped. True when the message
// was the toolkit's and the game must not act on it.
bool HandleNonClientMessage(const Message& message);

// A controller enters the menu: the first menu open with its first item
// highlighted, or where the controller last chose something.
void TrackMenuByPad();
// For the loop that waits under the attached menu: a controller's A or
// D-pad pressed since the last look enters the menu, its B asks for the
// resume command.
void LookAtPadsForMenu();

}  // namespace plat::ui
