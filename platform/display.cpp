// The display buffers both backends share: the last presented work surface,
// and what is on the screen now (that frame, or a menu or box drawn over it).
// The frame at the display's size is only made when someone asks for it (a
// shot, a menu over the frozen frame): the window scales the work surface on
// its renderer, and headless nobody looks.
#include "platform/display.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/backend_impl.h"
#include "platform/core/display_notice.h"
#include "platform/core/display_scale.h"

namespace plat {
namespace {

struct DisplayState {
  int32_t width = 0;
  int32_t height = 0;
  Surface work;       // the last presented frame, 320x240
  Surface presented;  // that frame at the display's size, when made
  bool presentedMade = false;
  Surface shown;             // a menu or box over the frame, when one is up
  bool shownIsFrame = true;  // nothing is over the frame
  uint32_t frames = 0;
  uint32_t framesInPause = 0;
};

DisplayState display;
void (*presentObserver)() = nullptr;
void (*fullScreenObserver)(bool) = nullptr;

bool IsDisplaySize(int32_t w, int32_t h) { return (w == 640 && h == 480) || (w == 320 && h == 240); }

const Surface& PresentedAtDisplaySize() {
  if (!display.presentedMade) {
    ScaleToFit(display.presented, display.work);
    display.presentedMade = true;
  }
  return display.presented;
}

const Surface& Shown() { return display.shownIsFrame ? PresentedAtDisplaySize() : display.shown; }

}  // namespace

namespace detail {

void ResetDisplay() {
  display = DisplayState{};
  ForgetNotice();
}

int32_t ScreenToDisplay(int32_t v) { return display.width > 0 ? v * display.width / 320 : v; }
int32_t DisplayToScreen(int32_t v) { return display.width > 0 ? v * 320 / display.width : v; }

const Surface& ShownDisplay() { return Shown(); }

void ReportFullScreenSwitch(bool full) {
  if (fullScreenObserver) fullScreenObserver(full);
}

}  // namespace detail

bool OpenDisplay(int32_t displayWidth, int32_t displayHeight, const std::string& caption) {
  if (!IsDisplaySize(displayWidth, displayHeight)) {
    std::fprintf(stderr, "display size %dx%d is not 640x480 or 320x240\n", displayWidth, displayHeight);
    return false;
  }
  if (!detail::Active().OpenWindow(displayWidth, displayHeight, caption)) return false;
  detail::Active().SetCaption(caption);
  display.width = displayWidth;
  display.height = displayHeight;
  display.presented = Surface(displayWidth, displayHeight);
  display.presentedMade = false;
  display.shown = Surface(displayWidth, displayHeight);
  display.shownIsFrame = true;
  return true;
}

void CloseDisplay() {
  detail::Active().CloseWindow();
  const uint32_t frames = display.frames;
  const uint32_t framesInPause = display.framesInPause;
  display = DisplayState{};
  display.frames = frames;
  display.framesInPause = framesInPause;
}

int32_t DisplayWidth() { return display.width; }
int32_t DisplayHeight() { return display.height; }

void Present(const Surface& work) {
  if (display.width > 0) {
    display.work.width = work.width;
    display.work.height = work.height;
    display.work.pixels = work.pixels;
    display.presentedMade = false;
    display.shownIsFrame = true;
    detail::NoticeForFrame();
    if (detail::NoticeUp()) {
      display.shown = PresentedAtDisplaySize();
      detail::DrawNotice(display.shown);
      display.shownIsFrame = false;
      detail::Active().Show(display.shown);
    } else {
      detail::Active().Show(display.work);
    }
  }
  ++display.frames;
  if (presentObserver) presentObserver();
}

void SetWindowCaption(const std::string& caption) { detail::Active().SetCaption(caption); }
std::string WindowCaption() { return detail::Active().Caption(); }

uint32_t PresentedFrames() { return display.frames; }
void CountPresentedFramesFrom(uint32_t n) { display.frames = n; }
void SetFramesInPause(uint32_t frames) { display.framesInPause = frames; }
uint32_t ScriptFrames() { return display.frames + display.framesInPause; }
void SetPresentObserver(void (*observer)()) { presentObserver = observer; }

void GetPresentedDisplay(Surface& out) { out = PresentedAtDisplaySize(); }

void PresentDisplaySurface(const Surface& displaySized) {
  if (display.width <= 0) return;
  std::fill(display.shown.pixels.begin(), display.shown.pixels.end(), uint16_t{0});
  const Rect whole{0, 0, displaySized.width, displaySized.height};
  Blit(display.shown, whole, displaySized, whole, false);
  if (detail::NoticeUp()) detail::DrawNotice(display.shown);
  display.shownIsFrame = false;
  detail::Active().Show(display.shown);
}

void CaptureDisplay(std::vector<uint8_t>& rgb, int32_t& width, int32_t& height) {
  const Surface& shown = Shown();
  width = shown.width;
  height = shown.height;
  rgb.resize(shown.pixels.size() * 3);
  for (size_t i = 0; i < shown.pixels.size(); ++i)
    Expand565(shown.pixels[i], rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
}

void ShowCursor(bool visible) { detail::Active().ShowCursor(visible); }

bool DisplayFullScreen() { return detail::Active().FullScreen(); }
bool DesktopSize(int32_t& width, int32_t& height) { return detail::Active().DesktopSize(width, height); }
void SetDisplayFullScreen(bool full) { detail::Active().SetFullScreen(full); }
void SetFullScreenObserver(void (*observer)(bool full)) { fullScreenObserver = observer; }

}  // namespace plat
