// What each backend provides behind the public platform headers. Internal to
// platform/: the public functions forward to the backend chosen by Start.
//
// backend.cpp: the active backend.
// display.cpp, events.cpp: the display's and the message queue's shared parts.
// headless/headless_backend.cpp, sdl/sdl_backend.cpp: the two backends.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/script.h"
#include "platform/surface.h"

namespace plat::detail {

class BackendImpl {
 public:
  virtual ~BackendImpl() = default;
  virtual uint32_t ClockMs() = 0;
  // True when the clock moves only as it is read (headless, by default).
  virtual bool VirtualClock() const { return false; }
  virtual void AdvanceClockTo(uint32_t ms) = 0;
  // Blocks until the clock reaches ms, or (wakeOnInput) until input is waiting.
  virtual void WaitUntil(uint32_t ms, bool wakeOnInput) = 0;
  virtual bool OpenWindow(int32_t width, int32_t height, const std::string& caption) = 0;
  virtual void CloseWindow() = 0;
  // The window's title; headless it is only kept.
  virtual void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }
  // Puts a surface on the screen scaled to the display: the 320x240 work
  // surface of a frame, or a display-sized one (menus, boxes).
  virtual void Show(const Surface& surface) = 0;
  // Turns pending window events or due script lines into messages and state.
  virtual void GatherEvents() = 0;
  virtual void FillKeyboard(uint8_t state[256]) = 0;
  virtual void PointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld) = 0;
  virtual void ShowCursor(bool visible) = 0;
  // Desktop full screen or a window. Headless there is no window: the state
  // is only kept.
  virtual void SetFullScreen(bool full) { fullScreen_ = full; }
  virtual bool FullScreen() const { return fullScreen_; }
  virtual bool DesktopSize(int32_t& /*width*/, int32_t& /*height*/) const { return false; }
  // A message box of the desktop's own, for the times when the game's window
  // shows nothing (before the display is set up, after it is shut down).
  virtual void ShowStandaloneMessage(const std::string& /*text*/, const std::string& /*caption*/) {}
  // False once a headless script has nothing more to give.
  virtual bool InputLeft() { return true; }

 private:
  bool fullScreen_ = false;
  std::string caption_;
};

// Tells the game the player switched full screen (Alt+Enter, F11).
void ReportFullScreenSwitch(bool full);

// The backend in force; before Start (and after Stop) an inert headless one,
// so that code under test can use the platform without starting it.
BackendImpl& Active();

std::unique_ptr<BackendImpl> MakeHeadless(std::vector<ScriptEvent> script);
// Null when SDL cannot start (the reason is on standard error).
std::unique_ptr<BackendImpl> MakeSdl(std::vector<ScriptEvent> script);

// Empties the message queue (Stop).
void ClearMessages();

// Display state kept by display.cpp, reset by Stop.
void ResetDisplay();
// Conversions between the 320x240 screen and the display (640x480 or 320x240).
int32_t ScreenToDisplay(int32_t v);
int32_t DisplayToScreen(int32_t v);
// Redraws what is currently shown (after a resize or an expose).
const Surface& ShownDisplay();

}  // namespace plat::detail
