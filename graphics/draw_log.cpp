/*
 * Hands reports of what was drawn to a single observer held here, and counts the open text scopes
 * so that picture drawing can leave glyphs out.
 */
#include "graphics/draw_log.h"

namespace gfx {
namespace {
DrawObserver Observer = nullptr;
// A count rather than a flag, so that an inner scope's end does not end the outer one.
int32_t GlyphDepth = 0;
bool Hidden = false;
}  // namespace

void SetDrawObserver(DrawObserver observer) { Observer = observer; }
void HideDrawReports(bool hidden) { Hidden = hidden; }
bool DrawObserved() { return Observer != nullptr && !Hidden; }
void ReportDrawn(const DrawnItem& item) {
  if (DrawObserved()) Observer(item);
}

void ReportCovered(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (Observer == nullptr) return;
  DrawnItem item;
  item.covers = true;
  item.left = left;
  item.top = top;
  item.right = right;
  item.bottom = bottom;
  Observer(item);
}

TextGlyphs::TextGlyphs() { ++GlyphDepth; }
TextGlyphs::~TextGlyphs() { --GlyphDepth; }
bool DrawingTextGlyphs() { return GlyphDepth > 0; }

}  // namespace gfx
