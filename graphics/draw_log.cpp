#include "graphics/draw_log.h"

namespace gfx {
namespace {
DrawObserver Observer = nullptr;
int32_t GlyphDepth = 0;
bool Hidden = false;
}  // namespace

void SetDrawObserver(DrawObserver observer) { Observer = observer; }
void HideDrawReports(bool hidden) { Hidden = hidden; }
bool DrawObserved() { return Observer != nullptr && !Hidden; }
void ReportDrawn(const DrawnItem& item) {
  if (DrawObserved()) Observer(item);
}

TextGlyphs::TextGlyphs() { ++GlyphDepth; }
TextGlyphs::~TextGlyphs() { --GlyphDepth; }
bool DrawingTextGlyphs() { return GlyphDepth > 0; }

}  // namespace gfx
