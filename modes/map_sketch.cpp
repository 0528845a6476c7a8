/*
 * Turns a map image into a grid of kinds that can be edited, and the grid back into the image's
 * bubble list. SketchOfImage or NewSketch starts a sketch, the functions that place, step, toggle
 * and force change it in place, and SketchImage lists its cells again, also for comparing two
 * sketches. Changing the layout leaves the cells alone; those outside stay until TrimToLayout
 * empties them. SketchHistory stores whole sketches, so it must be given the state from before
 * each change.
 */
#include "modes/map_sketch.h"

#include <cstring>

#include "resources/map_source.h"

namespace {
constexpr int16_t LastKind = 21;

// The field frames drawn over a map's background, by layout; two-field
// maps have the frame of both fields.
constexpr int16_t PuzzleFrames[3] = {259, 260, 261};
constexpr int16_t TwoFieldFrame = 1659;

int16_t FrameOfLayout(const std::string& folder, int16_t layout) {
  if (TwoFieldFolder(folder)) return TwoFieldFrame;
  // A header read from an image may hold a layout outside 0..2; it gets the first frame instead of
  // reading past the table.
  return layout >= 0 && layout <= 2 ? PuzzleFrames[layout] : PuzzleFrames[0];
}

// Compares the encoded bytes, so two records are the same when they would make the same map file,
// whatever padding they have in memory.
bool SameImage(const MapImageRecord& a, const MapImageRecord& b) {
  uint8_t x[MapFileSize], y[MapFileSize];
  EncodeMapImage(a, x);
  EncodeMapImage(b, y);
  return std::memcmp(x, y, sizeof x) == 0;
}
}  // namespace

bool MapSketch::operator==(const MapSketch& other) const {
  return folder == other.folder && number == other.number && SameImage(SketchImage(*this), SketchImage(other));
}

MapImageRecord SketchImage(const MapSketch& sketch) {
  MapImageRecord image = sketch.header;
  // Old entries are cleared first, so those after the last cell read as kind 0, which ends the
  // list for SketchOfImage.
  for (MapBubble& bubble : image.Bubbles) bubble = MapBubble{};
  int n = 0;
  for (int16_t row = 0; row < SketchRows; ++row) {
    for (int16_t column = 0; column < SketchColumns; ++column) {
      const int16_t kind = sketch.cells[column][row];
      if (kind == 0) continue;
      if (n == MapBubbleCount) return image;
      image.Bubbles[n++] = MapBubble{kind, column, row};
    }
  }
  return image;
}

MapSketch SketchOfImage(const std::string& folder, int32_t number, const MapImageRecord& image) {
  MapSketch sketch;
  sketch.folder = folder;
  sketch.number = number;
  sketch.header = image;
  for (MapBubble& bubble : sketch.header.Bubbles) bubble = MapBubble{};
  for (const MapBubble& bubble : image.Bubbles) {
    // Kind 0 ends the list, while an entry out of range is only skipped and the ones after it
    // still count. If two share a cell, the later one stays.
    if (bubble.Kind == 0) break;
    if (bubble.Kind < 0 || bubble.Kind > LastKind || bubble.Column < 0 || bubble.Column >= SketchColumns ||
        bubble.Row < 0 || bubble.Row >= SketchRows)
      continue;
    sketch.cells[bubble.Column][bubble.Row] = bubble.Kind;
  }
  return sketch;
}

MapSketch NewSketch(const std::string& folder, int32_t number) {
  MapSketch sketch;
  sketch.folder = folder;
  sketch.number = number;
  MapImageRecord& h = sketch.header;
  h.Layout = TwoFieldFolder(folder) ? 2 : 0;
  h.Background = folder == "COM" ? 236 : 247;
  h.Background2 = FrameOfLayout(folder, h.Layout);
  // The music of the folder's own maps: VS rounds play the mode's piece,
  // the computer's stages theirs.
  h.Music = folder == "VS" ? 2 : folder == "COM" ? 17 : 0;
  for (int k = 0; k < 4; ++k) h.AllowedColours[k] = 1;
  return sketch;
}

// Rows alternate between 17 and 16 columns in layout 0, and between 8 and 7 in the others.
int16_t SketchRowColumns(const MapSketch& sketch, int16_t row) {
  const int16_t wide = sketch.header.Layout == 0 ? 17 : 8;
  return static_cast<int16_t>(wide - row % 2);
}

bool InsideLayout(const MapSketch& sketch, int16_t column, int16_t row) {
  return row >= 0 && row < SketchRows && column >= 0 && column < SketchRowColumns(sketch, row);
}

int32_t BubblesOutsideLayout(const MapSketch& sketch) {
  int32_t n = 0;
  for (int16_t column = 0; column < SketchColumns; ++column)
    for (int16_t row = 0; row < SketchRows; ++row)
      if (sketch.cells[column][row] != 0 && !InsideLayout(sketch, column, row)) ++n;
  return n;
}

void TrimToLayout(MapSketch& sketch) {
  for (int16_t column = 0; column < SketchColumns; ++column)
    for (int16_t row = 0; row < SketchRows; ++row)
      if (!InsideLayout(sketch, column, row)) sketch.cells[column][row] = 0;
}

int32_t SketchBubbles(const MapSketch& sketch) {
  int32_t n = 0;
  for (const auto& column : sketch.cells)
    for (int16_t kind : column) n += kind != 0;
  return n;
}

// The layout isn't tested here, so a cell outside it but within the grid is accepted.
bool PlaceKind(MapSketch& sketch, int16_t column, int16_t row, int16_t kind) {
  if (column < 0 || column >= SketchColumns || row < 0 || row >= SketchRows) return false;
  int16_t& cell = sketch.cells[column][row];
  // Only filling an empty cell raises the count; replacing or erasing works on a full map too.
  if (cell == 0 && kind != 0 && SketchBubbles(sketch) >= MapBubbleCount) return false;
  cell = kind;
  return true;
}

std::vector<int16_t> PlaceableKinds(const std::string& folder) {
  std::vector<int16_t> kinds;
  for (int16_t kind = 1; kind <= LastKind; ++kind)
    if (KindStandsInFolder(kind, folder)) kinds.push_back(kind);
  kinds.push_back(0);
  return kinds;
}

void StepLayout(MapSketch& sketch) {
  if (TwoFieldFolder(sketch.folder)) return;
  MapImageRecord& h = sketch.header;
  // Has to be read before the layout changes. Frame 261 on layout 2 becomes 259 on layout 0, but
  // an overlay chosen by hand is kept.
  const bool framed = h.Background2 == FrameOfLayout(sketch.folder, h.Layout);
  h.Layout = static_cast<int16_t>((h.Layout + 1) % 3);
  if (framed) h.Background2 = FrameOfLayout(sketch.folder, h.Layout);
}

void ToggleColour(MapSketch& sketch, int16_t colour) {
  if (colour < 1 || colour > 8) return;
  int32_t& flag = sketch.header.AllowedColours[colour - 1];
  flag = flag != 0 ? 0 : 1;
}

void StepBackground(MapSketch& sketch, int step) {
  sketch.header.Background = static_cast<int16_t>(StepMapBackground(sketch.header.Background, step));
}

void StepMusic(MapSketch& sketch, int step) {
  const int n = MapLastMusic + 1;
  // The remainder of a negative number is negative in C++, so n is added and the remainder taken
  // again: from 0, a step of -1 gives MapLastMusic.
  sketch.header.Music = static_cast<int16_t>(((sketch.header.Music + step) % n + n) % n);
}

// The entries in use stand together at the front; the first kind 0 ends them.
int32_t ForcedCount(const MapSketch& sketch) {
  int32_t n = 0;
  while (n < ForcedEntryCount && sketch.header.ForcedKinds[n].Kind != 0) ++n;
  return n;
}

bool AddForced(MapSketch& sketch, int16_t kind) {
  const int32_t n = ForcedCount(sketch);
  if (n == ForcedEntryCount || !KindForcedInFolder(kind, sketch.folder)) return false;
  // The draw after the last numbered one; a table of every-draw entries
  // starts at the first draw.
  int16_t draw = 1;
  for (int32_t i = 0; i < n; ++i) {
    const int16_t d = sketch.header.ForcedKinds[i].DrawNumber;
    // The highest draw counts, wherever it stands: 7 and 3 give 8. At 32767 the number stays, as
    // one more would overflow int16_t.
    if (d >= draw) draw = static_cast<int16_t>(d < 32767 ? d + 1 : d);
  }
  sketch.header.ForcedKinds[n] = ForcedEntry{kind, draw};
  return true;
}

bool RemoveLastForced(MapSketch& sketch) {
  const int32_t n = ForcedCount(sketch);
  if (n == 0) return false;
  sketch.header.ForcedKinds[n - 1] = ForcedEntry{};
  return true;
}

// Beyond 200 steps the oldest is dropped. A new change also ends the redo path, whose sketches no
// longer follow from this one.
void SketchHistory::Changed(const MapSketch& before) {
  undo_.push_back(before);
  if (undo_.size() > Steps) undo_.erase(undo_.begin());
  redo_.clear();
}

bool SketchHistory::Undo(MapSketch& sketch) {
  if (undo_.empty()) return false;
  redo_.push_back(sketch);
  sketch = undo_.back();
  undo_.pop_back();
  return true;
}

// No limit is needed here: undo and redo only move steps between the two lists, so together they
// never exceed Steps.
bool SketchHistory::Redo(MapSketch& sketch) {
  if (redo_.empty()) return false;
  undo_.push_back(sketch);
  sketch = redo_.back();
  redo_.pop_back();
  return true;
}

void SketchHistory::Clear() {
  undo_.clear();
  redo_.clear();
}
