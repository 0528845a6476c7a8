// A notice on one line along the bottom of the display (a controller plugged
// in or pulled out), over whatever is shown, for a while. It is drawn on the
// picture the player sees, never on the game's own frame: a notice changes
// no frame the game draws, hashes or records.
#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/core/display_notice.h"
#include "platform/display.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_font.h"

namespace plat {
namespace {

// The strip at the 320x240 scale; a 640x480 display shows it doubled, so
// it reads at the size of the game's own texts.
constexpr int32_t StripHeight = 13;
constexpr Rect WholeScreen{0, 0, 320, 240};

struct Notice {
  std::string text;
  uint32_t untilMs = 0;
  bool up = false;
};
Notice notice;

// The part of the screen the next frame asked for, that of the frame shown,
// and where the notice stands on that frame (empty: nowhere).
Rect asked = WholeScreen;
Rect framePart = WholeScreen;
Rect drawnAt;

void DrawStrip(Surface& strip) {
  const ui::Palette& colours = ui::Colours();
  FillRect(strip, Rect{0, 0, strip.width, strip.height}, colours.caption);
  const int32_t x = std::max((strip.width - ui::TextWidth(notice.text)) / 2, 0);
  ui::DrawUiText(strip, x, (strip.height - ui::FontCellHeight) / 2 + 1, notice.text, colours.captionText);
}

}  // namespace

void ShowNotice(const std::string& text, uint32_t forMs) {
  notice.text = text;
  notice.untilMs = ClockMs() + forMs;
  notice.up = true;
}

void PlaceNoticeIn(const Rect& part) {
  // A part too small to hold the strip, or reaching past the screen, is the
  // whole bottom.
  const bool fits = part.left >= 0 && part.right <= WholeScreen.right && part.Width() > 0 &&
                    part.bottom <= WholeScreen.bottom && part.Height() >= StripHeight;
  asked = fits ? part : WholeScreen;
}

bool NoticeShown(Rect& where) {
  where = drawnAt;
  return drawnAt.Width() > 0;
}

namespace detail {

// The clock is only read while a notice is up, so that runs without one
// read it exactly as before.
bool NoticeUp() {
  if (notice.up && static_cast<int32_t>(ClockMs() - notice.untilMs) >= 0) notice = Notice{};
  return notice.up;
}

void NoticeForFrame() {
  framePart = asked;
  asked = WholeScreen;
  drawnAt = Rect{};
}

void DrawNotice(Surface& display) {
  if (!notice.up || display.width <= 0) return;
  const int32_t scale = std::max(display.width / 320, 1);
  Surface strip(framePart.Width(), StripHeight);
  DrawStrip(strip);
  const int32_t left = framePart.left * scale;
  const int32_t top = display.height - (WholeScreen.bottom - framePart.bottom + StripHeight) * scale;
  for (int32_t y = 0; y < StripHeight * scale; ++y) {
    if (top + y < 0 || top + y >= display.height) continue;
    const uint16_t* from = strip.Row(y / scale);
    uint16_t* to = display.Row(top + y);
    for (int32_t x = 0; x < strip.width * scale && left + x < display.width; ++x) to[left + x] = from[x / scale];
  }
  drawnAt = Rect{framePart.left, framePart.bottom - StripHeight, framePart.right, framePart.bottom};
}

void ForgetNotice() {
  notice = Notice{};
  asked = framePart = WholeScreen;
  drawnAt = Rect{};
}

}  // namespace detail
}  // namespace plat
