// Drawing each picture of the pack.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"
#include "tools/pictures/picture_table.h"

namespace pictures {

// Picture n at its table size, keyed pictures on the key colour.
Canvas DrawPictureArt(int32_t n);

Canvas DrawMakerLogo();
Canvas DrawLoadingScreen();
Canvas DrawSystemFontSheet();
Canvas DrawFont16Glyph(int32_t code);
Canvas DrawFont8Glyph(int32_t code);
Canvas DrawCountdownDigit(int32_t digit);
Canvas DrawAltFont8Glyph(int32_t code);
Canvas DrawCard(int32_t n, const PictureRange& range);
// The 64x64 icon for desktop menus; the key colour is see-through.
Canvas DrawIcon();

}  // namespace pictures
