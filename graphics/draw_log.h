// What was drawn on the work surface, for the harness's draw log: every text
// with the box its glyphs cover, every picture with where it went, and every
// box painted over whole (so that what no longer shows can be told).
#pragma once
#include <cstdint>
#include <string>

namespace gfx {

struct DrawnItem {
  bool isText = false;
  bool centred = false;                              // a picture placed by its centre (sprites, marks)
  int16_t picture = 0;                               // the picture; for a text, its first glyph's
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // the box, right and bottom exclusive
  std::string text;
  bool covers = false;  // the box was painted over whole (a clear, the scene restored)
};

using DrawObserver = void (*)(const DrawnItem& item);

// At most one observer; nullptr stops the reports.
void SetDrawObserver(DrawObserver observer);
// While hidden (UnseenDrawing) nothing is reported; the observer stays set.
void HideDrawReports(bool hidden);
bool DrawObserved();
void ReportDrawn(const DrawnItem& item);
// The box was painted over whole: nothing drawn there before still shows.
void ReportCovered(int32_t left, int32_t top, int32_t right, int32_t bottom);

// While a text is drawn its glyphs are part of the text, not pictures.
class TextGlyphs {
 public:
  TextGlyphs();
  ~TextGlyphs();
  TextGlyphs(const TextGlyphs&) = delete;
  TextGlyphs& operator=(const TextGlyphs&) = delete;
};
bool DrawingTextGlyphs();

}  // namespace gfx
