// The map editor's loop: its frame, the keys, the pointer and the wheel
// turned into changes of the map, the checks after each change, saving,
// test-play and leaving.
#include "modes/map_editor.h"

#include <cctype>
#include <cstdio>
#include <iterator>

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "modes/map_editor_view.h"
#include "modes/map_trial.h"
#include "modes/modes.h"
#include "platform/display.h"
#include "platform/events.h"
#include "resources/own_maps.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/game_mode_codes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace editor {
namespace {

// Virtual-key codes. Letters and digits have their capital character codes, so OnKey can compare a
// key with 'Z' or '1' directly.
constexpr int32_t KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyShift = 16, KeyCtrl = 17, KeyEscape = 27,
                  KeySpace = 32, KeyPageUp = 33, KeyPageDown = 34, KeyLeft = 37, KeyUp = 38, KeyRight = 39,
                  KeyDown = 40, KeyDelete = 46, KeyF2 = 113, KeyF5 = 116;
constexpr int32_t KeyLeftShift = 160, KeyRightShift = 161, KeyLeftCtrl = 162, KeyRightCtrl = 163;
// Frames a held direction waits before it repeats, once a frame.
constexpr int32_t RepeatDelay = 4;
// The bubble pictures of both field sets and the map pieces.
constexpr int16_t EditorPictures[3][2] = {{280, 447}, {456, 478}, {479, 694}};
// The modulus for stepping through map numbers, which run from 0 to LastMapNumber.
constexpr int32_t MapNumbers = LastMapNumber + 1;

// The map opened last, set by Open and read by MapEditorFromMenu, so the menu returns to it for as
// long as the program runs.
std::string LastFolder = "MAP";
int32_t LastNumber = 0;

struct Click {
  bool right = false;
  int32_t x = 0, y = 0;
};

// What came in during one frame's wait, in order within each kind.
struct FrameInput {
  std::vector<int32_t> presses;  // virtual keys gone down
  std::vector<Click> clicks;
  int32_t wheel = 0;
  bool leave = false;  // "Return to Demonstration"
};

// Asks for the key's state now, unlike FrameInput's presses, which record the moment a key went
// down.
bool Held(int32_t key) { return IsKeyDown(key) != 0; }
bool CtrlHeld() { return Held(KeyCtrl) || Held(KeyLeftCtrl) || Held(KeyRightCtrl); }
bool ShiftHeld() { return Held(KeyShift) || Held(KeyLeftShift) || Held(KeyRightShift); }

enum class Direction { None, Left, Right, Up, Down };

// The arrows and player 1's keys, which a controller drives too.
Direction DirectionOf(int32_t key) {
  // Read on each call, so a changed binding counts at once. The tests run in order: a key bound to
  // two directions gives the first.
  const KeyBinding& keys = GameConfig.keyBinding[0];
  if (key == KeyLeft || key == keys.leftKey) return Direction::Left;
  if (key == KeyRight || key == keys.rightKey) return Direction::Right;
  if (key == KeyUp || key == keys.upKey) return Direction::Up;
  if (key == KeyDown || key == keys.downKey) return Direction::Down;
  return Direction::None;
}

bool IsFire(int32_t key) { return key == KeySpace || key == KeyEnter || key == GameConfig.keyBinding[0].fireKey; }

// --- the map ------------------------------------------------------------------

void ShowMapPictures(const MapSketch& sketch) {
  // Each call is paired with a HideMapPictures on the same header values. Whoever changes the
  // backgrounds must hide with the old sketch and show with the new one.
  LoadPicture(sketch.header.Background);
  LoadPicture(sketch.header.Background2);
}

void HideMapPictures(const MapSketch& sketch) {
  FreePicture(sketch.header.Background);
  FreePicture(sketch.header.Background2);
}

// Compiles the sketch and, if the map rules accept it, has the computer play it. The clear result
// belongs to this sketch only while clearChecked is true; a refused map leaves the earlier result
// in place, so the flag is dropped first.
void Recheck(EditorState& state) {
  state.read = ReadSketch(state.sketch);
  state.clearChecked = false;
  if (!state.read.ok) return;
  state.clear = CheckComputerClears(state.read.image, state.sketch.folder, state.sketch.number);
  state.clearChecked = true;
}

// Replaces the edited map: the player's own file if it reads well, else the data pack's map, else
// an empty one. It also resets the history, the cursor and any open question, so unsaved changes
// must be settled by Ask before this is called.
void Open(EditorState& state, const std::string& folder, int32_t number) {
  // Must come before the sketch is replaced, because the pictures are freed by the old header's
  // numbers.
  HideMapPictures(state.sketch);
  const OwnMap own = ReadOwnMap(folder, number);
  state.notice.clear();
  state.ownMap = own.status == OwnMapStatus::Ok;
  if (state.ownMap) {
    state.sketch = SketchOfImage(folder, number, own.image);
  } else {
    MapImageRecord image;
    // The pack's folder is named with a backslash on both sides, as in \MAP\.
    const std::string packFolder = "\\" + folder + "\\";
    const bool ours = ReadDataPackMap(packFolder.c_str(), number, image);
    state.sketch = ours ? SketchOfImage(folder, number, image) : NewSketch(folder, number);
    if (own.status == OwnMapStatus::Damaged) {
      // The reason can be longer than the strip's two lines: the box tells
      // it whole, and the strip what the player is looking at.
      TellStageMapProblem(
          OwnMapPath(folder, number), "cannot be read (" + own.why + ")",
          ours ? "the editor opens the game's own map of that number" : "the editor opens an empty map");
      state.notice =
          "YOUR " + OwnMapName(folder, number) + " CANNOT BE READ; " + (ours ? "THIS IS OURS" : "THIS IS A NEW MAP");
    }
  }
  MapImageRecord& h = state.sketch.header;
  // Two-field folders always get layout 2; elsewhere 0 to 2 stay and other values become 0. A VS
  // map with layout 0 becomes 2, a MAP map with layout 5 becomes 0. This precedes the copy into
  // kept, so the correction is part of the kept map.
  if (TwoFieldFolder(folder) || h.Layout < 0 || h.Layout > 2) h.Layout = TwoFieldFolder(folder) ? 2 : 0;
  state.kept = state.sketch;
  state.history.Clear();
  state.kinds = PlaceableKinds(folder);
  // The chosen kind is an index that carries over from map to map. It falls back to the first kind
  // when the new folder's list is too short for it.
  if (state.kind >= static_cast<int16_t>(state.kinds.size())) state.kind = 0;
  state.kindCursor = state.kind;
  state.focus = Focus::Field;
  state.column = 0;
  state.row = 0;
  state.question = Question::None;
  ShowMapPictures(state.sketch);
  PlayMusic(h.Music, 1);
  LastFolder = folder;
  LastNumber = number;
  Recheck(state);
}

// Runs a change of the sketch as one undo step, when it changed anything.
template <typename Edit>
void Change(EditorState& state, Edit edit) {
  // The full copy serves three ends: it detects an edit that did nothing, becomes the undo step,
  // and tells which pictures and music to swap. An edit without effect returns early and leaves
  // the history, notice and checks alone.
  const MapSketch before = state.sketch;
  edit(state.sketch);
  if (state.sketch == before) return;
  state.history.Changed(before);
  state.notice.clear();
  if (before.header.Background != state.sketch.header.Background ||
      before.header.Background2 != state.sketch.header.Background2) {
    HideMapPictures(before);
    ShowMapPictures(state.sketch);
  }
  // Only a changed tune is started, so other edits do not restart the music.
  if (before.header.Music != state.sketch.header.Music) PlayMusic(state.sketch.header.Music, 1);
  Recheck(state);
}

// Undo and redo bypass Change, since they must not add a step of their own. So this repeats its
// follow-up work: pictures, music, notice and checks. With nothing to undo or redo it returns
// before touching anything.
void Restore(EditorState& state, bool redo) {
  const MapSketch before = state.sketch;
  if (!(redo ? state.history.Redo(state.sketch) : state.history.Undo(state.sketch))) return;
  HideMapPictures(before);
  ShowMapPictures(state.sketch);
  if (before.header.Music != state.sketch.header.Music) PlayMusic(state.sketch.header.Music, 1);
  state.notice.clear();
  // The restored layout may have narrower rows than the one the cursor was moved in.
  if (!InsideLayout(state.sketch, state.column, state.row)) state.column = 0;
  Recheck(state);
}

// The cursor moves to the cell even when the bubble is refused or the cell already holds that
// kind. Kind 0 empties the cell.
void PlaceAt(EditorState& state, int16_t column, int16_t row, int16_t kind) {
  state.column = column;
  state.row = row;
  bool placed = true;
  Change(state, [column, row, kind, &placed](MapSketch& s) { placed = PlaceKind(s, column, row, kind); });
  // Set after Change, which clears the notice whenever the sketch changed.
  if (!placed) state.notice = "A MAP HOLDS AT MOST " + std::to_string(MapBubbleCount) + " BUBBLES";
}

// state.kind is a place in the kinds list, not the kind itself; the sketch functions take the
// value returned here.
int16_t ChosenKind(const EditorState& state) { return state.kinds[static_cast<size_t>(state.kind)]; }

// Writes the sketch's text to the player's own map. On failure kept stays as it was, the notice
// gives the reason, and the false result stops Answer from going on to leave or change maps.
bool Save(EditorState& state) {
  if (!state.read.ok) {
    state.notice = "CANNOT SAVE: " + RefusalReason(state);
    return false;
  }
  std::string why;
  const MapSketch& s = state.sketch;
  if (!SaveOwnMap(s.folder, s.number, SketchSource(s), why)) {
    state.notice = "SAVING " + OwnMapName(s.folder, s.number) + " FAILED: " + why;
    return false;
  }
  // From here on this version is the one that later changes are measured against.
  state.kept = state.sketch;
  state.ownMap = true;
  state.notice = "SAVED AS " + OwnMapName(s.folder, s.number);
  return true;
}

// --- the screen's set-up --------------------------------------------------------

void EnterScreen(const EditorState& state) {
  // Used on opening the editor and again after each test-play, so it sets every switch the editor
  // relies on, whatever the round left behind. MenuFlagsChanged comes after the switches it
  // reports.
  ShellStateRecord& s = ShellState;
  SetScreenName("editor");
  s.GameMode = GameMode::Puzzle;
  s.AttractActive = 0;
  s.StartKeyActive = 0;
  // A controller's start button places here, and Escape is the editor's.
  s.PauseAllowed = 0;
  s.EscapeIsKey = 1;
  s.GameStartEnabled = 0;
  s.ReturnToDemoEnabled = 1;
  MenuFlagsChanged();
  LoadPictureRanges(EditorPictures, static_cast<int>(std::size(EditorPictures)));
  ShowMapPictures(state.sketch);
  plat::ShowCursor(true);
}

// Undoes EnterScreen's pictures and pointer, and must get the sketch whose pictures are loaded.
// Clearing MenuEvent keeps a command the editor has already handled from reaching what runs next.
void LeaveScreen(const EditorState& state) {
  StopMusic();
  HideMapPictures(state.sketch);
  FreePictureRanges(EditorPictures, static_cast<int>(std::size(EditorPictures)));
  plat::ShowCursor(false);
  ShellState.EscapeIsKey = 0;
  ShellState.MenuEvent = MenuEvent::None;
}

void Ask(EditorState& state, Question question, int32_t step);

// Plays the compiled image, not the file, so a map need not be saved to be tried. The editor's
// screen is taken down for the round and set up again; the sketch, history and cursor wait in
// state.
void Try(EditorState& state) {
  if (!state.read.ok) {
    state.notice = "CANNOT TRY IT: " + RefusalReason(state);
    return;
  }
  LeaveScreen(state);
  const bool stayed = TryMapInRound(state.read.image, state.sketch.folder, state.sketch.number);
  EnterScreen(state);
  // LeaveScreen stopped the music, and EnterScreen does not start it.
  PlayMusic(state.sketch.header.Music, 1);
  // "Return to Demonstration" in the round leaves the editor as well.
  if (!stayed) Ask(state, Question::Leave, 0);
}

// --- questions ---------------------------------------------------------------------

void Step(EditorState& state, int32_t step) {
  // Copies are needed: Open takes the folder by reference and replaces state.sketch, so passing
  // the sketch's own string would change it midway.
  const std::string folder = state.sketch.folder;
  const int32_t number = state.sketch.number;
  if (step == 0) {
    // Step 0 means the next folder, in the circle MAP, VS, COM, keeping the number.
    Open(state, folder == "MAP" ? "VS" : folder == "VS" ? "COM" : "MAP", number);
  } else {
    // The second addition handles C++'s negative remainder: from map 0 with step -1, -1 %
    // MapNumbers is -1, and adding MapNumbers gives LastMapNumber.
    Open(state, folder, ((number + step) % MapNumbers + MapNumbers) % MapNumbers);
  }
}

// Carries out what a question was holding back. Leaving only sets a flag, which Run tests, so the
// screen is taken down in one place.
void AfterAnswer(EditorState& state, Question question) {
  if (question == Question::Leave) {
    state.leave = true;
  } else {
    Step(state, state.stepTo);
  }
}

// The first answer's place among the strip's entries.
int16_t FirstAnswerEntry(const EditorState& state) {
  const std::vector<StripEntry> entries = StripEntries(state);
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].action == Action::Answer) return static_cast<int16_t>(i);
  return 0;
}

// The gate before anything that gives up the current map. With no unsaved changes it acts at once;
// otherwise it opens the question, and Answer finishes the work.
void Ask(EditorState& state, Question question, int32_t step) {
  // Stored before the test, because AfterAnswer reads it on the immediate path too.
  state.stepTo = step;
  if (!Changed(state)) return AfterAnswer(state, question);
  // Set before the search for an answer entry, since the strip's entries are built from this
  // state.
  state.question = question;
  state.stripCursor = FirstAnswerEntry(state);
}

// Answer 0 saves and goes on, 1 goes on without saving, 2 stays. The question is closed first, so
// after a failed save the player is back in the map with the reason in the notice.
void Answer(EditorState& state, int16_t answer) {
  const Question question = state.question;
  state.question = Question::None;
  if (answer == 2) return;
  if (answer == 0 && !Save(state)) return;
  AfterAnswer(state, question);
}

// --- what the keys and the pointer do ---------------------------------------------

void Activate(EditorState& state, const StripEntry& entry, int step) {
  // The one place where strip entries, clicks and letter keys become actions. Step is 1 or -1 and
  // matters only to layout, backgrounds and music.
  switch (entry.action) {
    case Action::Layout:
      Change(state, [step](MapSketch& s) {
        // StepLayout takes no direction, so one step back is made of two forward, as a circle of
        // three layouts allows.
        for (int i = 0; i < (step < 0 ? 2 : 1); ++i) StepLayout(s);
      });
      break;
    case Action::Background:
      Change(state, [step](MapSketch& s) { StepBackground(s, step); });
      break;
    case Action::Overlay:
      Change(state, [step](MapSketch& s) {
        s.header.Background2 = static_cast<int16_t>(StepMapBackground(s.header.Background2, step));
      });
      break;
    case Action::Music:
      Change(state, [step](MapSketch& s) { StepMusic(s, step); });
      break;
    case Action::Colour:
      Change(state, [&entry](MapSketch& s) { ToggleColour(s, entry.arg); });
      break;
    case Action::AddForced: {
      const int16_t kind = ChosenKind(state);
      Change(state, [kind](MapSketch& s) { AddForced(s, kind); });
      break;
    }
    case Action::RemoveForced:
      Change(state, [](MapSketch& s) { RemoveLastForced(s); });
      break;
    case Action::Save:
      Save(state);
      break;
    case Action::Try:
      Try(state);
      break;
    case Action::Previous:
      Ask(state, Question::Step, -1);
      break;
    case Action::Next:
      Ask(state, Question::Step, 1);
      break;
    case Action::Folder:
      Ask(state, Question::Step, 0);
      break;
    case Action::Leave:
      Ask(state, Question::Leave, 0);
      break;
    case Action::Answer:
      Answer(state, entry.arg);
      break;
    case Action::None:
      break;
  }
}

// The entries the cursor can stand on, and the one nearest a column of the
// screen on a line.
bool Actionable(const StripEntry& e) { return e.action != Action::None; }

// Returns -1 when the line has no entry that acts. On equal distances the earlier entry stays:
// with entries at 40 and 60, x 50 picks the one at 40.
int16_t NearestEntry(const std::vector<StripEntry>& entries, int16_t line, int32_t x) {
  int16_t best = -1;
  int32_t distance = 1 << 30;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!Actionable(entries[i]) || entries[i].line != line) continue;
    const int32_t d = entries[i].x > x ? entries[i].x - x : x - entries[i].x;
    if (d < distance) {
      distance = d;
      best = static_cast<int16_t>(i);
    }
  }
  return best;
}

// Down from the field or the kinds to the strip's first line, at the entry
// nearest x.
void EnterStrip(EditorState& state, int32_t x) {
  const int16_t entry = NearestEntry(StripEntries(state), 0, x);
  // With nothing to stand on, the focus stays where it was.
  if (entry < 0) return;
  state.focus = Focus::Strip;
  state.stripCursor = entry;
}

// Moves by one cell; the right edge leads to the kinds and the bottom edge to the strip, while the
// left and top edges stop the cursor.
void MoveInField(EditorState& state, Direction direction) {
  MapSketch& s = state.sketch;
  switch (direction) {
    case Direction::Left:
      if (state.column > 0) --state.column;
      break;
    case Direction::Right:
      if (state.column + 1 < SketchRowColumns(s, state.row)) {
        ++state.column;
      } else {
        state.focus = Focus::Kinds;
        // Finds the kinds row level with the cell; half a pitch is added so the division rounds to
        // the nearest row.
        const int32_t kindRow = (CellY(state.row) - KindFirstY + KindPitchY / 2) / KindPitchY;
        const int32_t last = static_cast<int32_t>(state.kinds.size()) - 1;
        const int32_t index = kindRow * KindColumns;
        // Enters at the row's first kind. Past the list's end it takes the start of the last row:
        // if there were 4 columns and last were 10, that is 10 - 10 % 4 = 8.
        state.kindCursor = static_cast<int16_t>(index < 0 ? 0 : index > last ? last - last % KindColumns : index);
      }
      break;
    case Direction::Up:
      if (state.row > 0) --state.row;
      break;
    case Direction::Down:
      if (state.row + 1 < SketchRows) {
        ++state.row;
      } else {
        EnterStrip(state, CellX(s, state.column, state.row));
      }
      break;
    case Direction::None:
      break;
  }
  // Rows differ in width, so moving up or down may leave the column beyond the new row's end.
  const int16_t width = SketchRowColumns(s, state.row);
  if (state.column >= width) state.column = static_cast<int16_t>(width - 1);
}

// Moves only kindCursor; the kind in use changes when Fire confirms it. The left edge leads back
// to the field and the bottom to the strip.
void MoveInKinds(EditorState& state, Direction direction) {
  const auto count = static_cast<int16_t>(state.kinds.size());
  int16_t& k = state.kindCursor;
  switch (direction) {
    case Direction::Left:
      if (k % KindColumns > 0) {
        --k;
      } else {
        state.focus = Focus::Field;
        // Turns the kind's height on the screen into a field row: y 67 gives 42 / 14 = 3. The next
        // line keeps it inside the sketch, and the column becomes that row's last, the side facing
        // the kinds.
        int16_t row = static_cast<int16_t>((KindY(k) - 25) / 14);
        state.row = row < 0 ? 0 : row >= SketchRows ? static_cast<int16_t>(SketchRows - 1) : row;
        state.column = static_cast<int16_t>(SketchRowColumns(state.sketch, state.row) - 1);
      }
      break;
    case Direction::Right:
      // The second test matters in a last row that is only partly filled.
      if (k % KindColumns + 1 < KindColumns && k + 1 < count) ++k;
      break;
    case Direction::Up:
      if (k >= KindColumns) k = static_cast<int16_t>(k - KindColumns);
      break;
    case Direction::Down:
      if (k + KindColumns < count) {
        k = static_cast<int16_t>(k + KindColumns);
      } else {
        EnterStrip(state, PanelLeft);
      }
      break;
    case Direction::None:
      break;
  }
}

// Along a line left and right; up and down to the nearest entry of the
// line above or below (the field above the first).
void MoveInStrip(EditorState& state, Direction direction) {
  const std::vector<StripEntry> entries = StripEntries(state);
  if (entries.empty()) return;
  int16_t& cursor = state.stripCursor;
  // The entries are rebuilt on each call and their number can change, so a cursor kept from an
  // earlier list may be out of range.
  if (cursor < 0 || cursor >= static_cast<int16_t>(entries.size())) cursor = 0;
  const StripEntry& at = entries[static_cast<size_t>(cursor)];
  const bool asking = state.question != Question::None;
  if (direction == Direction::Left || direction == Direction::Right) {
    const int16_t step = direction == Direction::Left ? -1 : 1;
    // Skips entries that do nothing and those of other lines; if none is found before the list
    // ends, the cursor stays, without wrapping round.
    for (int16_t i = static_cast<int16_t>(cursor + step); i >= 0 && i < static_cast<int16_t>(entries.size());
         i = static_cast<int16_t>(i + step)) {
      if (Actionable(entries[static_cast<size_t>(i)]) && entries[static_cast<size_t>(i)].line == at.line) {
        cursor = i;
        break;
      }
    }
    return;
  }
  // An open question allows only left and right, so the cursor cannot wander off the answers'
  // line.
  if (asking || direction == Direction::None) return;
  static const int16_t lines[] = {0, 1, 2, 5};
  int16_t index = 0;
  while (index < 3 && lines[index] != at.line) ++index;
  if (direction == Direction::Up && index == 0) {
    state.focus = Focus::Field;
    state.row = static_cast<int16_t>(SketchRows - 1);
    return;
  }
  const int16_t next = direction == Direction::Up ? lines[index - 1] : index < 3 ? lines[index + 1] : at.line;
  const int16_t entry = NearestEntry(entries, next, at.x);
  if (entry >= 0) cursor = entry;
}

void Move(EditorState& state, Direction direction) {
  // An open question takes all movement, wherever the focus was, and leaves that focus unchanged.
  if (state.question != Question::None) return MoveInStrip(state, direction);
  switch (state.focus) {
    case Focus::Field:
      return MoveInField(state, direction);
    case Focus::Kinds:
      return MoveInKinds(state, direction);
    case Focus::Strip:
      return MoveInStrip(state, direction);
  }
}

// Does what the place under the cursor calls for: activates a strip entry or answer, takes a kind
// and returns to the field, or places the chosen kind in the cell.
void Fire(EditorState& state) {
  if (state.question != Question::None || state.focus == Focus::Strip) {
    const std::vector<StripEntry> entries = StripEntries(state);
    const auto cursor = static_cast<size_t>(state.stripCursor);
    // Guards against a cursor left over from a longer list of entries.
    if (cursor < entries.size()) Activate(state, entries[cursor], 1);
    return;
  }
  if (state.focus == Focus::Kinds) {
    state.kind = state.kindCursor;
    state.focus = Focus::Field;
    return;
  }
  PlaceAt(state, state.column, state.row, ChosenKind(state));
}

// Sets the choice and the list's cursor together so they agree. An index outside the list is
// ignored, so callers may pass one unchecked, as the digit 9 does with a short list.
void ChooseKind(EditorState& state, int32_t index) {
  const auto count = static_cast<int32_t>(state.kinds.size());
  if (index < 0 || index >= count) return;
  state.kind = static_cast<int16_t>(index);
  state.kindCursor = state.kind;
}

// The fixed answer keys are tested before the player's bindings, so Y and N answer even if they
// are bound to a direction or to fire. Keys with no meaning here reach Move as None and do
// nothing.
void OnQuestionKey(EditorState& state, int32_t key) {
  if (key == 'Y' || key == KeyF2) return Answer(state, 0);
  if (key == 'N') return Answer(state, 1);
  if (key == KeyEscape) return Answer(state, 2);
  if (IsFire(key)) return Fire(state);
  Move(state, DirectionOf(key));
}

void OnKey(EditorState& state, int32_t key) {
  if (state.question != Question::None) return OnQuestionKey(state, key);
  const bool shift = ShiftHeld();
  // Ctrl takes every key, so an unknown combination does not fall through to the plain letter's
  // command. Ctrl+Y and Ctrl+Shift+Z both redo.
  if (CtrlHeld()) {
    if (key == 'Z') Restore(state, shift);
    if (key == 'Y') Restore(state, true);
    return;
  }
  // Directions and fire come before the letters: a letter bound to one of player 1's keys moves or
  // fires here and loses its editor command.
  if (const Direction direction = DirectionOf(key); direction != Direction::None) return Move(state, direction);
  if (IsFire(key)) return Fire(state);
  const int step = shift ? -1 : 1;
  switch (key) {
    case KeyDelete:
      // Delete empties a cell only with the focus in the field, as elsewhere the cell is not what
      // the player is on.
      if (state.focus == Focus::Field) PlaceAt(state, state.column, state.row, 0);
      return;
    case KeyPageUp:
      return Ask(state, Question::Step, -1);
    case KeyPageDown:
      return Ask(state, Question::Step, 1);
    case KeyTab:
      return Ask(state, Question::Step, 0);
    case KeyF2:
      Save(state);
      return;
    case KeyF5:
      return Try(state);
    case KeyEscape:
      return Ask(state, Question::Leave, 0);
    case KeyBackspace:
      Change(state, [](MapSketch& s) { RemoveLastForced(s); });
      return;
    case 'L':
      // An entry with just its action is enough, because these cases of Activate do not read arg.
      return Activate(state, StripEntry{Action::Layout}, step);
    case 'B':
      return Activate(state, StripEntry{Action::Background}, step);
    case 'O':
      return Activate(state, StripEntry{Action::Overlay}, step);
    case 'M':
      return Activate(state, StripEntry{Action::Music}, step);
    case 'F':
      return Activate(state, StripEntry{Action::AddForced}, step);
    case 'C': {
      const int16_t kind = ChosenKind(state);
      // Only kinds 1 to 8 can be switched as colours; with another kind chosen the key does
      // nothing.
      if (kind >= 1 && kind <= 8) Change(state, [kind](MapSketch& s) { ToggleColour(s, kind); });
      return;
    }
    case 'X':
      Change(state, [](MapSketch& s) { TrimToLayout(s); });
      return;
    default:
      break;
  }
  // 1 to 9 choose the first nine kinds of the list, 0 the eraser.
  if (key >= '1' && key <= '9') ChooseKind(state, key - '1');
  if (key == '0') ChooseKind(state, static_cast<int32_t>(state.kinds.size()) - 1);
}

// Tries the strip first, then the field, then the kinds. The right button steps an entry backwards
// or empties a cell, and does nothing on a kind.
void OnClick(EditorState& state, const Click& click) {
  const std::vector<StripEntry> entries = StripEntries(state);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].Hit(click.x, click.y)) continue;
    // During a question the focus is left alone, so that after "stay" the player is back where
    // they were.
    if (state.question == Question::None) {
      state.focus = Focus::Strip;
      state.stripCursor = static_cast<int16_t>(i);
    }
    return Activate(state, entries[i], click.right ? -1 : 1);
  }
  // While a question is open, only its strip entries respond to the pointer.
  if (state.question != Question::None) return;
  int16_t column = 0, row = 0;
  if (CellAt(state.sketch, click.x, click.y, column, row)) {
    state.focus = Focus::Field;
    return PlaceAt(state, column, row, click.right ? 0 : ChosenKind(state));
  }
  const int16_t kind = KindAt(state, click.x, click.y);
  if (kind >= 0 && !click.right) ChooseKind(state, kind);
}

// --- the frame -----------------------------------------------------------------------

// Services the frame until the deadline and gathers what came in.
FrameInput WaitGathering(uint32_t deadline) {
  FrameInput input;
  ShellStateRecord& s = ShellState;
  // The key states of the previous pass. A press is a high bit that is set now and was not then,
  // so a key held down counts once, while one released and pressed again within the frame counts
  // twice.
  uint8_t before[256];
  for (int32_t k = 0; k < 256; ++k) before[k] = KeySnapshot[k];
  uint32_t clicks = s.Clicks, rightClicks = s.RightClicks;
  const int32_t wheel = s.WheelSteps;
  do {
    ServiceFrame(1);
    if (s.MenuEvent == MenuEvent::ReturnToDemo) input.leave = true;
    for (int32_t k = 1; k < 256; ++k) {
      if ((KeySnapshot[k] & 0x80) != 0 && (before[k] & 0x80) == 0) input.presses.push_back(k);
      before[k] = KeySnapshot[k];
    }
    // Clicks are noticed by a change of the counter, so the first pass cannot report one made
    // before the wait. If both buttons changed in one pass, the left one is queued first.
    if (s.Clicks != clicks) input.clicks.push_back({false, s.ClickX, s.ClickY});
    if (s.RightClicks != rightClicks) input.clicks.push_back({true, s.RightClickX, s.RightClickY});
    clicks = s.Clicks;
    rightClicks = s.RightClicks;
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  // WheelSteps is a running count; the frame's share is the difference from its start.
  input.wheel = s.WheelSteps - wheel;
  return input;
}

// A direction held for a while steps on by itself, once a frame.
void RepeatHeldDirection(EditorState& state, int32_t& heldFrames, Direction& heldDirection) {
  // Looks at held keys, not presses: OnKey has already made the first move. With several
  // directions held the later test wins, so down beats up, and up beats right and left.
  const KeyBinding& keys = GameConfig.keyBinding[0];
  Direction held = Direction::None;
  if (Held(KeyLeft) || Held(keys.leftKey)) held = Direction::Left;
  if (Held(KeyRight) || Held(keys.rightKey)) held = Direction::Right;
  if (Held(KeyUp) || Held(keys.upKey)) held = Direction::Up;
  if (Held(KeyDown) || Held(keys.downKey)) held = Direction::Down;
  // Letting go or changing direction starts the wait again.
  if (held == Direction::None || held != heldDirection) {
    heldDirection = held;
    heldFrames = 0;
    return;
  }
  // With a delay of 4, the frame that first sees the direction sets 0, the next four count to 4,
  // and the fifth makes the first repeat.
  if (++heldFrames > RepeatDelay) Move(state, held);
}

// Each turn draws the state, waits out the frame while gathering input, then applies it: the
// menu's leave request, keys, clicks, wheel, held direction. Changes therefore show in the next
// frame's picture.
void Run(EditorState& state) {
  int32_t heldFrames = 0;
  Direction heldDirection = Direction::None;
  uint32_t deadline = FrameTicks() + FramePeriod;
  while (!state.leave) {
    int32_t x = 0, y = 0;
    plat::GetPointer(x, y);
    DrawEditor(state, x, y);
    PresentFrame();
    const FrameInput input = WaitGathering(deadline);
    // Counted from now and not from the old deadline, so a slow frame is not followed by a burst
    // of short ones.
    deadline = FrameTicks() + FramePeriod;
    ++state.frame;
    if (input.leave) {
      // Left set, the event would raise the leave request again in every following frame.
      ShellState.MenuEvent = MenuEvent::None;
      Ask(state, Question::Leave, 0);
    }
    for (int32_t key : input.presses) {
      // Once leaving is settled, the rest of the frame's input must not act on the map.
      if (state.leave) break;
      OnKey(state, key);
    }
    for (const Click& click : input.clicks) {
      if (state.leave) break;
      OnClick(state, click);
    }
    if (input.wheel != 0 && state.question == Question::None) {
      const auto count = static_cast<int32_t>(state.kinds.size());
      // A positive wheel step goes to an earlier kind, wrapping at both ends: with 10 kinds, kind
      // 0 and wheel 1 give (-1 + 10) % 10 = 9.
      ChooseKind(state, ((state.kind - input.wheel) % count + count) % count);
    }
    RepeatHeldDirection(state, heldFrames, heldDirection);
  }
}

}  // namespace
}  // namespace editor

void MapEditor(const std::string& folder, int32_t number) {
  editor::EditorState state;
  // An empty sketch stands in first, because EnterScreen loads the sketch's pictures and Open
  // frees them before it reads the real map.
  state.sketch = NewSketch(folder, number);
  editor::EnterScreen(state);
  editor::Open(state, folder, number);
  editor::Run(state);
  editor::LeaveScreen(state);
}

void MapEditorFromMenu() { MapEditor(editor::LastFolder, editor::LastNumber); }

// Reads a map's name such as "MAP/012", which gives folder MAP and number 12. The outputs are
// written only on success, so a false result leaves the caller's values as they were.
bool ParseMapName(const std::string& text, std::string& folder, int32_t& number) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  const std::string name = MapFolderName(text.substr(0, slash));
  const std::string digits = text.substr(slash + 1);
  // The folder must be spelt exactly as MapFolderName gives it back, and one to three digits must
  // follow the slash, so the number cannot overflow.
  if (name.empty() || name != text.substr(0, slash) || digits.empty() || digits.size() > 3) return false;
  int32_t n = 0;
  for (char c : digits) {
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    n = n * 10 + (c - '0');
  }
  folder = name;
  number = n;
  return true;
}
