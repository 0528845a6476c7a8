// The map the editor holds: the header values of the map format and the
// field as a grid of kinds, with the undo history of its changes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/map_format.h"

// The widest layout's cells: 17 columns (16 on shifted rows), rows 0..10.
constexpr int16_t SketchColumns = 17;
constexpr int16_t SketchRows = 11;

struct MapSketch {
  std::string folder = "MAP";  // "MAP", "VS" or "COM"
  int32_t number = 0;
  // Layout, pictures, music, allowed colours and forced next bubbles; its
  // bubble list is not used (the cells are).
  MapImageRecord header;
  int16_t cells[SketchColumns][SketchRows] = {};  // kind per [column][row], 0 empty

  bool operator==(const MapSketch& other) const;
};

// The sketch as a map image: the header with the cells listed row by row.
MapImageRecord SketchImage(const MapSketch& sketch);
// The sketch of an image (cells outside the widest layout are left out).
MapSketch SketchOfImage(const std::string& folder, int32_t number, const MapImageRecord& image);
// An empty map of the folder, with the look of the folder's own maps.
MapSketch NewSketch(const std::string& folder, int32_t number);

// Columns of a row in the sketch's layout; whether a cell lies inside it.
int16_t SketchRowColumns(const MapSketch& sketch, int16_t row);
bool InsideLayout(const MapSketch& sketch, int16_t column, int16_t row);
// Bubbles that stand outside the layout (after the layout was narrowed).
int32_t BubblesOutsideLayout(const MapSketch& sketch);
void TrimToLayout(MapSketch& sketch);
int32_t SketchBubbles(const MapSketch& sketch);
// Puts a kind (0: empty) in a cell; false when the cell lies outside the
// sketch or a map could not hold another bubble (MapBubbleCount).
bool PlaceKind(MapSketch& sketch, int16_t column, int16_t row, int16_t kind);

// The kinds the editor offers for a folder, in list order: what the map
// format lets stand in its field; the empty cell (0, the eraser) last.
std::vector<int16_t> PlaceableKinds(const std::string& folder);

// The next layout of a puzzle map (two-field maps keep theirs), with the
// frame overlay of the new layout when the old one had its layout's frame.
void StepLayout(MapSketch& sketch);
// Toggles colour 1..8 on the colours line.
void ToggleColour(MapSketch& sketch, int16_t colour);
void StepBackground(MapSketch& sketch, int step);
void StepMusic(MapSketch& sketch, int step);
// A forced next bubble of `kind` for the draw after the last forced one;
// false when the table is full or the kind cannot be forced in the folder.
bool AddForced(MapSketch& sketch, int16_t kind);
bool RemoveLastForced(MapSketch& sketch);
int32_t ForcedCount(const MapSketch& sketch);

// Undo and redo, one whole sketch per step.
class SketchHistory {
 public:
  static constexpr size_t Steps = 200;
  // Call with the sketch as it was before a change.
  void Changed(const MapSketch& before);
  bool Undo(MapSketch& sketch);
  bool Redo(MapSketch& sketch);
  void Clear();
  size_t UndoSteps() const { return undo_.size(); }
  size_t RedoSteps() const { return redo_.size(); }

 private:
  std::vector<MapSketch> undo_, redo_;
};
