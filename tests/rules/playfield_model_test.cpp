// Grid geometry, neighbours, random sources and the sprite table.
#include <utility>

#include "rules_fixture.h"

namespace {
struct CellCase {
  int16_t layout, side, drop, a, b, expectA, expectB;
};

class PlayfieldModel : public RulesTest {};

// Runs a cell conversion on the case's side and returns its result pair.
template <typename Convert>
std::pair<int16_t, int16_t> Converted(const CellCase& c, Convert convert) {
  FieldLayout = c.layout;
  CurrentPlayer = c.side;
  PlayerState[c.side].CeilingDrop = c.drop;
  int16_t a = c.a, b = c.b;
  convert(a, b);
  return {a, b};
}

TEST_F(PlayfieldModel, PixelToCellTruncatesTowardZero) {
  const CellCase cases[] = {
      {0, 0, 0, 20, 30, 0, 0},                            // left of the field and above row 0 still map to cell (0, 0)
      {0, 0, 0, 9, 30, 0, 0},                             // 15 pixels left of the field
      {0, 0, 0, 8, 30, -1, 0},                            // 16 pixels left is column -1
      {1, 0, 0, 112, 46, 0, 1}, {0, 0, 2, 32, 60, 0, 0},  // two rows of ceiling: y 60 is row 0
      {2, 1, 1, 184, 32, 0, 0},                           // side 1 with the shift flag set: row 0 is shifted
      {2, 1, 0, 176, 32, 0, 0},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(Converted(c, PixelToCell), std::make_pair(c.expectA, c.expectB))
        << "layout " << c.layout << " at " << c.a << "," << c.b;
  }
}

TEST_F(PlayfieldModel, CellToPixelFollowsLayoutShiftAndCeiling) {
  const CellCase cases[] = {
      {1, 0, 0, 0, 1, 112, 46}, {0, 0, 0, 16, 0, 288, 32},
      {0, 0, 3, 0, 0, 32, 74},   // the lowered ceiling moves every row down
      {2, 1, 1, 0, 0, 184, 32},  // side 1, shift flag: row 0 shifted, no descent in pixels
      {2, 0, 0, 7, 2, 144, 60},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(Converted(c, CellToPixel), std::make_pair(c.expectA, c.expectB))
        << "layout " << c.layout << " cell " << c.a << "," << c.b;
  }
}

TEST_F(PlayfieldModel, NeighboursAtTheEdges) {
  FieldLayout = 1;
  SetFieldBounds();
  int16_t c, r;
  NeighbourOf(0, 0, 3, c, r);  // left of column 0 is the cell itself
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r, 0);
  NeighbourOf(7, 0, 0, c, r);  // right of column 7 lies outside the narrow field
  EXPECT_EQ(c, 8);
  EXPECT_GT(c, RulesScratch.ColMax);
  NeighbourOf(0, 1, 2, c, r);  // a shifted row's upper left is the cell above
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r, 0);
  NeighbourOf(0, 1, 1, c, r);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(r, 0);
}

TEST_F(PlayfieldModel, RuntimeGeneratorStartsFromSeedOne) {
  const int16_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int16_t value : expected) {
    EXPECT_EQ(RuntimeRand(), value);
  }
}

TEST_F(PlayfieldModel, RandomRangeStaysInsideItsBounds) {
  // The largest rand() value 32767 still gives 8: 1 + 32767 * 8 / 32768.
  bool sawEight = false;
  for (int i = 0; i < 100000; ++i) {
    const int16_t k = RandomRange(1, 8);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 8);
    sawEight = sawEight || k == 8;
  }
  EXPECT_TRUE(sawEight);
}

TEST_F(PlayfieldModel, TableCursorsWrapBothWays) {
  FillRandomTable();
  EXPECT_EQ(PlayerState[0].TableCursorUp, 0);
  EXPECT_EQ(PlayerState[1].TableCursorDown, 255);
  CurrentPlayer = 0;
  const int16_t last = RandomTable[255];
  EXPECT_EQ(TableRandomDown(0, 32767), last);
  EXPECT_EQ(PlayerState[0].TableCursorDown, 254);
  PlayerState[0].TableCursorUp = 255;
  TableRandomUp(1, 8);
  EXPECT_EQ(PlayerState[0].TableCursorUp, 0);
  PlayerState[0].TableCursorDown = 0;
  TableRandomDown(1, 8);
  EXPECT_EQ(PlayerState[0].TableCursorDown, 255);
}

TEST_F(PlayfieldModel, AllowedColourDrawIsBounded) {
  CurrentPlayer = 0;
  for (int16_t& v : RandomTable) v = 0;  // every table draw gives colour 1
  MapImage.AllowedColours[4] = 1;        // only colour 5 allowed
  EXPECT_EQ(RandomAllowedColour(), 5);
  for (int32_t& flag : MapImage.AllowedColours) flag = 0;
  EXPECT_EQ(RandomAllowedColour(), 1);  // a map without colours falls back to 1
}

TEST_F(PlayfieldModel, FullSpriteTableOverwritesTheEnds) {
  for (Sprite& s : SpriteTable) s.Kind = 14;
  FieldLayout = 0;
  EXPECT_EQ(PlaceBubble(1, 3, 3, 1, 280, 0), 511);
  EXPECT_EQ(SpawnSprite(14, 10, 10, 12, 276, 1), 0);
}

TEST_F(PlayfieldModel, SlotsComeFromTheirEnds) {
  FieldLayout = 0;
  EXPECT_EQ(PlaceBubble(1, 0, 0, 1, 280, 0), 0);
  EXPECT_EQ(PlaceBubble(2, 1, 0, 1, 301, 0), 1);
  EXPECT_EQ(SpawnSprite(14, 10, 10, 12, 276, 1), 511);
  SpriteTable[0].Kind = 0;
  EXPECT_EQ(PlaceBubble(3, 2, 0, 1, 322, 0), 0);
}

TEST_F(PlayfieldModel, OccupiedAreaOverlapIsTwelvePixels) {
  OccupiedAreaSet area;
  area.Add(100, 100);
  const struct {
    int16_t x, y;
    bool overlaps;
  } cases[] = {
      {112, 112, true}, {88, 88, true}, {113, 100, false}, {100, 87, false}, {112, 113, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(area.Overlaps(c.x, c.y), c.overlaps) << c.x << "," << c.y;
  }
  area.ShiftDown(28);
  EXPECT_TRUE(area.Overlaps(100, 114));
  EXPECT_FALSE(area.Overlaps(100, 100 - 1));
  area.Add(100, 114);  // already covered: the union does not change
  EXPECT_EQ(area.Count(), 1);
  area.Remove(100, 114);
  EXPECT_FALSE(area.Overlaps(100, 114));
}

TEST_F(PlayfieldModel, PlacingOntoAnOccupiedCellLeavesNoStraySprite) {
  FieldLayout = 0;
  const int16_t first = PlaceBubble(1, 4, 2, 1, 280, 0);
  const int16_t second = PlaceBubble(2, 4, 2, 1, 301, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(SpriteTable[first].Kind, 0);
  EXPECT_EQ(PlayerState[0].GridSprite[4][2], second);
  EXPECT_EQ(PlayerState[0].OccupiedArea.Count(), 1);
}

TEST_F(PlayfieldModel, RisingTextSkipsCharactersWithoutGlyphs) {
  SpawnRisingText(160, 162, "1 0");
  EXPECT_EQ(SpriteTable[511].Picture, '1' + 76);
  EXPECT_EQ(SpriteTable[511].X, 160 - 12 + 4);
  EXPECT_EQ(SpriteTable[511].Y, 162 + 72);
  EXPECT_EQ(SpriteTable[511].VelY, -12);
  EXPECT_EQ(SpriteTable[510].Picture, '0' + 76);
  EXPECT_EQ(SpriteTable[510].X, 160 - 12 + 4 + 16);
  EXPECT_EQ(SpriteTable[510].Timer, 8);
  EXPECT_EQ(SpriteTable[509].Kind, 0);
}
}  // namespace
