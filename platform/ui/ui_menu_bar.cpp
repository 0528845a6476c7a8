#include "platform/ui/ui_menu_bar.h"

#include <cctype>
#include <memory>
#include <utility>

#include "platform/display.h"
#include "platform/ui/ui_modal.h"

namespace plat::ui {
namespace {

constexpr int32_t KeyAlt = 18, KeyF10 = 121, KeyEnter = 13, KeyEscape = 27, KeyPause = 19;

struct MenuBarState {
  std::unique_ptr<Menu> menu;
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

// The modal menu loop: runs until a choice, a cancel or a window close.
void TrackMenu(MenuTracker& tracker) {
  MenuBarState& state = State();
  state.tracking = true;
  state.trackingEnded = false;
  {
    ModalPump pump;
    MenuTracker::Result result = MenuTracker::Result::Continue;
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
    if (result == MenuTracker::Result::Chosen) PostMessage({MessageType::MenuCommand, tracker.ChosenCommand()});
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

void AttachMenu(Menu menu) { State().menu = std::make_unique<Menu>(std::move(menu)); }
void DetachMenu() { State().menu.reset(); }
Menu* AttachedMenu() { return State().menu.get(); }

bool CheckMenuItem(int32_t command, bool checked) {
  MenuItem* item = State().menu ? FindMenuItem(*State().menu, command) : nullptr;
  if (item == nullptr) return false;
  item->checked = checked;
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
