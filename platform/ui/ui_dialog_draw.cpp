// How a dialog and its controls look.
#include <algorithm>
#include <string_view>

#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_font.h"

namespace plat::ui {
namespace {

constexpr int32_t TextLineHeight = 11;

// When no '\n' is left, find gives npos and min turns it into the text's end, so the next start
// lies past the end and the loop stops. For "ab\ncd" the pieces are 0 to 2 and 3 to 5, then start
// is 6. An empty line still moves y down.
void DrawTextLines(Surface& surface, int32_t x, int32_t y, std::string_view text, uint16_t colour) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    DrawUiText(surface, x, y, text.substr(start, end - start), colour);
    y += TextLineHeight;
    start = end + 1;
  }
}

// A dotted rectangle one pixel inside r: the keyboard focus.
void DrawFocusRect(Surface& surface, const Rect& r, uint16_t colour) {
  for (int32_t x = r.left; x < r.right; x += 2) {
    FillRect(surface, Rect{x, r.top, x + 1, r.top + 1}, colour);
    FillRect(surface, Rect{x, r.bottom - 1, x + 1, r.bottom}, colour);
  }
  for (int32_t y = r.top; y < r.bottom; y += 2) {
    FillRect(surface, Rect{r.left, y, r.left + 1, y + 1}, colour);
    FillRect(surface, Rect{r.right - 1, y, r.right, y + 1}, colour);
  }
}

// The sunken white field of a list or an edit box; drawing is clipped to
// the area inside its bevel, which is returned.
Rect BeginSunkenField(Surface& surface, const Rect& r, const Palette& c) {
  FillRect(surface, r, c.window);
  DrawBevel(surface, r, false);
  const Rect inside{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  // The clip is replaced, not narrowed, and stays in force after the return, so the caller must
  // save the old one first and put it back once the contents are drawn.
  surface.clip = inside;
  return inside;
}

}  // namespace

void Dialog::DrawControl(Surface& surface, const Control& control, bool focused) const {
  const Palette& c = Colours();
  const Rect r = OnDisplay(control.form.rect);
  switch (control.form.kind) {
    case ControlKind::Text:
      DrawTextLines(surface, r.left, r.top, control.form.text, control.enabled ? c.text : c.grayText);
      break;
    case ControlKind::Icon:
      DrawProgramIcon(surface, r);
      break;
    case ControlKind::List: {
      const Rect savedClip = surface.clip;
      const Rect inside = BeginSunkenField(surface, r, c);
      const int32_t first = FirstVisibleRow(control);
      for (int32_t row = first; row < static_cast<int32_t>(control.items.size()); ++row) {
        const int32_t top = inside.top + (row - first) * ListRowHeight;
        // Only the row's top is tested, so a last row that fits in part is still drawn and cut by
        // the clip: in a field 30 pixels high the rows at 0, 12 and 24 appear, and 36 ends the
        // loop.
        if (top >= inside.bottom) break;
        const bool selected = row == control.selection;
        const Rect line{inside.left, top, inside.right, top + ListRowHeight};
        // Without the focus the selected row keeps a face-coloured bar and normal text, so the
        // selection can still be seen.
        if (selected) FillRect(surface, line, focused ? c.highlight : c.face);
        DrawUiText(surface, inside.left + 2, top + 2, control.items[static_cast<size_t>(row)],
                   selected && focused ? c.highlightText : c.text);
      }
      surface.clip = savedClip;
      break;
    }
    case ControlKind::Edit: {
      const Rect savedClip = surface.clip;
      const Rect inside = BeginSunkenField(surface, r, c);
      // A text wider than the field shows its end, where the caret is.
      const int32_t width = TextWidth(control.form.text);
      // With the inside from 10 to 110, a text 60 wide starts at min(12, 46) = 12. One 120 wide
      // starts at -14 and ends at 106, which leaves room for the caret at 107; the clip hides its
      // beginning.
      const int32_t x = std::min(inside.left + 2, inside.right - 4 - width);
      const int32_t y = inside.top + (inside.Height() - FontCapHeight) / 2;
      DrawUiText(surface, x, y, control.form.text, control.enabled ? c.text : c.grayText);
      if (focused) FillRect(surface, Rect{x + width + 1, y - 1, x + width + 2, y + FontCapHeight + 1}, c.text);
      surface.clip = savedClip;
      break;
    }
    case ControlKind::Button: {
      FillRect(surface, r, c.face);
      Rect bevel = r;
      if (control.form.isDefault) {
        FillRect(surface, Rect{r.left, r.top, r.right, r.top + 1}, c.dark);
        FillRect(surface, Rect{r.left, r.bottom - 1, r.right, r.bottom}, c.dark);
        FillRect(surface, Rect{r.left, r.top, r.left + 1, r.bottom}, c.dark);
        FillRect(surface, Rect{r.right - 1, r.top, r.right, r.bottom}, c.dark);
        // The bevel moves in by one pixel, or it would paint over the dark frame that marks the
        // default button.
        bevel = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
      }
      DrawBevel(surface, bevel, true);
      // LabelWidth leaves out the '&' marker, which is not drawn; TextWidth would count it and
      // push the label off centre.
      const int32_t x = r.left + (r.Width() - LabelWidth(control.form.text)) / 2;
      const int32_t y = r.top + (r.Height() - FontCapHeight) / 2;
      if (control.enabled) {
        DrawLabel(surface, x, y, control.form.text, c.text);
      } else {
        DrawGrayedLabel(surface, x, y, control.form.text);
      }
      if (focused) {
        DrawFocusRect(surface, Rect{bevel.left + 3, y - 2, bevel.right - 3, y + FontCapHeight + 2}, c.text);
      }
      break;
    }
  }
}

// The frame's face wipes the area first, then the controls are drawn in template order, so a later
// one covers an earlier one where they overlap. A focus_ of -1 matches no index, and no control is
// drawn as focused.
void Dialog::Draw(Surface& surface) const {
  const Palette& c = Colours();
  FillRect(surface, frame_, c.face);
  DrawBevel(surface, frame_, true);
  const Rect caption{frame_.left + DialogBorder, frame_.top + DialogBorder, frame_.right - DialogBorder,
                     frame_.top + DialogBorder + CaptionHeight - 1};
  FillRect(surface, caption, c.caption);
  DrawUiText(surface, caption.left + 4, caption.top + (caption.Height() - FontCapHeight) / 2, caption_, c.captionText);
  for (size_t i = 0; i < controls_.size(); ++i) DrawControl(surface, controls_[i], static_cast<int32_t>(i) == focus_);
}

void DrawProgramIcon(Surface& surface, const Rect& rect) {
  // A bubble caught in the tide: a sea-green sphere with a bright crest.
  const int32_t size = rect.Width() >= 32 && rect.Height() >= 32 ? 32 : 16;
  // Distances are measured in half pixels from the centre, which lies between pixels because size
  // is even; hence the factor 4 on the squared radius. At size 32 the radius is 15 pixels and
  // radius2 is 900.
  const int32_t radius2 = (size / 2 - 1) * (size / 2 - 1) * 4;
  const uint16_t rim = ColorTo565(0x00402000), body = ColorTo565(0x00B09020), deep = ColorTo565(0x00804010);
  const uint16_t shine = ColorTo565(0x00FFFFF0), wave = ColorTo565(0x00F0E0A0);
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const int32_t dx = 2 * x + 1 - size, dy = 2 * y + 1 - size;
      const int32_t d2 = dx * dx + dy * dy;
      if (d2 > radius2) continue;
      // The rim is the outermost band: at size 32 it holds squared distances above 900 - 128 =
      // 772, up to 900.
      uint16_t pixel = d2 > radius2 - 4 * size ? rim : (dy > 0 ? deep : body);
      // The bright spot is centred up and to the left by a third of the size in half pixels, 10 at
      // size 32, or 5 pixels each way.
      const int32_t sx = dx + size / 3, sy = dy + size / 3;
      if (sx * sx + sy * sy < size * size / 9) pixel = shine;
      // The wave's top edge sinks with the square of the distance from the middle: at size 32 and
      // dx 21 it is 441 / 128 = 3 half pixels lower. The test below keeps the wave off the rim.
      const int32_t crest = dy - (dx * dx) / (4 * size);
      if (d2 <= radius2 - 4 * size && crest >= 0 && crest < size / 8 + 1) pixel = wave;
      FillRect(surface, Rect{rect.left + x, rect.top + y, rect.left + x + 1, rect.top + y + 1}, pixel);
    }
  }
}

}  // namespace plat::ui
