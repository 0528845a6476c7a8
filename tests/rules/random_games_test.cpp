// Long random games on random maps, one and two fields: after every frame the
// grid, the grid's sprite slots, the sprites and the occupied area agree, and
// no index has left its array. TIDEPOP_RULES_SHOTS sets the number of shots.
#include <cstdlib>
#include <random>

#include "rules_fixture.h"

namespace {
// Plays seeded random rounds without a display until the shot budget is spent, alternating one
// field and two. StartRound builds a field from RandomMap, the test loop feeds random commands to
// the update functions and steps the sprites, and CheckSide then compares the tables that describe
// the same bubbles. The routines under test work on the global CurrentPlayer, so it is set before
// a side is updated or checked.
int32_t ShotBudget() {
  const char* text = std::getenv("TIDEPOP_RULES_SHOTS");
  const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
  // Unset, not a number, zero and negative all end up at 20000.
  return n > 0 ? static_cast<int32_t>(n) : 20000;
}

// Behaviours a sprite may have while it fills a grid cell. CheckSide uses the set in both
// directions: a cell's sprite must be in it, and a sprite in it must own a cell.
bool GridBehaviour(int16_t behaviour) {
  return behaviour == 1 || behaviour == 2 || behaviour == 4 || behaviour == 13 || behaviour == 14;
}

class RandomGames : public RulesTest {
 protected:
  // The fixed seed makes a failing round and frame come back on the next run with the same
  // standard library; the distribution's results may differ between libraries.
  std::mt19937 pick{12345};
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); }

  void RandomMap(bool versus) {
    MapImage = MapImageRecord{};
    MapImage.Layout = static_cast<int16_t>(versus ? 2 : Pick(0, 2));
    const int colours = Pick(1, 8);
    // Draws may repeat, so fewer flags than colours can be set, but at least one is.
    for (int k = 0; k < colours; ++k) MapImage.AllowedColours[Pick(0, 7)] = 1;
    const int forced = Pick(0, 3);
    for (int i = 0; i < forced; ++i) {
      static const int16_t kinds[] = {9, 10, 13, 11, 12, 15, 1, 2};
      MapImage.ForcedKinds[i] = {kinds[Pick(0, 7)], static_cast<int16_t>(Pick(0, 5) == 0 ? -1 : Pick(1, 30))};
    }
    const int wide = MapImage.Layout == 0 ? 17 : 8;
    int n = 0;
    // The limit is drawn anew for every row: rows 0 to 2 always pass it, row 3 passes six times in
    // seven, and row 9 never does.
    for (int16_t r = 0; r <= Pick(2, 8) && n < MapBubbleCount; ++r) {
      // Odd rows are shifted and hold one cell fewer: 16 of 17, or 7 of 8.
      for (int16_t c = 0; c < wide - r % 2 && n < MapBubbleCount; ++c) {
        if (Pick(0, 9) < 2) continue;
        static const int16_t special[] = {9, 10, 11, 12, 13, 15, 16, 21};
        const int16_t kind = Pick(0, 9) == 0 ? special[Pick(0, 7)] : static_cast<int16_t>(Pick(1, colours));
        MapImage.Bubbles[n++] = {kind, c, r};
      }
    }
  }

  void StartRound(bool versus) {
    ResetPlayfield();
    ClearGrids();
    ShellState.GameMode = versus ? 1 : 0;
    Level = static_cast<int16_t>(Pick(1, 3));
    SlowCeilingMap = Pick(0, 3) == 0;
    RandomMap(versus);
    if (versus) {
      // Versus draws come from this table, so it is filled before the fields are built.
      FillRandomTable();
      BuildVsFields(false);
    } else {
      BuildPuzzleField();
    }
    for (PlayerStateRecord& side : PlayerState) side.Active = 1;
  }

  // Uses ASSERT, which only leaves this function; the caller needs ASSERT_NO_FATAL_FAILURE to stop
  // the test.
  static void CheckSide(int16_t s) {
    CurrentPlayer = s;
    const PlayerStateRecord& side = PlayerState[s];
    SetFieldBounds();
    // After a loss (5) or a win (6) the area may keep squares whose cells are already empty, as
    // greying does, so the count is compared only before that.
    const bool ended = side.FieldState == 5 || side.FieldState == 6;
    int cells = 0;
    for (int16_t c = 0; c < GridColumns; ++c) {
      for (int16_t r = 0; r < GridRows; ++r) {
        const int16_t kind = side.Grid[c][r];
        if (kind == 0) continue;
        ++cells;
        ASSERT_LE(r, 12);
        ASSERT_LE(c, RulesScratch.ColMax);
        ASSERT_TRUE(kind >= 1 && kind <= LastKind && kind != KindEffect && kind != KindRandom) << kind;
        const int16_t slot = side.GridSprite[c][r];
        // Checked before the slot is used as an index.
        ASSERT_TRUE(slot >= 0 && slot < SpriteCount);
        const Sprite& sprite = SpriteTable[slot];
        ASSERT_EQ(sprite.Kind, kind) << "cell " << c << "," << r;
        ASSERT_EQ(sprite.Owner, s);
        ASSERT_EQ(sprite.Column, c);
        ASSERT_EQ(sprite.Row, r);
        ASSERT_TRUE(GridBehaviour(sprite.Behaviour)) << sprite.Behaviour;
        int16_t x = c, y = r;
        CellToPixel(x, y);
        ASSERT_EQ(sprite.X, x) << "cell " << c << "," << r;
        ASSERT_EQ(sprite.Y, y) << "cell " << c << "," << r;
        ASSERT_TRUE(side.OccupiedArea.Contains(x, y));
      }
    }
    if (!ended) {
      // Since the area contains the position of every filled cell, an equal count means that it
      // holds nothing else.
      ASSERT_EQ(side.OccupiedArea.Count(), cells);
    }
    // The other direction: finds sprites that still act as grid bubbles although no cell points to
    // them.
    for (int16_t slot = 0; slot < SpriteCount; ++slot) {
      const Sprite& sprite = SpriteTable[slot];
      if (sprite.Owner != s || sprite.Kind == 0 || sprite.Kind == KindEffect) continue;
      if (!GridBehaviour(sprite.Behaviour) || (sprite.Behaviour == 2 && sprite.Picture == 279)) continue;
      ASSERT_TRUE(sprite.Column >= 0 && sprite.Column < GridColumns && sprite.Row >= 0 && sprite.Row < GridRows);
      ASSERT_EQ(side.GridSprite[sprite.Column][sprite.Row], slot) << "stray sprite " << slot;
    }
    for (const RisingEntry& e : side.RisingGarbage) {
      ASSERT_TRUE(e.Kind >= 0 && e.Kind <= 8);
      if (e.Kind != 0) {
        ASSERT_TRUE(e.Row >= 0 && e.Row <= 11);
      }
    }
    ASSERT_TRUE(side.TableCursorUp >= 0 && side.TableCursorUp <= 255);
    ASSERT_TRUE(side.TableCursorDown >= 0 && side.TableCursorDown <= 255);
    ASSERT_TRUE(side.Angle >= 0 && side.Angle <= 62);
    ASSERT_TRUE(side.LoadedKind >= 1 && side.LoadedKind <= LastKind);
    ASSERT_TRUE(side.AttachColumn >= 0 && side.AttachColumn < GridColumns);
    ASSERT_TRUE(side.AttachRow >= 0 && side.AttachRow < GridRows);
  }
};

TEST_F(RandomGames, FieldsSpritesAndAreasAgreeAfterEveryShot) {
  const int32_t budget = ShotBudget();
  int32_t shots = 0, rounds = 0;
  while (shots < budget) {
    const bool versus = rounds % 2 == 1;
    StartRound(versus);
    ++rounds;
    for (int frame = 0; frame < 5000 && shots < budget; ++frame) {
      bool over = false;
      for (int16_t s = 0; s < (versus ? 2 : 1); ++s) {
        PlayerStateRecord& side = PlayerState[s];
        ++side.FrameCount;
        CurrentPlayer = s;
        // One time in four the angle is set directly, 11 to 71 giving 1 to 61; otherwise a small
        // command, some of which do nothing.
        side.Command = Pick(0, 3) == 0 ? static_cast<int16_t>(10 + Pick(1, 61)) : static_cast<int16_t>(Pick(-5, 5));
        if (side.Active == 1 && Pick(0, 2) == 0) side.Command = 1;
        const int32_t last = side.LastShotFrame;
        const int16_t result = versus ? UpdateField2P(CurrentPlayer) : UpdateField1P(CurrentPlayer);
        // An update that ends the round also counts, even if LastShotFrame did not change.
        if (side.LastShotFrame != last || result != 0) ++shots;
        if (result != 0) over = true;
        // The loop counts the state timer down itself, and the state is judged again in the frame
        // where it reaches 0.
        if (side.FieldStateTimer != 0 && --side.FieldStateTimer == 0) UpdateRoundState(CurrentPlayer);
      }
      if (versus) {
        TransferAttacks(Pick(0, 1) == 0);
        if (Pick(0, 5) == 0) {
          CurrentPlayer = static_cast<int16_t>(Pick(0, 1));
          SendAttack(CurrentPlayer, static_cast<int16_t>(Pick(4, 12)), 88, 100);
        }
      }
      StepSpritesHeadless();
      for (int16_t s = 0; s < (versus ? 2 : 1); ++s) {
        ASSERT_NO_FATAL_FAILURE(CheckSide(s)) << "round " << rounds << " frame " << frame;
      }
      // Leaves only after both sides were updated and checked, so the final frame is covered too.
      if (over) break;
    }
    if (versus) {
      for (int16_t s = 0; s < 2; ++s) {
        CurrentPlayer = s;
        ReleaseFieldBubbles(CurrentPlayer);
      }
    }
  }
  EXPECT_GE(shots, budget);
  RecordProperty("rounds", rounds);
}
}  // namespace
