/*
 * Holds one observer callback and a count of live TextGlyphs objects; picture drawing consults
 * both, so glyphs drawn inside a text go unreported.
 */
#include "graphics/draw_log.h"

namespace gfx {
namespace {
DrawObserver Observer = nullptr;
int32_t GlyphDepth = 0;
}  // namespace

void SetDrawObserver(DrawObserver observer) { Observer = observer; }
bool DrawObserved() { return Observer != nullptr; }
void ReportDrawn(const DrawnItem& item) {
  if (Observer != nullptr) Observer(item);
}

TextGlyphs::TextGlyphs() { ++GlyphDepth; }
TextGlyphs::~TextGlyphs() { --GlyphDepth; }
bool DrawingTextGlyphs() { return GlyphDepth > 0; }

}  // namespace gfx
