// What the map editor checks as a map is edited: every refusal of the map
// rules (one table), the computer's clear check on a board it cannot clear,
// which leaves the game exactly as it was, and the editor's undo history.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/music_numbers.h"
#include "graphics/pictures.h"
#include "modes/map_checks.h"
#include "modes/map_editor.h"
#include "modes/map_editor_view.h"
#include "modes/map_sketch.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// One row of the table: an edit made to a new sketch of the folder, and the exact text ReadSketch
// must then give.
struct Refusal {
  const char* what;
  const char* folder;
  std::function<void(MapSketch&)> edit;
  const char* message;  // nullptr: the map is fine
};

// Fills row by row from the top left with colour 1 and stops in the middle of a row once the count
// is used up. SketchRowColumns gives each row its own length, so shifted rows are not overfilled.
void Fill(MapSketch& s, int count) {
  for (int16_t row = 0; row < SketchRows && count > 0; ++row)
    for (int16_t column = 0; column < SketchRowColumns(s, row) && count > 0; ++column, --count)
      s.cells[column][row] = 1;
}

TEST(MapEditorChecks, EveryRefusalOfTheMapRulesSaysWhy) {
  const Refusal refusals[] = {
      {"a plain map", "MAP", [](MapSketch& s) { s.cells[0][0] = 1; }, nullptr},
      {"forced random colour in VS", "VS",
       [](MapSketch& s) {
         // An entry is a kind and a draw number: kind 13 at draw 3 is what the message writes as
         // ?@3.
         s.header.ForcedKinds[0] = {13, 3};
       },
       "a VS map cannot force a random colour (?@3)"},
      {"forced random colour in COM", "COM",
       [](MapSketch& s) {
         // COM refuses a fire bubble just as VS does, but it allows the random colour, so the two
         // folders do not share all their rules.
         s.header.ForcedKinds[0] = {13, 3};
       },
       nullptr},
      {"fire bubble in VS", "VS", [](MapSketch& s) { s.cells[2][0] = 10; }, "'F' cannot stand in a two-field map"},
      {"heavy block in VS", "VS", [](MapSketch& s) { s.cells[2][0] = 12; }, "'H' cannot stand in a two-field map"},
      {"second map piece in VS", "VS", [](MapSketch& s) { s.cells[2][0] = 16; }, "'b' cannot stand in a two-field map"},
      {"last map piece in VS", "VS", [](MapSketch& s) { s.cells[2][0] = 21; }, "'g' cannot stand in a two-field map"},
      {"first map piece in VS", "VS", [](MapSketch& s) { s.cells[2][0] = 15; }, nullptr},
      {"fire bubble in COM", "COM", [](MapSketch& s) { s.cells[2][0] = 10; }, "'F' cannot stand in a two-field map"},
      {"forced fire bubble in VS", "VS",
       [](MapSketch& s) {
         s.header.ForcedKinds[0] = {10, 1};
       },
       "'F' cannot be a next bubble in a two-field map"},
      {"fire bubble in MAP", "MAP", [](MapSketch& s) { s.cells[2][0] = 10; }, nullptr},
      {"bubble out of the narrowed grid", "MAP",
       [](MapSketch& s) {
         // The bubble is set while column 8 is still inside the wide layout. StepLayout leaves it
         // in place, and it is the later read that refuses it.
         s.cells[8][0] = 1;
         StepLayout(s);  // wide to narrow
       },
       "cell 8 of row 0 is outside the layout"},
      {"last cell of a narrow shifted row", "MAP",
       [](MapSketch& s) {
         // A shifted row is one cell shorter: in the narrow layout column 7 is already outside row
         // 1, while row 0 ends before column 8.
         s.cells[7][1] = 1;
         StepLayout(s);
       },
       "cell 7 of row 1 is outside the layout"},
      {"last cell of a wide shifted row", "MAP", [](MapSketch& s) { s.cells[16][1] = 1; },
       "cell 16 of row 1 is outside the layout"},
      {"last cell of a wide row", "MAP", [](MapSketch& s) { s.cells[16][0] = 1; }, nullptr},
      {"a colour the header does not allow", "MAP", [](MapSketch& s) { s.cells[3][2] = 5; },
       "colour 5 stands in the field but not on the colours line"},
      {"no colour at all", "MAP",
       [](MapSketch& s) {
         // A new MAP sketch allows colours 1 to 4, so toggling each of them once leaves none.
         for (int16_t c = 1; c <= 4; ++c) ToggleColour(s, c);
       },
       "the map allows no colour"},
      {"140 bubbles", "MAP", [](MapSketch& s) { Fill(s, 140); }, nullptr},
  };
  // Each case starts from its own new sketch, so no edit carries over to the next one.
  for (const Refusal& r : refusals) {
    MapSketch sketch = NewSketch(r.folder, 1);
    r.edit(sketch);
    const MapSourceResult read = ReadSketch(sketch);
    if (r.message == nullptr) {
      EXPECT_TRUE(read.ok) << r.what << ": " << read.message;
    } else {
      EXPECT_FALSE(read.ok) << r.what;
      EXPECT_EQ(read.message, r.message) << r.what;
    }
  }
}

// This fixture hides the result type of the same name, which is why the tests write ::ClearCheck
// for what CheckComputerClears returns.
class ClearCheck : public testing::Test {
 protected:
  void SetUp() override {
    ResetRulesState();
    ResetGraphicsState();
    // The tests need a work surface of their own: one of them fills it and looks for changed
    // pixels afterwards.
    DisplayState.WorkSurface = plat::Surface(320, 240);
    GameConfig.soundOn = 0;
  }
  void TearDown() override { ResetGraphicsState(); }
};

TEST_F(ClearCheck, ABoardOfBlocksUnderTheCeilingIsWarnedAboutAndTheGameStaysAsItWas) {
  // Blocks match nothing and hang from the ceiling: nothing ever takes them away.
  MapSketch blocks = NewSketch("MAP", 1);
  for (int16_t c = 0; c < 17; ++c) blocks.cells[c][0] = 11;
  // The shifted second row has 16 cells, coloured 1 2 3 4 over and over so that no two neighbours
  // in it match.
  for (int16_t c = 0; c < 16; ++c) blocks.cells[c][1] = static_cast<int16_t>(1 + c % 4);
  // A few colours under the ceiling: the computer clears them quickly.
  MapSketch colours = NewSketch("MAP", 1);
  // Gives the pairs 1 1 2 2 3 3.
  for (int16_t c = 0; c < 6; ++c) colours.cells[c][0] = static_cast<int16_t>(1 + c / 2);

  // Something on the screen, in the rules and in the shell to keep.
  std::fill(DisplayState.WorkSurface.pixels.begin(), DisplayState.WorkSurface.pixels.end(), uint16_t{0x1234});
  // Values picked to differ from what a check would plausibly leave behind. The hash is taken only
  // after they are set, so it stands for this state and not for a freshly reset one.
  RandomState.Seed = 777;
  PlayerState[1].Score = 55;
  ShellState.GameMode = 2;
  ShellState.RuleSet = 2;
  RoundNumber = 7;
  const uint64_t rules = HashGameState();

  const ::ClearCheck hopeless = CheckComputerClears(ReadSketch(blocks).image, "MAP", 1);
  EXPECT_FALSE(hopeless.clears);
  // A board that cannot be cleared must still come back within the frame limit.
  EXPECT_LE(hopeless.frames, ClearCheckFrames);
  const ::ClearCheck easy = CheckComputerClears(ReadSketch(colours).image, "MAP", 1);
  EXPECT_TRUE(easy.clears);
  EXPECT_GT(easy.frames, 30);  // READY and GO come first

  EXPECT_EQ(HashGameState(), rules);
  EXPECT_EQ(RandomState.Seed, 777u);
  EXPECT_EQ(ShellState.GameMode, 2);
  EXPECT_EQ(ShellState.RuleSet, 2);
  EXPECT_EQ(RoundNumber, 7);
  for (uint16_t pixel : DisplayState.WorkSurface.pixels) ASSERT_EQ(pixel, 0x1234);
}

TEST_F(ClearCheck, TwoFieldMapsAreCheckedWithTheComputerOnBothSides) {
  MapSketch sketch = NewSketch("VS", 0);
  // The row reads 1 2 3 4 1 2 3 4, and VS starts from map number 0 here.
  for (int16_t c = 0; c < 8; ++c) sketch.cells[c][0] = static_cast<int16_t>(1 + c % 4);
  const ::ClearCheck check = CheckComputerClears(ReadSketch(sketch).image, "VS", 0);
  EXPECT_TRUE(check.clears);
  EXPECT_GT(check.frames, 30);
}

TEST(MapSketchHistory, UndoesAndRedoesTwoHundredSteps) {
  MapSketch sketch = NewSketch("MAP", 0);
  SketchHistory history;
  for (int i = 0; i < 250; ++i) {
    // Changed is called before the edit, so what it keeps is the sketch to go back to.
    history.Changed(sketch);
    // The cells repeat after 17 * 11 = 187 steps: step 236 writes 1 over the 2 that step 49 left
    // in column 15 of row 2. Undo must therefore bring back older bubbles and not just empty
    // cells.
    sketch.cells[i % 17][i / 17 % 11] = static_cast<int16_t>(1 + i % 4);
  }
  EXPECT_EQ(history.UndoSteps(), SketchHistory::Steps);
  const MapSketch last = sketch;
  int undone = 0;
  while (history.Undo(sketch)) ++undone;
  EXPECT_EQ(undone, 200);
  // The oldest 50 steps are gone: the first 50 cells stay as they were set.
  EXPECT_EQ(sketch.cells[49 % 17][49 / 17], 1 + 49 % 4);
  // Step 50 was the oldest one still kept, so undoing it leaves its cell empty.
  EXPECT_EQ(sketch.cells[50 % 17][50 / 17], 0);
  while (history.Redo(sketch)) {}
  EXPECT_TRUE(sketch == last);
  history.Changed(sketch);
  EXPECT_EQ(history.RedoSteps(), 0u);  // a new change forgets what was undone
}

TEST(MapSketch, AMapHoldsNoMoreBubblesThanItsFileCanList) {
  MapSketch sketch = NewSketch("MAP", 0);
  Fill(sketch, MapBubbleCount);
  // The sketch is full and this cell is still empty, so a bubble here would be one too many.
  EXPECT_FALSE(PlaceKind(sketch, 16, 10, 2));
  EXPECT_TRUE(PlaceKind(sketch, 0, 0, 2));  // a bubble changed, none added
  // Kind 0 empties the cell, which makes room for the bubble refused above.
  EXPECT_TRUE(PlaceKind(sketch, 1, 0, 0));
  EXPECT_TRUE(PlaceKind(sketch, 16, 10, 2));
  EXPECT_EQ(SketchBubbles(sketch), MapBubbleCount);
  EXPECT_FALSE(PlaceKind(sketch, 17, 0, 2));
}

TEST(MapSketch, ForcedNextBubblesFollowTheLastDrawAndTheFolder) {
  MapSketch sketch = NewSketch("VS", 0);
  EXPECT_TRUE(AddForced(sketch, 9));
  EXPECT_FALSE(AddForced(sketch, 13));  // no forced random colour in VS
  // The entry before the next one now has draw number -1, yet the new entry gets 2 and not 0: the
  // number is not simply the last one stored plus one.
  sketch.header.ForcedKinds[1] = {1, -1};
  EXPECT_TRUE(AddForced(sketch, 2));
  EXPECT_EQ(sketch.header.ForcedKinds[2].DrawNumber, 2);
  // Entries 0 to 2 are taken, so this fills the list to its end and the next call must refuse.
  for (int i = 3; i < ForcedEntryCount; ++i) EXPECT_TRUE(AddForced(sketch, 1));
  EXPECT_FALSE(AddForced(sketch, 1));
  EXPECT_EQ(ForcedCount(sketch), ForcedEntryCount);
  EXPECT_TRUE(RemoveLastForced(sketch));
  EXPECT_EQ(ForcedCount(sketch), ForcedEntryCount - 1);
}

// The strip's forced line: what fits its room, then how many are left out.
TEST(MapEditorStrip, TheForcedLineListsWhatFitsAndCountsTheRest) {
  // Six entries take 6 * 3 characters and 5 spaces, 23 in all. With seven, six entries and a count
  // would need 26, so the sixth gives way and the line ends in +2.
  const struct {
    int count;
    const char* shown;
  } rows[] = {
      {0, "NONE"},
      {5, "1@0 2@1 3@2 4@3 1@4"},
      {6, "1@0 2@1 3@2 4@3 1@4 2@5"},  // exactly the room
      {7, "1@0 2@1 3@2 4@3 1@4 +2"},
      {ForcedEntryCount, "1@0 2@1 3@2 4@3 1@4 +5"},
  };
  for (const auto& r : rows) {
    editor::EditorState state;
    state.sketch = NewSketch("MAP", 0);
    for (int i = 0; i < r.count; ++i)
      state.sketch.header.ForcedKinds[i] = {static_cast<int16_t>(i % 4 + 1), static_cast<int16_t>(i)};
    std::vector<std::string> forced;
    for (const editor::StripEntry& e : editor::StripEntries(state))
      if (e.line == 2) forced.push_back(e.text);
    ASSERT_GE(forced.size(), 2u);
    EXPECT_EQ(forced[1], r.shown) << r.count << " forced";
  }
}

TEST(MapSketch, ANewTwoFieldMapPlaysTheTwoPlayerRoundsPiece) {
  EXPECT_EQ(NewSketch("VS", 0).header.Music, Music::TwoPlayerRound);
}

TEST(MapSketch, NarrowingTheLayoutKeepsItsFrameAndWhatLiesOutside) {
  MapSketch sketch = NewSketch("MAP", 0);
  // Column 12 is inside the wide layout but outside the narrow one. Stepping the layout only
  // counts it as outside, and TrimToLayout is what removes it.
  sketch.cells[12][0] = 2;
  StepLayout(sketch);
  EXPECT_EQ(sketch.header.Layout, 1);
  EXPECT_EQ(sketch.header.Background2, 260);
  EXPECT_EQ(BubblesOutsideLayout(sketch), 1);
  TrimToLayout(sketch);
  EXPECT_EQ(BubblesOutsideLayout(sketch), 0);
  sketch.header.Background2 = 11;  // a map's own overlay stays as it is
  StepLayout(sketch);
  EXPECT_EQ(sketch.header.Background2, 11);
  MapSketch vs = NewSketch("VS", 0);
  // One step takes a VS map to layout 2, where the MAP sketch went to 1: the folder decides which
  // layouts are stepped through.
  StepLayout(vs);
  EXPECT_EQ(vs.header.Layout, 2);
}

// The folder must match in full and in upper case, and the number must be digits only, up to 999.
// Leading zeros are dropped, so MAP/001 gives 1.
TEST(MapEditorName, FolderAndNumberFromTheCommandLine) {
  const struct {
    const char* text;
    bool ok;
    const char* folder;
    int32_t number;
  } cases[] = {
      {"MAP/001", true, "MAP", 1}, {"VS/0", true, "VS", 0},    {"COM/999", true, "COM", 999},
      {"COM/1000", false, "", 0},  {"map/001", false, "", 0},  {"MAP/", false, "", 0},
      {"MAP/1a", false, "", 0},    {"../MAP/1", false, "", 0}, {"MAP001", false, "", 0},
  };
  for (const auto& c : cases) {
    std::string folder;
    int32_t number = -1;
    EXPECT_EQ(ParseMapName(c.text, folder, number), c.ok) << c.text;
    // The outputs are compared only for names that parse; a refused name promises nothing about
    // them.
    if (!c.ok) continue;
    EXPECT_EQ(folder, c.folder) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
  }
}

}  // namespace
