// The map editor's screen: what it holds, where its parts stand, and what
// can be clicked. For the editor's own files (map_editor*.cpp) only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modes/map_checks.h"
#include "modes/map_sketch.h"
#include "platform/surface.h"

namespace editor {

// The kinds stand in two columns on the right, the header values, the
// checks and the commands on the strip along the bottom; the field keeps
// the rest, as a round draws it.
constexpr int16_t PanelLeft = 284;
constexpr int16_t StripTop = 184;
constexpr int16_t KindColumns = 2;
constexpr int16_t KindFirstX = 293, KindPitchX = 18;
constexpr int16_t KindFirstY = 34, KindPitchY = 14;
constexpr int16_t StripLineY[6] = {186, 195, 204, 213, 222, 231};
constexpr int16_t StripLeft = 4;
constexpr int16_t StripChars = 39;  // of the 8-pixel system font, from StripLeft

enum class Focus { Field, Kinds, Strip };
enum class Question { None, Leave, Step };

// What a strip entry does when chosen (fire, a click; a right click steps
// the values back).
enum class Action {
  None,
  Layout,
  Background,
  Overlay,
  Music,
  Colour,  // arg: colour 1..8
  AddForced,
  RemoveForced,
  Save,
  Try,
  Previous,
  Next,
  Folder,
  Leave,
  Answer,  // arg: 0 save, 1 discard, 2 back
};

struct StripEntry {
  Action action = Action::None;
  int16_t arg = 0;
  int16_t line = 0;  // index into StripLineY
  int16_t x = 0;     // left of its text
  std::string text;
  bool Hit(int32_t px, int32_t py) const;
};

struct EditorState {
  MapSketch sketch;
  MapSketch kept;  // as read or last saved: the changes are what differs
  SketchHistory history;
  std::vector<int16_t> kinds;  // PlaceableKinds of the folder
  int16_t kind = 0;            // index into kinds: the kind placed
  Focus focus = Focus::Field;
  int16_t column = 0, row = 0;  // the field cursor
  int16_t kindCursor = 0;       // in the kind list
  int16_t stripCursor = 0;      // in the strip's entries
  Question question = Question::None;
  int32_t stepTo = 0;  // Question::Step: +1 / -1 map, 0 next folder
  int16_t answer = 0;  // the answer the cursor stands on
  // The checks of the sketch as it is now.
  MapSourceResult read;
  bool clearChecked = false;
  ClearCheck clear;
  std::string notice;   // saved, a failed save, a damaged own map: until the next change
  bool ownMap = false;  // the sketch came from (or went to) the player's own file
  bool leave = false;
  uint32_t frame = 0;
};

bool Changed(const EditorState& state);
// Entries of the strip for the state as it is (labels carry the values).
std::vector<StripEntry> StripEntries(const EditorState& state);

// Geometry of the field, as the round draws the sketch's layout.
int16_t FieldShift(const MapSketch& sketch);  // x offset of the whole field picture
int16_t CellX(const MapSketch& sketch, int16_t column, int16_t row);
int16_t CellY(int16_t row);
// The cell under a point of the screen, inside the layout; false when none.
bool CellAt(const MapSketch& sketch, int32_t x, int32_t y, int16_t& column, int16_t& row);
int16_t KindX(int16_t index);
int16_t KindY(int16_t index);
// The kind list entry under a point; -1 when none.
int16_t KindAt(const EditorState& state, int32_t x, int32_t y);

// The status lines: what the checks, a notice or the question say.
std::vector<std::string> StatusLines(const EditorState& state);
// Why the map cannot be saved, in capitals (the reader's reason).
std::string RefusalReason(const EditorState& state);

// The screen of the state, drawn on the work surface (not presented).
void DrawEditor(const EditorState& state, int32_t pointerX, int32_t pointerY);

}  // namespace editor
