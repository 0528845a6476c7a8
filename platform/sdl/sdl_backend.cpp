// The real machine: an SDL window with integer scaling and black borders, the
// keyboard and mouse through SDL events (and a script, when one is given), a
// millisecond clock whose waits block on the event queue.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/backend_impl.h"
#include "platform/core/script_player.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_window_icon.h"
#include "platform/sdl/sdl_window_picture.h"
#include "platform/sdl/sdl_window_size.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// Drivers that show nothing to anyone: taken only when asked for by name
// (tests do), never as SDL's last resort on a machine without a display.
bool ShowsNothing(const char* driver) {
  return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

bool AskedFor(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && driver != nullptr && SDL_strstr(asked, driver) != nullptr;
}

bool IsEnter(SDL_Scancode s) { return s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER; }
bool IsAlt(SDL_Scancode s) { return s == SDL_SCANCODE_LALT || s == SDL_SCANCODE_RALT; }

// Keys that type a control character, as a character message would carry it;
// printable characters come from text input.
int32_t ControlCharacter(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

class SdlBackend final : public BackendImpl {
 public:
  explicit SdlBackend(std::vector<ScriptEvent> script) : startMs_(SDL_GetTicks64()), script_(std::move(script)) {}
  ~SdlBackend() override {
    CloseWindow();
    SDL_QuitSubSystem(kSubsystems);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  // Only a read: every wait blocks in WaitUntil (or on network mail).
  uint32_t ClockMs() override { return static_cast<uint32_t>(SDL_GetTicks64() - startMs_); }
  void WaitUntil(uint32_t until, bool wakeOnInput) override {
    const uint64_t now = SDL_GetTicks64() - startMs_;
    // A script line timed by the clock is input too.
    const uint64_t ms = wakeOnInput ? std::min<uint64_t>(until, script_.NextTickLineMs()) : until;
    if (now >= ms) return;
    const int timeout = static_cast<int>(ms - now);
    if (!wakeOnInput) {
      SDL_Delay(static_cast<Uint32>(timeout));
      return;
    }
    // What is already queued is taken first, so that the wait sleeps until
    // something new arrives.
    if (MessageWaiting()) return;
    SDL_WaitEventTimeout(nullptr, timeout);
  }
  void AdvanceClockTo(uint32_t) override {}

  // Under X, SDL gives the desktop the title in UTF-8 only through the C
  // library's character locale, which is plain ASCII unless set: for a title
  // beyond ASCII it is made UTF-8 for the call, then put back.
  void SetCaption(const std::string& caption) override {
    BackendImpl::SetCaption(caption);
    if (!window_) return;
    const bool ascii = std::all_of(caption.begin(), caption.end(), [](char c) { return (c & 0x80) == 0; });
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current ? current : "C";
    const bool utf8 = saved.find("UTF-8") != std::string::npos || saved.find("utf8") != std::string::npos;
    if (ascii || utf8 || !(std::setlocale(LC_CTYPE, "C.UTF-8") || std::setlocale(LC_CTYPE, "C.utf8"))) {
      SDL_SetWindowTitle(window_, caption.c_str());
      return;
    }
    SDL_SetWindowTitle(window_, caption.c_str());
    std::setlocale(LC_CTYPE, saved.c_str());
  }
  bool OpenWindow(int32_t width, int32_t height, const std::string& caption) override {
    CloseWindow();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_) picture_ = WindowPicture::Open(window_, width, height);
    if (!picture_) {
      std::fprintf(stderr, "cannot open the %dx%d window: %s\n", width, height, SDL_GetError());
      CloseWindow();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, width, height);
    SetWindowIcon(window_);
    width_ = width;
    height_ = height;
    // Black until the first frame.
    picture_->Show(Surface(width, height));
    return true;
  }

  void CloseWindow() override {
    picture_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  void Show(const Surface& surface) override {
    if (picture_) picture_->Show(surface);
  }

  void GatherEvents() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    script_.ApplyDue(ScriptFrames(), SDL_GetTicks64() - startMs_);
  }

  void FillKeyboard(uint8_t state[256]) override {
    std::fill(state, state + 256, uint8_t{0});
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
      if (!keys[scancode] || suppressed_[static_cast<size_t>(scancode)]) continue;
      const VirtualKeys vk = VirtualKeysFromScancode(scancode);
      if (vk.key) state[vk.key] = 0x80;
      if (vk.sideKey) state[vk.sideKey] = 0x80;
    }
    // A key that went down since the last look counts as held once: a tap
    // that began and ended while the game slept is not lost.
    for (size_t key = 0; key < pressed_.size(); ++key) state[key] |= pressed_[key];
    pressed_.fill(0);
    script_.AddKeys(state);
  }

  void PointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld) override {
    int wx = 0, wy = 0;
    const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
    leftHeld = (buttons & SDL_BUTTON_LMASK) != 0;
    int32_t dx = 0, dy = 0;
    if (picture_) picture_->FromWindow(wx, wy, dx, dy);
    x = Clamp(dx, width_);
    y = Clamp(dy, height_);
  }

  void ShowCursor(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  // SDL shows it without a window; a driver that shows nothing (tests) gets none.
  void ShowStandaloneMessage(const std::string& text, const std::string& caption) override {
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  }

 private:
  static int32_t Clamp(int32_t v, int32_t size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

  // The picture fits the size the window really has after the switch, and
  // the mode told on is the one reached: full screen that the window system
  // did not grant (no window manager) leaves the game in its window.
  void SetFullScreen(bool full) override {
    if (!window_) return;
    SwitchFullScreen(window_, full);
    if (picture_) picture_->Redraw();
  }

  bool DesktopSize(int32_t& width, int32_t& height) const override {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
  }

  bool FullScreen() const override {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }

  void ToggleFullScreen() {
    if (!window_) return;
    SetFullScreen(!FullScreen());
    ReportFullScreenSwitch(FullScreen());
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // Closing the last window sends both a window close and a quit.
        if (!closePosted_) PostMessage({MessageType::Close, 0, 0});
        closePosted_ = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_KEYUP:
        HandleKeyUp(event.key);
        break;
      case SDL_TEXTINPUT:
        for (const char* c = event.text.text; *c; ++c) {
          PostMessage({MessageType::Char, static_cast<unsigned char>(*c), 0});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A click on the borders counts at the nearest edge.
        if ((event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) && picture_) {
          int32_t x = 0, y = 0;
          picture_->FromEvent(event.button.x, event.button.y, x, y);
          const MessageType type =
              event.button.button == SDL_BUTTON_LEFT ? MessageType::LeftClick : MessageType::RightClick;
          PostMessage({type, DisplayToScreen(Clamp(x, width_)), DisplayToScreen(Clamp(y, height_))});
        }
        break;
      case SDL_MOUSEWHEEL: {
        const int32_t steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (steps != 0) PostMessage({MessageType::Wheel, steps, 0});
        break;
      }
      default:
        break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        PostMessage({MessageType::Close, 0, 0});
        closePosted_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        PostMessage({MessageType::Activate, 1, 0});
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        PostMessage({MessageType::Activate, 0, 0});
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (picture_) picture_->Redraw();
        break;
      default:
        break;
    }
  }

  // Alt+Enter and F11 switch full screen here and never reach the game, not
  // even as a held key.
  void HandleKeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode s = key.keysym.scancode;
    if (static_cast<size_t>(s) >= suppressed_.size()) return;
    if ((key.keysym.mod & KMOD_ALT) && !IsAlt(s)) altCombined_ = true;
    const bool toggle = s == SDL_SCANCODE_F11 || (IsEnter(s) && (key.keysym.mod & KMOD_ALT));
    if (toggle) {
      suppressed_[static_cast<size_t>(s)] = true;
      if (!key.repeat) ToggleFullScreen();
      return;
    }
    if (suppressed_[static_cast<size_t>(s)]) return;
    if (!key.repeat) {
      const VirtualKeys vk = VirtualKeysFromScancode(s);
      if (vk.key) pressed_[static_cast<size_t>(vk.key & 0xFF)] = 0x80;
      if (vk.sideKey) pressed_[static_cast<size_t>(vk.sideKey & 0xFF)] = 0x80;
    }
    if (const int32_t c = ControlCharacter(s)) PostMessage({MessageType::Char, c, 0});
  }

  void HandleKeyUp(const SDL_KeyboardEvent& key) {
    const auto s = static_cast<size_t>(key.keysym.scancode);
    if (s >= suppressed_.size()) return;
    if (suppressed_[s]) {
      suppressed_[s] = false;
      return;
    }
    if (const int32_t vk = VirtualKeysFromScancode(key.keysym.scancode).key) {
      const bool alt = IsAlt(key.keysym.scancode);
      PostMessage({MessageType::KeyUp, vk, alt && altCombined_ ? 1 : 0});
      if (alt) altCombined_ = false;
    }
  }

  uint64_t startMs_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPicture> picture_;
  int32_t width_ = 0, height_ = 0;
  bool closePosted_ = false;
  bool altCombined_ = false;  // a key went down while Alt was held
  std::array<bool, SDL_NUM_SCANCODES> suppressed_{};
  std::array<uint8_t, 256> pressed_{};  // virtual keys gone down since the last keyboard look
  ScriptPlayer script_;                 // scripted input on top of the real devices
};

}  // namespace

std::unique_ptr<BackendImpl> MakeSdl(std::vector<ScriptEvent> script) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    std::fprintf(stderr,
                 "Orbtide cannot open its window: SDL video did not start (%s).\n"
                 "Is a display available (DISPLAY or WAYLAND_DISPLAY)? Use --headless to run without one.\n",
                 SDL_GetError());
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ShowsNothing(driver) && !AskedFor(driver)) {
    std::fprintf(stderr,
                 "Orbtide cannot open its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY "
                 "leads to one, and SDL found only its %s driver, which shows nothing).\n"
                 "Use --headless to run without one.\n",
                 driver);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  return std::make_unique<SdlBackend>(std::move(script));
}

}  // namespace plat::detail
