// The map editor's screen: the field as the rounds draw it, the kinds on the
// right, the header values, the checks and the commands along the bottom.
#include <cctype>
#include <cstdio>
#include <cstring>

#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "modes/map_editor_view.h"
#include "picture_names.h"
#include "platform/display.h"
#include "resources/own_maps.h"
#include "rules/rules.h"

namespace editor {
namespace {
// Colours as 0x00BBGGRR.
constexpr uint32_t CursorColour = 0x00FFFFFF;
// Yellow, since the low byte is red (FF), then green (D8) and blue (40); it marks the kind that
// will be placed, apart from the blinking cursor.
constexpr uint32_t ChosenColour = 0x0040D8FF;
constexpr uint32_t HoverColour = 0x00BEAAA0;
constexpr uint32_t DotColour = 0x00FFECE6;
constexpr uint32_t OutsideColour = 0x003232E6;

// Strip text is laid out, framed and hit-tested with this width, so all three shift together if
// the font changes.
constexpr int16_t GlyphWidth = 8;
// The two-field frame's right field stays out of the editor: a VS map
// describes the left one.
constexpr int16_t TwoFieldFrameRight = 168;

// This is the wall's x within the field picture, before FieldShift moves the picture. Anything in
// screen coordinates has to add both, as CellX and CellAt do.
int16_t FieldLeftWall(const MapSketch& sketch) { return sketch.header.Layout == 1 ? 96 : 24; }

void FrameRect(const plat::Rect& r, uint32_t colour) {
  FillScreenRect({r.left, r.top, r.right, r.top + 1}, colour);
  FillScreenRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
  FillScreenRect({r.left, r.top, r.left + 1, r.bottom}, colour);
  FillScreenRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

// The box is 16 by 14, the same as the pitch of the cells, so frames of neighbouring cells touch
// without overlapping.
plat::Rect CellBox(int16_t x, int16_t y) { return {x - 8, y - 7, x + 8, y + 7}; }

// Three frames shown, three hidden: frames 0 to 2 give true, 3 to 5 false.
bool Blink(const EditorState& state) { return state.frame / 3 % 2 == 0; }

// The random kind is answered before the range test and so needs no table entry. The test then
// keeps the index within 1..LastKind for both tables.
int16_t KindPicture(const MapSketch& sketch, int16_t kind) {
  if (kind == KindRandom) return Pictures::GreyBubble;
  if (kind <= 0 || kind > LastKind) return 0;
  return TwoFieldFolder(sketch.folder) ? KindPicture2P[kind] : KindPicture1P[kind];
}

// A bubble of the kind centred at (x, y); the random colour is a grey
// bubble with a question mark, the eraser a cross.
void DrawKind(const MapSketch& sketch, int16_t kind, int16_t x, int16_t y) {
  // Half of an 8-pixel glyph is taken off both ways to centre the letter. DrawField skips empty
  // cells, so this cross shows only in the kind list.
  if (kind == 0) {
    DrawText8(x - 4, y - 4, "X");
    return;
  }
  DrawPictureCentered(KindPicture(sketch, kind), x, y);
  // The picture font's question mark is a picture of the game's own.
  if (kind == KindRandom) DrawSystemText(x - 4, y - 4, "?");
}

// Paints back to front: background, frame overlay, cells, then the hover frame and last the
// cursor, which therefore stays visible when both fall on one cell.
void DrawField(const EditorState& state, int32_t pointerX, int32_t pointerY) {
  const MapSketch& sketch = state.sketch;
  const MapImageRecord& h = sketch.header;
  const int16_t shift = FieldShift(sketch);
  ClearScreen();
  // The width grows by what the shift pushes off the left edge: with a shift of -24 it is 308, and
  // -24 + 308 ends at the panel, 284.
  DrawPictureCropped(h.Background, shift, 0, static_cast<int16_t>(PanelLeft - shift), StripTop);
  const int16_t frameRight = h.Layout == 2 ? TwoFieldFrameRight : PanelLeft;
  DrawPictureCropped(h.Background2, shift, 0, static_cast<int16_t>(frameRight - shift), StripTop);
  for (int16_t row = 0; row < SketchRows; ++row) {
    for (int16_t column = 0; column < SketchColumns; ++column) {
      const int16_t kind = sketch.cells[column][row];
      const int16_t x = CellX(sketch, column, row), y = CellY(row);
      const bool inside = InsideLayout(sketch, column, row);
      // Empty cells get a dot only inside the layout, which shows the player where bubbles may
      // stand.
      if (kind == 0) {
        if (inside) FillScreenRect({x - 1, y - 1, x + 1, y + 1}, DotColour);
        continue;
      }
      // After the layout was narrowed, a far column can reach into the panel. In layout 1, column
      // 11 of row 0 is centred at 280 and would end at 288, past 284, so it is left undrawn; it
      // still counts in BubblesOutsideLayout.
      if (x + 8 > PanelLeft) continue;
      DrawKind(sketch, kind, x, y);
      if (!inside) FrameRect(CellBox(x, y), OutsideColour);
    }
  }
  int16_t column = 0, row = 0;
  // CellAt fills column and row in the condition itself. While a question is open the field shows
  // no hover.
  if (state.question == Question::None && CellAt(sketch, pointerX, pointerY, column, row))
    FrameRect(CellBox(CellX(sketch, column, row), CellY(row)), HoverColour);
  if (state.focus == Focus::Field && Blink(state))
    FrameRect(CellBox(CellX(sketch, state.column, state.row), CellY(state.row)), CursorColour);
}

void DrawPanel(const EditorState& state) {
  DrawTextPlate({PanelLeft, 0, 320, StripTop + 1});
  const MapSketch& sketch = state.sketch;
  DrawText8(PanelLeft + 6, 4, sketch.folder.c_str());
  char number[8];
  std::snprintf(number, sizeof number, "%03d", static_cast<int>(sketch.number));
  DrawText8(PanelLeft + 6, 14, number);
  for (size_t i = 0; i < state.kinds.size(); ++i) {
    const auto index = static_cast<int16_t>(i);
    const int16_t x = KindX(index), y = KindY(index);
    DrawKind(sketch, state.kinds[i], x, y);
    // The same 18 by 14 area that KindAt tests, so what is framed is what a click picks.
    const plat::Rect box{x - 9, y - 7, x + 9, y + 7};
    if (index == state.kind) FrameRect(box, ChosenColour);
    if (state.focus == Focus::Kinds && index == state.kindCursor && Blink(state)) {
      // One pixel wider on each side than the chosen frame, so both can be seen on the same kind.
      FrameRect({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}, CursorColour);
    }
  }
}

// The entries are built anew for each drawing, and stripCursor is an index into that list, so
// their order in StripEntries matters to the cursor as well as to the eye.
void DrawStrip(const EditorState& state) {
  DrawTextPlate({0, StripTop, 320, 240});
  const std::vector<StripEntry> entries = StripEntries(state);
  for (size_t i = 0; i < entries.size(); ++i) {
    const StripEntry& e = entries[i];
    DrawSystemText(e.x, StripLineY[e.line], e.text.c_str());
    // An open question takes the cursor to the strip whatever the focus was. Plain labels never
    // get a frame.
    const bool focused = (state.focus == Focus::Strip || state.question != Question::None) &&
                         static_cast<int16_t>(i) == state.stripCursor && e.action != Action::None;
    if (focused && Blink(state)) {
      const auto width = static_cast<int32_t>(e.text.size()) * GlyphWidth;
      FrameRect({e.x - 2, StripLineY[e.line] - 1, e.x + width + 2, StripLineY[e.line] + 9}, CursorColour);
    }
  }
  const std::vector<std::string> lines = StatusLines(state);
  for (size_t i = 0; i < lines.size() && i < 2; ++i) DrawSystemText(StripLeft, StripLineY[3 + i], lines[i].c_str());
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold; hence the cast to
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Words of a text on lines of at most StripChars characters.
std::vector<std::string> Wrapped(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the joining space: with 33 characters on the line a word of 5 makes 39 and stays,
    // one of 6 starts the next line. A word is never split, and an empty text gives no lines.
    if (!line.empty() && line.size() + 1 + word.size() > static_cast<size_t>(StripChars)) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string MapName(const MapSketch& sketch) {
  char name[16];
  std::snprintf(name, sizeof name, "%s/%03d", sketch.folder.c_str(), static_cast<int>(sketch.number));
  return name;
}

// Lists the forced bubbles as character@draw within room characters, ending in "+n" for those that
// don't fit.
std::string ForcedText(const MapSketch& sketch, size_t room) {
  const int32_t n = ForcedCount(sketch);
  if (n == 0) return "NONE";
  std::string text;
  for (int32_t i = 0; i < n; ++i) {
    const ForcedEntry& e = sketch.header.ForcedKinds[i];
    char entry[16], more[16];
    std::snprintf(entry, sizeof entry, "%c@%d", MapCharOfKind(e.Kind), static_cast<int>(e.DrawNumber));
    std::snprintf(more, sizeof more, "+%d", static_cast<int>(n - i));
    const size_t gap = text.empty() ? 0 : 1;
    // Unless this is the last entry, space for a blank and the "+n" mark is held back, so the mark
    // still fits if the next entry doesn't. In a room of 23, six entries of three characters fit
    // exactly; of eight, five are listed and "+3" follows.
    const size_t after = i + 1 < n ? 1 + std::strlen(more) : 0;
    if (text.size() + gap + std::strlen(entry) + after > room) {
      if (gap != 0) text += ' ';
      return text + more;
    }
    if (gap != 0) text += ' ';
    text += entry;
  }
  return text;
}
}  // namespace

// Compares contents instead of keeping a flag, so undoing back to the kept map counts as unchanged
// again.
bool Changed(const EditorState& state) { return !(state.sketch == state.kept); }

std::string RefusalReason(const EditorState& state) { return Upper(state.read.message); }

// The area is the one DrawStrip frames for the cursor, right and bottom edges excluded. Change
// both together.
bool StripEntry::Hit(int32_t px, int32_t py) const {
  const int32_t top = StripLineY[line];
  const int32_t width = static_cast<int32_t>(text.size()) * GlyphWidth;
  return action != Action::None && px >= x - 2 && px < x + width + 2 && py >= top - 1 && py < top + 9;
}

// The 17 entries of the value lines come first in either case, so the answers or the commands
// start at index 17.
std::vector<StripEntry> StripEntries(const EditorState& state) {
  std::vector<StripEntry> entries;
  int16_t column = 0;
  // Places entries left to right, counting in glyphs, with one blank between. After "LAYOUT 0" the
  // column is 9, so the next entry starts at 4 + 72 = 76. The column must be reset before each new
  // line.
  auto add = [&entries, &column](int16_t line, Action action, int16_t arg, const std::string& text) {
    entries.push_back({action, arg, line, static_cast<int16_t>(StripLeft + GlyphWidth * column), text});
    column = static_cast<int16_t>(column + text.size() + 1);
  };
  const MapImageRecord& h = state.sketch.header;
  add(0, Action::Layout, 0, "LAYOUT " + std::to_string(h.Layout));
  add(0, Action::Background, 0, "BACK " + std::to_string(h.Background));
  add(0, Action::Overlay, 0, "OVER " + std::to_string(h.Background2));
  add(0, Action::Music, 0, "MUSIC " + std::to_string(h.Music));
  column = 0;
  add(1, Action::None, 0, "COLOURS");
  for (int16_t c = 1; c <= 8; ++c)
    add(1, Action::Colour, c, h.AllowedColours[c - 1] != 0 ? std::to_string(c) : std::string("-"));
  column = 0;
  add(2, Action::None, 0, "FORCED");
  // Taken off are 7 for "FORCED" and its blank and 9 for a blank and "ADD DROP", which leaves 23.
  const std::string forced = ForcedText(state.sketch, StripChars - 7 - 9);
  add(2, Action::None, 0, forced);
  // A fixed column, so ADD and DROP end at the right edge and don't move as the forced list grows.
  column = static_cast<int16_t>(StripChars - 8);
  add(2, Action::AddForced, 0, "ADD");
  add(2, Action::RemoveForced, 0, "DROP");
  column = 0;
  if (state.question != Question::None) {
    add(5, Action::Answer, 0, "Y SAVE");
    add(5, Action::Answer, 1, "N DISCARD");
    add(5, Action::Answer, 2, "ESC BACK");
    return entries;
  }
  add(5, Action::Save, 0, "F2 SAVE");
  add(5, Action::Try, 0, "F5 TRY");
  add(5, Action::Previous, 0, "PGUP");
  add(5, Action::Next, 0, "PGDN");
  const std::string next = state.sketch.folder == "MAP" ? "VS" : state.sketch.folder == "VS" ? "COM" : "MAP";
  add(5, Action::Folder, 0, "TAB " + next);
  add(5, Action::Leave, 0, "ESC");
  return entries;
}

// The first that applies wins: an open question, a notice, the reason the map can't be saved, and
// only then where the map comes from and the clear check.
std::vector<std::string> StatusLines(const EditorState& state) {
  const MapSketch& sketch = state.sketch;
  if (state.question != Question::None) return {"SAVE THE CHANGES TO " + MapName(sketch) + "?"};
  if (!state.notice.empty()) return Wrapped(state.notice);
  if (!state.read.ok) {
    std::vector<std::string> lines = Wrapped("CANNOT SAVE: " + RefusalReason(state));
    // The hint is added only when the reason took a single line, as the strip shows two.
    if (BubblesOutsideLayout(sketch) > 0 && lines.size() < 2) lines.push_back("X TAKES AWAY WHAT LIES OUTSIDE");
    return lines;
  }
  std::string first;
  if (Changed(state)) {
    first = "CHANGED: F2 SAVES " + OwnMapName(sketch.folder, sketch.number);
  } else if (state.ownMap) {
    first = "YOUR MAP " + OwnMapName(sketch.folder, sketch.number);
  } else {
    first = SketchBubbles(sketch) > 0 ? "THE GAME'S OWN " + MapName(sketch) : "A NEW MAP " + MapName(sketch);
  }
  std::string second;
  if (state.clearChecked) {
    second = state.clear.clears
                 ? "THE COMPUTER CLEARS IT IN " + std::to_string(state.clear.frames) + " FRAMES"
                 : "WARNING: THE COMPUTER CANNOT CLEAR IT IN " + std::to_string(ClearCheckFrames) + " FRAMES";
  }
  std::vector<std::string> lines = Wrapped(first);
  // The origin keeps exactly one line, so the clear check starts on the second. Without a finished
  // check, second is empty and adds nothing.
  lines.resize(1);
  for (const std::string& line : Wrapped(second)) lines.push_back(line);
  return lines;
}

// Layout 0 has 17 columns of 16, 272 pixels; from its wall at 24 it would end at 296, under the
// panel. Shifted by 24 it ends at 272.
int16_t FieldShift(const MapSketch& sketch) { return sketch.header.Layout == 0 ? -24 : 0; }

int16_t CellX(const MapSketch& sketch, int16_t column, int16_t row) {
  // Odd rows stand half a bubble to the right. In layout 1, column 2 of row 3 lies at 32 + 8 + 96
  // + 8 = 144.
  return static_cast<int16_t>(column * 16 + row % 2 * 8 + FieldLeftWall(sketch) + 8 + FieldShift(sketch));
}

int16_t CellY(int16_t row) { return static_cast<int16_t>(row * 14 + 32); }

// The inverse of CellX and CellY: in layout 2 the point (40, 50) gives row 1, whose left edge is
// 32, and column 0. Use column and row only on true, since the last test can fail after they are
// written.
bool CellAt(const MapSketch& sketch, int32_t x, int32_t y, int16_t& column, int16_t& row) {
  if (x < 0 || x >= PanelLeft || y < 25 || y >= StripTop) return false;
  const int32_t r = (y - 25) / 14;
  const int32_t left = FieldLeftWall(sketch) + FieldShift(sketch) + r % 2 * 8;
  // Must come before the division, which rounds towards zero and would put points just left of the
  // wall in column 0.
  if (x < left) return false;
  const int32_t c = (x - left) / 16;
  if (r >= SketchRows || c >= SketchColumns) return false;
  column = static_cast<int16_t>(c);
  row = static_cast<int16_t>(r);
  return InsideLayout(sketch, column, row);
}

// Fills row by row: index 3 is the second column of the second row, at (311, 48).
int16_t KindX(int16_t index) { return static_cast<int16_t>(KindFirstX + index % KindColumns * KindPitchX); }
int16_t KindY(int16_t index) { return static_cast<int16_t>(KindFirstY + index / KindColumns * KindPitchY); }

int16_t KindAt(const EditorState& state, int32_t x, int32_t y) {
  for (size_t i = 0; i < state.kinds.size(); ++i) {
    const auto index = static_cast<int16_t>(i);
    if (x >= KindX(index) - 9 && x < KindX(index) + 9 && y >= KindY(index) - 7 && y < KindY(index) + 7) return index;
  }
  return -1;
}

void DrawEditor(const EditorState& state, int32_t pointerX, int32_t pointerY) {
  // The field has to come first because it clears the whole screen.
  DrawField(state, pointerX, pointerY);
  DrawPanel(state);
  DrawStrip(state);
  // The strip's lines reach the screen's bottom, and the kind list the right
  // edge: a controller's notice stands at the foot of the field instead.
  plat::PlaceNoticeIn(plat::Rect{0, 0, PanelLeft, StripTop});
}

}  // namespace editor
