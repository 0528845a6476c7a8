#include "tools/pictures/art.h"

namespace pictures {

Canvas DrawPictureArt(int32_t n) {
  const PictureRange& r = RangeOf(n);
  switch (r.art) {
    case Art::MakerLogo: return DrawMakerLogo();
    case Art::Loading: return DrawLoadingScreen();
    case Art::SystemFont: return DrawSystemFontSheet();
    case Art::Font16: return DrawFont16Glyph(n - 33);
    case Art::Font8: return DrawFont8Glyph(n - 76);
    case Art::Countdown: return DrawCountdownDigit(n - 167);
    case Art::FontAlt8: return DrawAltFont8Glyph(n - 145);
    case Art::Gap: return Canvas(r.width, r.height, r.keyed ? KeyColour : 0x202020);
    case Art::Card: break;
  }
  return DrawCard(n, r);
}

}  // namespace pictures
