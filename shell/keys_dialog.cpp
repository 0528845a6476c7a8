/*
 * Lets both players rebind keys and controller buttons on a working copy, Edit, which reaches the
 * options only through ApplyKeys. Pressing a binding's button makes Await store its id in
 * Edit.waiting and ask for one key. The captured key comes back as a message to KeysDialogProc,
 * and TakeKey or TakePadButton either rebinds, refuses and asks again, or keeps the old binding.
 * Settle then ends the wait and redraws the labels. Bindings trade places on a clash, so no
 * earlier assignment is simply lost.
 */
#include "shell/keys_dialog.h"

#include <algorithm>
#include <string>

#include "platform/dialogs.h"
#include "platform/joystick.h"
#include "platform/script.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/config_tables.h"
#include "shell/pad_bindings.h"
#include "shell/registry.h"
#include "state/game_config.h"

namespace {

// Windows virtual-key codes. Alt needs three entries: 18 for either Alt key, 164 for the left one
// and 165 for the right one.
constexpr int32_t Reserved[] = {13, 18, 19, 27, 121, 122, 164, 165};
// The position in this table is the slot number used throughout. SlotNames, SettingNames and the
// button ids in the dialog follow the same order, so a change to one must be made in all of them.
constexpr int32_t KeyBinding::*Slots[5] = {&KeyBinding::fireKey, &KeyBinding::leftKey, &KeyBinding::rightKey,
                                           &KeyBinding::upKey, &KeyBinding::downKey};
constexpr const char* SlotNames[5] = {"fire", "left", "right", "up", "down"};
constexpr const char* SettingNames[5] = {"OPT_FIRE", "OPT_LEFT", "OPT_RIGHT", "OPT_UP", "OPT_DOWN"};

constexpr const char* PadSlotNames[PadSlotCount] = {"fire", "left", "right", "pause"};
constexpr int32_t KeyEscape = 27;

// Kept at file scope because the dialog procedure is a plain function and the state must last from
// one message to the next.
struct Editing {
  KeyBinding keys[2];
  PadBinding pads[2];
  int32_t waiting = 0;  // the button whose new key or controller button is awaited, 0 for none
};
Editing Edit;

// The ids of one player's buttons are consecutive, so player 2's "right" (slot 2) is
// KeysButtonPlayer2 + 2.
int32_t ButtonOf(int32_t player, int32_t slot) { return (player == 0 ? KeysButtonPlayer1 : KeysButtonPlayer2) + slot; }
int32_t PadButtonOf(int32_t player, int32_t slot) { return (player == 0 ? KeysPadPlayer1 : KeysPadPlayer2) + slot; }
bool IsKeyButton(int32_t id) {
  return (id >= KeysButtonPlayer1 && id < KeysButtonPlayer1 + 5) ||
         (id >= KeysButtonPlayer2 && id < KeysButtonPlayer2 + 5);
}
bool IsPadButton(int32_t id) {
  return (id >= KeysPadPlayer1 && id < KeysPadPlayer1 + PadSlotCount) ||
         (id >= KeysPadPlayer2 && id < KeysPadPlayer2 + PadSlotCount);
}
// Depends on the ids rising in this order: player 1's keys, player 2's keys, player 1's controller
// buttons, player 2's controller buttons. It expects an id that IsKeyButton or IsPadButton has
// accepted.
int32_t PlayerOf(int32_t button) {
  return button >= KeysPadPlayer2 || (button >= KeysButtonPlayer2 && button < KeysPadPlayer1) ? 1 : 0;
}
int32_t SlotOf(int32_t button) {
  if (IsPadButton(button)) return button - (PlayerOf(button) == 0 ? KeysPadPlayer1 : KeysPadPlayer2);
  return button - (PlayerOf(button) == 0 ? KeysButtonPlayer1 : KeysButtonPlayer2);
}

std::string Described(int32_t button) {
  const int32_t slot = SlotOf(button);
  return "Player " + std::to_string(PlayerOf(button) + 1) + " " +
         (IsPadButton(button) ? PadSlotNames[slot] : SlotNames[slot]);
}

void ShowKeys(plat::ui::Dialog& dialog) {
  for (int32_t player = 0; player < 2; ++player) {
    for (int32_t slot = 0; slot < 5; ++slot) {
      dialog.SetText(ButtonOf(player, slot), plat::KeyDisplayName(Edit.keys[player].*Slots[slot]));
    }
    for (int32_t slot = 0; slot < PadSlotCount; ++slot) {
      dialog.SetText(PadButtonOf(player, slot), PadButtonLabel(Edit.pads[player].*PadSlot(slot)));
    }
  }
}

void Prompt(plat::ui::Dialog& dialog, const std::string& text) { dialog.SetText(KeysPrompt, text); }

void Settle(plat::ui::Dialog& dialog) {
  // With 0 here, TakeKey ignores a captured key that arrives when no binding is being changed.
  Edit.waiting = 0;
  ShowKeys(dialog);
  Prompt(dialog, "Choose a key or a button to change it.");
}

void Await(plat::ui::Dialog& dialog, int32_t button) {
  Edit.waiting = button;
  dialog.SetText(button, "...");
  if (IsPadButton(button)) {
    Prompt(dialog, "Press the new controller button for " + Described(button) + "\n(Escape keeps it)");
  } else {
    Prompt(dialog, "Press the new key for " + Described(button) + "\n(Escape or a controller button keeps it)");
  }
  // Asks for the next key, which arrives as KeyCaptured. A refused key needs another call, while
  // Edit.waiting still names the same button.
  dialog.CaptureKey();
}

// A controller button for a controller job; a key, or Escape, keeps it.
void TakePadButton(plat::ui::Dialog& dialog, int32_t key) {
  const int32_t button = Edit.waiting;
  // Escape passes through to Settle with the binding untouched. Any other keyboard key is refused
  // and the wait goes on.
  if (!plat::IsPadKey(key)) {
    if (key != KeyEscape) {
      Prompt(dialog, "That is a key: press a button on the controller\n(Escape keeps it)");
      dialog.CaptureKey();
      return;
    }
  } else {
    // If the button number is refused, the old one stays, and Settle ends the wait all the same.
    RebindPadButton(Edit.pads, PlayerOf(button), SlotOf(button), plat::PadButtonOfKey(key));
  }
  Settle(dialog);
}

void TakeKey(plat::ui::Dialog& dialog, int32_t key) {
  const int32_t button = Edit.waiting;
  if (button == 0) return;
  if (IsPadButton(button)) {
    TakePadButton(dialog, key);
    return;
  }
  // A controller in hand cannot give a key: its press leaves the key as it was.
  if (key == KeyEscape || plat::IsPadKey(key)) {
    Settle(dialog);
    return;
  }
  // A refusal changes nothing in Edit, so the player can try again for the same slot.
  if (!RebindKey(Edit.keys, PlayerOf(button), SlotOf(button), key)) {
    Prompt(dialog, plat::KeyDisplayName(key) + " is kept for the game.\nPress another key (Escape keeps it)");
    dialog.CaptureKey();
    return;
  }
  Settle(dialog);
}

// Copies the five key fields one by one, which leaves keySet in the options as it was. Each key is
// written under its own name: slot 1 of player 2 goes to "OPT_LEFT2". The controller bindings go
// into Registry first and are saved together at the end.
void ApplyKeys() {
  for (int32_t player = 0; player < 2; ++player) {
    KeyBinding& keys = GameConfig.keyBinding[player];
    for (int32_t slot = 0; slot < 5; ++slot) {
      keys.*Slots[slot] = Edit.keys[player].*Slots[slot];
      const std::string name = SettingNames[slot] + std::to_string(player + 1);
      WriteRegistryKeyCode(name.c_str(), static_cast<uint32_t>(keys.*Slots[slot]));
    }
    Registry.padBinding[player] = Edit.pads[player];
  }
  if (!SavePadBindings()) plat::MessageBox("registry write error", "Orbtide");
}

// Both: the keys of each player's key set and the controller's own buttons.
void LoadPresets() {
  for (int32_t player = 0; player < 2; ++player) {
    int32_t set = GameConfig.keyBinding[player].keySet;
    // The set number is used as an index into KeySetPresets, so one out of range is replaced by
    // the player's default set.
    if (set < 0 || set >= KeySetCount) set = DefaultGameConfig.keyBinding[player].keySet;
    const KeyBinding& preset = KeySetPresets[set];
    for (int32_t slot = 0; slot < 5; ++slot) Edit.keys[player].*Slots[slot] = preset.*Slots[slot];
    Edit.pads[player] = PadBinding{};
  }
}

}  // namespace

bool KeyReservedForTheGame(int32_t key) {
  return std::find(std::begin(Reserved), std::end(Reserved), key) != std::end(Reserved);
}

bool RebindKey(KeyBinding (&keys)[2], int32_t player, int32_t slot, int32_t key) {
  // Valid codes are 1 to 255. Controller presses arrive through the same capture and are turned
  // away here too.
  if (player < 0 || player > 1 || slot < 0 || slot > 4 || KeyReservedForTheGame(key) || key <= 0 || key > 255 ||
      plat::IsPadKey(key))
    return false;
  // Saved before the loop, as the holder of the new key receives it. If player 1's fire is 90 and
  // player 2's left is 88, giving 88 to fire turns left into 90. Choosing the key a slot already
  // has changes nothing.
  const int32_t old = keys[player].*Slots[slot];
  for (KeyBinding& other : keys) {
    for (const auto member : Slots) {
      if (other.*member == key) other.*member = old;
    }
  }
  keys[player].*Slots[slot] = key;
  return true;
}

bool RebindPadButton(PadBinding (&pads)[2], int32_t player, int32_t slot, int32_t button) {
  if (player < 0 || player > 1 || slot < 0 || slot >= PadSlotCount || button <= 0 || button > plat::JoystickButtonCount)
    return false;
  // Only this player's bindings are searched, so both players may use the same button number. With
  // fire on 1 and pause on 4, giving 4 to fire moves pause to 1.
  PadBinding& pad = pads[player];
  const int32_t old = pad.*PadSlot(slot);
  for (int32_t other = 0; other < PadSlotCount; ++other) {
    if (pad.*PadSlot(other) == button) pad.*PadSlot(other) = old;
  }
  pad.*PadSlot(slot) = button;
  return true;
}

int32_t KeysDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id) {
  using plat::ui::DialogMessage;
  switch (message) {
    case DialogMessage::Init:
      // Filled afresh at each opening, so changes dropped by an earlier Cancel do not come back.
      Edit = Editing{
          {GameConfig.keyBinding[0], GameConfig.keyBinding[1]}, {Registry.padBinding[0], Registry.padBinding[1]}, 0};
      Settle(dialog);
      return 1;
    case DialogMessage::KeyCaptured:
      TakeKey(dialog, id);
      return 1;
    case DialogMessage::Command:
      if (IsKeyButton(id) || IsPadButton(id)) {
        // Another binding may still be waiting and showing "..."; this restores its label before
        // the wait moves to the new button.
        ShowKeys(dialog);
        Await(dialog, id);
      } else if (id == KeysPresets) {
        // Only the working copy takes the presets, so Cancel still undoes them.
        LoadPresets();
        ShowKeys(dialog);
      } else if (id == plat::ui::CommandOk) {
        ApplyKeys();
        dialog.End(plat::ui::CommandOk);
      } else if (id == plat::ui::CommandCancel) {
        dialog.End(plat::ui::CommandCancel);
      }
      return 1;
    default:
      return 0;
  }
}

void ShowKeysDialog() {
  if (const plat::ui::DialogTemplate* keys = LoadDialogResource(KeysDialog)) plat::ui::DialogBox(*keys, KeysDialogProc);
}
