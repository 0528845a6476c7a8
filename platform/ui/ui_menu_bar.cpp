#include "platform/ui/ui_menu_bar.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/joystick.h"

#include "platform/display.h"
#include "platform/ui/ui_modal.h"

namespace plat::ui {
namespace {

constexpr int32_t KeyAlt = 18, KeyF10 = 121, KeyEnter = 13, KeyEscape = 27, KeyPause = 19;
constexpr int32_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

struct MenuBarState {
  std::unique_ptr<Menu> menu;
  int32_t resumeCommand = 0;      // what leaving the bar by controller asks for
  std::vector<int32_t> padPath;   // where the controller last was in the menu
  uint8_t padKeys[256] = {};      // the controllers' keys at the last look outside the menu
  uint32_t loopsEndedAtLook = 0;  // ModalLoopsEnded() then
  const Surface* backdrop = nullptr;
  bool tracking = false;
  bool trackingEnded = false;   // a command was chosen from outside the loop
  bool altCombination = false;  // a key went up while Alt was held
};

MenuBarState& State() {
  static MenuBarState state;
  return state;
}

bool AltHeld() {
  uint8_t keys[256];
  GetKeyboardState(keys);
  return (keys[KeyAlt] & 0x80) != 0;
}

void ShowWithTracker(const MenuTracker& tracker) {
  Surface screen;
  ComposeScreen(screen);
  tracker.Draw(screen);
  PresentDisplaySurface(screen);
}

// A controller steps through the menu as the arrows and Enter do; B steps
// back a level and, at the bar, leaves the menu and the pause, as Start does
// from anywhere in it.
MenuTracker::Result PadKey(MenuTracker& tracker, int32_t key, bool& resume) {
  switch (key) {
    case PadKeyUp:
      return tracker.Key(KeyUp);
    case PadKeyDown:
      return tracker.Key(KeyDown);
    case PadKeyLeft:
      return tracker.Key(KeyLeft);
    case PadKeyRight:
      return tracker.Key(KeyRight);
    case PadKeyA:
      return tracker.Key(KeyEnter);
    case PadKeyB:
      if (!tracker.Open().empty()) return tracker.Key(KeyEscape);
      resume = true;
      return MenuTracker::Result::Cancelled;
    case PadKeyStart:
      resume = true;
      return MenuTracker::Result::Cancelled;
    default:
      return MenuTracker::Result::Continue;
  }
}

// The modal menu loop: runs until a choice, a cancel or a window close.
void TrackMenu(MenuTracker& tracker) {
  MenuBarState& state = State();
  state.tracking = true;
  state.trackingEnded = false;
  {
    ModalPump pump;
    MenuTracker::Result result = MenuTracker::Result::Continue;
    bool resume = false, byPad = false;
    ShowWithTracker(tracker);
    while (result == MenuTracker::Result::Continue && !state.trackingEnded) {
      const UiEvent event = pump.Next();
      switch (event.kind) {
        case UiEvent::Kind::KeyDown:
          // The pause keys leave the whole menu at once, and their release
          // goes on to the window: one press resumes, however deep the menu was.
          if (event.key == KeyEscape || event.key == KeyPause) {
            pump.PassReleaseOn(event.key);
            result = MenuTracker::Result::Cancelled;
            break;
          }
          if (IsPadKey(event.key)) {
            byPad = true;
            result = PadKey(tracker, event.key, resume);
            break;
          }
          result = tracker.Key(event.key);
          break;
        case UiEvent::Kind::Char:
          if (event.key > 32) result = tracker.Char(static_cast<char>(event.key));
          break;
        case UiEvent::Kind::Click:
          result = tracker.Click(event.x, event.y);
          break;
        case UiEvent::Kind::Move:
          tracker.Move(event.x, event.y);
          break;
        case UiEvent::Kind::Close:
          result = MenuTracker::Result::Cancelled;
          break;
      }
      if (result == MenuTracker::Result::Continue && !state.trackingEnded) ShowWithTracker(tracker);
    }
    state.tracking = false;
    // A controller that chose comes back to the same place next time.
    if (byPad) state.padPath = result == MenuTracker::Result::Chosen ? tracker.Path() : std::vector<int32_t>{};
    if (result == MenuTracker::Result::Chosen) PostMessage({MessageType::MenuCommand, tracker.ChosenCommand()});
    if (resume && state.resumeCommand != 0) PostMessage({MessageType::MenuCommand, state.resumeCommand});
  }
  if (state.menu) DrawMenuBar();
}

void TrackFromKeyboard(char accelerator) {
  MenuBarState& state = State();
  MenuTracker tracker(*state.menu, DisplayWidth(), DisplayHeight());
  tracker.EnterByKeyboard();
  if (accelerator != 0 && tracker.Char(accelerator) != MenuTracker::Result::Continue) {
    PostMessage({MessageType::MenuCommand, tracker.ChosenCommand()});
    return;
  }
  TrackMenu(tracker);
}

}  // namespace

void AttachMenu(Menu menu, int32_t resumeCommand) {
  MenuBarState& state = State();
  state.menu = std::make_unique<Menu>(std::move(menu));
  state.resumeCommand = resumeCommand;
  // What is held as the menu comes presses nothing in it.
  GetKeysWithPads(state.padKeys);
  state.loopsEndedAtLook = ModalLoopsEnded();
}
void DetachMenu() {
  State().menu.reset();
  State().padPath.clear();
}

void TrackMenuByPad() {
  MenuBarState& state = State();
  if (!state.menu || state.tracking) return;
  MenuTracker tracker(*state.menu, DisplayWidth(), DisplayHeight());
  tracker.EnterByKeyboard();
  if (!tracker.Restore(state.padPath)) tracker.Key(KeyDown);
  TrackMenu(tracker);
  // A button still held from the menu is no new press.
  GetKeysWithPads(state.padKeys);
  state.loopsEndedAtLook = ModalLoopsEnded();
}

void LookAtPadsForMenu() {
  MenuBarState& state = State();
  if (!state.menu || state.tracking) return;
  uint8_t now[256];
  GetKeysWithPads(now);
  // A box or menu since the last look took the presses made meanwhile.
  const bool fresh = state.loopsEndedAtLook == ModalLoopsEnded();
  state.loopsEndedAtLook = ModalLoopsEnded();
  const auto pressed = [&](int32_t key) { return fresh && (now[key] & 0x80) && !(state.padKeys[key] & 0x80); };
  const bool enter =
      pressed(PadKeyA) || pressed(PadKeyUp) || pressed(PadKeyDown) || pressed(PadKeyLeft) || pressed(PadKeyRight);
  const bool resume = pressed(PadKeyB);
  std::copy(std::begin(now), std::end(now), std::begin(state.padKeys));
  if (resume && state.resumeCommand != 0) {
    PostMessage({MessageType::MenuCommand, state.resumeCommand});
  } else if (enter) {
    TrackMenuByPad();
  }
}
Menu* AttachedMenu() { return State().menu.get(); }

bool CheckMenuItem(int32_t command, bool checked) {
  MenuItem* item = State().menu ? FindMenuItem(*State().menu, command) : nullptr;
  if (item == nullptr) return false;
  item->checked = checked;
  return true;
}

bool SetMenuItemText(int32_t command, const std::string& text) {
  MenuItem* item = State().menu ? FindMenuItem(*State().menu, command) : nullptr;
  if (item == nullptr || text.empty()) return false;
  item->text = text;
  return true;
}

bool EnableMenuItem(int32_t command, bool enabled) {
  MenuItem* item = State().menu ? FindMenuItem(*State().menu, command) : nullptr;
  if (item == nullptr) return false;
  item->grayed = !enabled;
  return true;
}

void SetBackdrop(const Surface* backdrop) { State().backdrop = backdrop; }

void ComposeScreen(Surface& out) {
  if (State().backdrop != nullptr) {
    out = *State().backdrop;
  } else {
    GetPresentedDisplay(out);
  }
  out.clip = Rect{0, 0, out.width, out.height};
  if (State().menu) DrawMenuBarTitles(out, *State().menu, -1);
}

void DrawMenuBar() {
  Surface screen;
  ComposeScreen(screen);
  PresentDisplaySurface(screen);
}

bool ChooseMenuCommand(int32_t command) {
  MenuBarState& state = State();
  if (state.menu) {
    const MenuItem* item = FindMenuItem(*state.menu, command);
    if (item == nullptr || item->grayed) return false;
    if (state.tracking) state.trackingEnded = true;
  }
  PostMessage({MessageType::MenuCommand, command});
  return true;
}

bool HandleNonClientMessage(const Message& message) {
  if (SwallowKeyRelease(message)) return true;
  MenuBarState& state = State();
  if (!state.menu || state.tracking) return false;
  if (message.type == MessageType::LeftClick) {
    int32_t x = 0, y = 0;
    ClickOnDisplay(message, x, y);
    if (y >= MenuBarHeight) return false;
    MenuTracker tracker(*state.menu, DisplayWidth(), DisplayHeight());
    if (tracker.Click(x, y) == MenuTracker::Result::Chosen) {
      PostMessage({MessageType::MenuCommand, tracker.ChosenCommand()});
    } else if (!tracker.Open().empty()) {
      TrackMenu(tracker);
    }
    return true;
  }
  if (message.type != MessageType::KeyUp) return false;
  const int32_t key = message.a;
  // Whether Alt went with another key only matters while Alt is down; its
  // release may have gone to a modal loop.
  if (key != KeyAlt && !AltHeld()) state.altCombination = false;
  if (key == KeyAlt) {
    // b: the backend saw another key go down while Alt was held (Alt+Enter
    // switching full screen, whose Enter may still be down or never reach us).
    const bool combination = state.altCombination || message.b != 0;
    state.altCombination = false;
    if (!combination) TrackFromKeyboard(0);
    return !combination;
  }
  if (key == KeyF10) {
    TrackFromKeyboard(0);
    return true;
  }
  if (!AltHeld()) return false;
  state.altCombination = true;
  if (key == KeyEnter) return false;
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (letter) TrackFromKeyboard(static_cast<char>(std::tolower(key)));
  return letter;
}

}  // namespace plat::ui
