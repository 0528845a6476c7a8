// The Keys dialog of the pause menu: each player's five keys and four
// controller buttons, rebound by pressing a key's button and then the new key
// (or the new button on a controller).
#pragma once
#include <cstdint>

#include "platform/ui/ui_dialog.h"
#include "state/game_config.h"

// The keys the game keeps for itself, which no player may take: Enter (the
// start key), Alt and F10 (the menu), Escape and Pause, F11 (full screen).
bool KeyReservedForTheGame(int32_t key);

// Gives player's key `slot` (0 fire, 1 left, 2 right, 3 up, 4 down) the new
// key. A key already held by another slot of either player trades places
// with the old one, so no key ever drives two things. False for a reserved
// key (nothing changes).
bool RebindKey(KeyBinding (&keys)[2], int32_t player, int32_t slot, int32_t key);

// Gives player's controller job `slot` (0 fire, 1 left, 2 right, 3 pause)
// the button (the game's number). A button already given another job of
// that player trades places with the old one. False for no button.
bool RebindPadButton(PadBinding (&pads)[2], int32_t player, int32_t slot, int32_t button);

// The dialog's procedure over a working copy of both players' keys; OK puts
// them into the options and the settings, Cancel forgets them.
int32_t KeysDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id);

void ShowKeysDialog();
