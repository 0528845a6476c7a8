// Shared by the toolkit tests: a plain backdrop, frames as text for golden
// comparisons, and PNGs of what was drawn when TIDEPOP_UI_PNG_DIR is set.
#pragma once
#include <cstdint>
#include <string>
#include "platform/surface.h"

namespace uitest {

constexpr uint32_t BackdropColour = 0x00402010;  // a dark sea blue, unlike every toolkit colour

plat::Surface Backdrop(int32_t width, int32_t height);
// The pixels of rect, one character per pixel by the toolkit's palette
// ('?' for a colour outside it), one line per row.
std::string FrameAsText(const plat::Surface& surface, const plat::Rect& rect);
// The smallest rectangle holding every pixel that differs from the backdrop.
plat::Rect DrawnArea(const plat::Surface& surface);
void WritePngIfAsked(const plat::Surface& surface, const std::string& name);
// Compares text with the golden file tests/data/ui/<name>; with
// TIDEPOP_UPDATE_GOLDEN set, rewrites the file instead.
void ExpectMatchesGolden(const std::string& text, const std::string& name);

}  // namespace uitest

namespace uitest {
// An empty home folder for this test: the option file and the settings of one
// test never meet another's.
std::string FreshHome();
}  // namespace uitest
