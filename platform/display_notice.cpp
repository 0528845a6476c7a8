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

struct Notice {
  std::string text;
  uint32_t untilMs = 0;
  bool up = false;
};
Notice notice;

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

namespace detail {

// The clock is only read while a notice is up, so that runs without one
// read it exactly as before.
bool NoticeUp() {
  if (notice.up && static_cast<int32_t>(ClockMs() - notice.untilMs) >= 0) notice = Notice{};
  return notice.up;
}

void DrawNotice(Surface& display) {
  if (!notice.up || display.width <= 0) return;
  const int32_t scale = std::max(display.width / 320, 1);
  Surface strip(display.width / scale, StripHeight);
  DrawStrip(strip);
  const int32_t top = display.height - StripHeight * scale;
  for (int32_t y = 0; y < StripHeight * scale; ++y) {
    if (top + y < 0) continue;
    const uint16_t* from = strip.Row(y / scale);
    uint16_t* to = display.Row(top + y);
    for (int32_t x = 0; x < strip.width * scale; ++x) to[x] = from[x / scale];
  }
}

void ForgetNotice() { notice = Notice{}; }

}  // namespace detail
}  // namespace plat
