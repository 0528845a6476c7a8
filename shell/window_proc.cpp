/*
 * Turns each window message into words of ShellState and PlayerState, or hands it to the audio,
 * input, menu or exit code. The menu bar sees a message first, and one it consumes goes no
 * further. Typed characters go two ways: into a six-character window compared with the guide
 * codes, and into a ring that keeps the latest ones.
 */
#include "shell/window_proc.h"
#include "shell/menu_commands.h"

#include <cctype>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/ui/ui_menu_bar.h"
#include "rules/rules.h"
#include "shell/exit_game.h"
#include "state/command_codes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t KeyEscape = 27, KeyPause = 19;

// The two typed codes toggle the aiming guide of one player each.
struct TypedCodeEntry {
  const char* code;
  int32_t ShellStateRecord::*guideAlways;
  int player;
};
constexpr TypedCodeEntry TypedCodes[] = {
    {"lnsvt1", &ShellStateRecord::GuideAlwaysP1, 0},
    {"lnsvt2", &ShellStateRecord::GuideAlwaysP2, 1},
};

// The count is never reset, so the first six characters of a run only fill
// the buffer and can never complete a code.
void OnTypedCharacter(uint8_t character) {
  TypedCodeBuffer& typed = ShellState.TypedCode;
  if (typed.count < 6) {
    typed.characters[typed.count++] = static_cast<char>(character);
    for (int32_t i = 0; i < typed.count; ++i) {
      typed.characters[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(typed.characters[i])));
    }
    return;
  }
  // The full buffer slides by one: when it holds "xlnsvt", typing 1 drops the x and leaves
  // "lnsvt1", which matches.
  for (int i = 0; i < 5; ++i) typed.characters[i] = typed.characters[i + 1];
  typed.characters[5] = static_cast<char>(character);
  for (char& c : typed.characters) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const TypedCodeEntry& entry : TypedCodes) {
    bool match = true;
    for (int i = 0; i < 6; ++i) match = match && typed.characters[i] == entry.code[i];
    if (!match) continue;
    int32_t& guide = ShellState.*entry.guideAlways;
    // The switch flips on each match, and the side's GuideOn takes the new value too, so the two
    // agree straight away.
    guide = guide ? 0 : 1;
    PlayerState[entry.player].GuideOn = static_cast<int16_t>(guide);
  }
}

}  // namespace

int32_t WindowProc(const plat::Message& message) {
  // Cleared before the menu bar check, so a message the menu consumes does not keep an earlier
  // click's 1.
  ShellState.AnyInput = 0;
  // Clicks on the menu bar and the keys that enter it belong to the menu.
  if (plat::ui::HandleNonClientMessage(message)) return 0;
  switch (message.type) {
    case plat::MessageType::Activate:
      if (message.a != 0) AcquireCurrentDevice();
      break;
    case plat::MessageType::Close:
      ExitGame();
    case plat::MessageType::KeyUp:
      if (message.a == KeyEscape || message.a == KeyPause) {
        // A set flag swallows one release: it is cleared and Paused stays as it is, so the next
        // release of either key ends the pause.
        if (ShellState.IgnorePauseKeyUp) {
          ShellState.IgnorePauseKeyUp = 0;
        } else {
          ShellState.Paused = 0;
        }
        ShellState.MenuEvent = MenuEvent::None;
      }
      break;
    case plat::MessageType::Char:
      OnTypedCharacter(static_cast<uint8_t>(message.a & 0xFF));
      // The count runs on and its remainder picks the slot: count 33 writes slot 1. As 32 divides
      // the unsigned range, the slots stay in order even when the count wraps.
      ShellState.TypedRing[ShellState.TypedCount++ % ShellStateRecord::TypedRingSize] =
          static_cast<char>(message.a & 0xFF);
      break;
    case plat::MessageType::MenuCommand:
      OnMenuCommand(message.a);
      break;
    case plat::MessageType::LeftClick:
      // A click counts as player 1's fire.
      ShellState.AnyInput = 1;
      ShellState.MenuEvent = MenuEvent::Fire;
      PlayerState[0].Command = Command::Fire;
      ++ShellState.Clicks;
      ShellState.ClickX = message.a;
      ShellState.ClickY = message.b;
      break;
    case plat::MessageType::RightClick:
      ++ShellState.RightClicks;
      ShellState.RightClickX = message.a;
      ShellState.RightClickY = message.b;
      break;
    case plat::MessageType::Wheel:
      ShellState.WheelSteps += message.a;
      break;
    case plat::MessageType::MusicFinished:
      OnMusicNotify(message.a, message.b);
      break;
    case plat::MessageType::Quit:
      break;
  }
  return 0;
}
