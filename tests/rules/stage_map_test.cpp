// The three map loaders, their file numbers and their defined outcomes for
// missing, short and damaged map files.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <cstddef>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules_fixture.h"

namespace {
class StageMap : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // One folder per test: ctest runs the tests of this suite side by side.
    scratch_ = std::filesystem::path(TIDEPOP_BINARY_DIR) / "rules_scratch_maps" /
               testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(scratch_ / "MAP");
  }
  void TearDown() override {
    std::filesystem::remove_all(scratch_);
    RulesTest::TearDown();
  }
  void WriteMap(int number, const uint8_t* bytes, size_t size) {
    char name[16];
    // The number is padded to three digits, so map 7 is written as 007.map.
    std::snprintf(name, sizeof name, "%03d.map", number);
    // The stream closes when the function returns, so the bytes are on file before the test calls
    // a loader.
    std::ofstream out(scratch_ / "MAP" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    ShellState.DataRoot = scratch_.string();
  }
  std::filesystem::path scratch_;
};

int Bubbles(int side) {
  int n = 0;
  for (int c = 0; c < GridColumns; ++c)
    for (int r = 0; r < GridRows; ++r) n += PlayerState[side].Grid[c][r] != 0;
  return n;
}

TEST_F(StageMap, PuzzleMapPlacesEveryKindWithItsBehaviour) {
  LoadPuzzleMap(3);
  EXPECT_EQ(FieldLayout, 0);
  EXPECT_EQ(StageBackground, 2);
  EXPECT_EQ(StageBackground2, 11);
  EXPECT_EQ(StageMusic, 20);
  const PlayerStateRecord& side = PlayerState[0];
  EXPECT_EQ(Bubbles(0), 20);
  EXPECT_EQ(side.Grid[12][0], 1);  // the random colour: the generator's first draw from seed 1
  const struct {
    int16_t column, kind, behaviour, picture;
  } cells[] = {
      {0, 1, 1, 280}, {8, 9, 1, 271}, {9, 10, 1, 263}, {10, 11, 2, 278}, {11, 12, 2, 270}, {13, 15, 1, 456},
  };
  for (const auto& c : cells) {
    // GridSprite holds an index into SpriteTable; the cell and its sprite each carry the kind, and
    // the two must agree.
    const Sprite& s = SpriteTable[side.GridSprite[c.column][0]];
    EXPECT_EQ(side.Grid[c.column][0], c.kind);
    EXPECT_EQ(s.Kind, c.kind);
    EXPECT_EQ(s.Behaviour, c.behaviour) << "kind " << c.kind;
    EXPECT_EQ(s.Picture, c.picture) << "kind " << c.kind;
  }
  // Forced table: draw 1 is the star, draw 2 the fire bubble, the rest random colours.
  EXPECT_EQ(side.LoadedKind, 9);
  EXPECT_EQ(side.NextKind, 10);
  // The forced table reaches side 1 as well, although a puzzle map places bubbles on side 0 only.
  EXPECT_EQ(PlayerState[1].ForcedKinds[2].Kind, 13);
  EXPECT_EQ(side.CeilingCountdown, 8 + 5 - 2);
  // Positions are held in 1/256 steps, so this is 160 and a half: 40960 + 128 = 41088.
  EXPECT_EQ(side.ShotX, 160 * 256 + 128);
  EXPECT_EQ(side.LeftBound, 32 * 256);
  EXPECT_EQ(side.RightBound, 288 * 256);
}

TEST_F(StageMap, LayoutsSetWallsAndLauncher) {
  // The bounds lie 8 inside the walls BuildField uses for the same layout: layout 1 has walls at
  // 96 and 224 and bounds at 104 and 216.
  const struct {
    int32_t map;
    int16_t layout, launcherX, left, right;
  } cases[] = {
      {1, 1, 160, 104, 216},
      {3, 0, 160, 32, 288},
      {4, 2, 88, 32, 144},
  };
  for (const auto& c : cases) {
    ResetRulesState();
    LoadPuzzleMap(c.map);
    EXPECT_EQ(FieldLayout, c.layout);
    EXPECT_EQ(PlayerState[0].LauncherX, c.launcherX);
    EXPECT_EQ(PlayerState[0].LeftBound, c.left * 256);
    EXPECT_EQ(PlayerState[0].RightBound, c.right * 256);
    EXPECT_EQ(Bubbles(1), 0) << "a puzzle map builds side 0 only";
  }
}

TEST_F(StageMap, VersusSidesGetTheSameRandomColours) {
  ShellState.GameMode = 2;
  // The random cells of a versus map take their colours from this table, so it has to be filled
  // before the load.
  FillRandomTable();
  LoadVsMap();
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_EQ(Bubbles(0), 25);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(PlayerState[0].Grid[c][r], PlayerState[1].Grid[c][r]) << c << "," << r;
    }
  // Equal cursors show that both sides used up the same number of table entries. Matching colours
  // alone would not prove that, and unequal cursors would let later draws drift apart.
  EXPECT_EQ(PlayerState[0].TableCursorUp, PlayerState[1].TableCursorUp);
  const Sprite& s = SpriteTable[PlayerState[1].GridSprite[2][0]];
  EXPECT_EQ(s.Behaviour, 13);
  EXPECT_EQ(s.Timer, 2 + 3);  // the field appears column by column
  EXPECT_EQ(s.Picture, KindPicture2P[s.Kind]);
  EXPECT_EQ(PlayerState[1].LauncherX, 232);
  EXPECT_EQ(PlayerState[1].LeftBound, 176 * 256);
}

TEST_F(StageMap, WinMarkersStartAtTheirCorners) {
  ShellState.GameMode = 2;
  FillRandomTable();
  // The wins must be set before the load, which makes one marker for each: two wins, two sprites.
  PlayerState[1].RoundsWon = 2;
  LoadVsMap();
  std::vector<int16_t> xs;
  for (const Sprite& s : SpriteTable)
    if (s.Kind == 14 && s.Behaviour == 15) xs.push_back(s.X);
  ASSERT_EQ(xs.size(), 2u);
  const PictureEntry* marker = Picture(696);
  // The markers are placed by their centre, so half the picture's width is added to the left edge.
  // Without a loaded picture the expected half width is 8, giving 176 and 192.
  const int16_t half = marker != nullptr && marker->loaded ? static_cast<int16_t>(marker->rect.Width() / 2) : 8;
  EXPECT_EQ(xs[0], 168 + half);
  EXPECT_EQ(xs[1], 184 + half);
}

TEST_F(StageMap, MapNumbersByCourseAndRuleSet) {
  // Rounds 1 and 33 of course 3 under rule set 2 share versus map 101, while the CPU map number
  // goes on from 101 to 133. Round 0 is covered too and gives 0 or 100 by rule set.
  const struct {
    int16_t ruleSet, course, round;
    int32_t vs, com;
  } cases[] = {
      {1, 2, 5, 0, 5},   {1, 1, 2, 0, 14}, {2, 3, 1, 101, 101}, {2, 3, 33, 101, 133},
      {1, 3, 17, 1, 17}, {1, 3, 0, 0, 0},  {2, 3, 0, 100, 100},
  };
  for (const auto& c : cases) {
    ShellState.RuleSet = c.ruleSet;
    ShellState.CourseChoice = c.course;
    RoundNumber = c.round;
    EXPECT_EQ(VsMapNumber(), c.vs) << c.ruleSet << "/" << c.course << "/" << c.round;
    EXPECT_EQ(VsCpuMapNumber(), c.com) << c.ruleSet << "/" << c.course << "/" << c.round;
  }
}

TEST_F(StageMap, MissingOrShortFileGivesAnEmptyPlayableField) {
  LoadPuzzleMap(1);  // something in the image first: it must not survive
  // If the first map were empty, the checks for an empty field below would pass without proving
  // anything.
  ASSERT_GT(Bubbles(0), 0);
  const uint8_t half[400] = {1, 0};
  WriteMap(7, half, sizeof half);
  // WriteMap has moved DataRoot to the scratch folder, which holds only 007.map, so number 8 finds
  // no file.
  for (int32_t number : {7, 8}) {  // short, then missing
    LoadPuzzleMap(number);
    EXPECT_EQ(Bubbles(0), 0);
    EXPECT_EQ(FieldLayout, 0);
    EXPECT_EQ(PlayerState[0].LauncherX, 160);
    EXPECT_EQ(PlayerState[0].LoadedKind, 5);
    PlayerState[0].Active = 1;
    EXPECT_EQ(Shoot(31, 1), 0);  // the shot sticks to the ceiling
  }
}

TEST_F(StageMap, AnUnusableMapIsToldOnceInABoxNamingIt) {
  const uint8_t half[400] = {1, 0};
  WriteMap(11, half, sizeof half);
  // A folder bearing the map's name gives a path that exists but cannot be read as a file. Number
  // 12 is simply never written.
  std::filesystem::create_directory(scratch_ / "MAP" / "013.map");
  MapImageRecord image;
  // This file has its full length, so the layout value is the only thing wrong with it.
  image.Layout = 7;
  image.AllowedColours[0] = 1;
  uint8_t whole[MapFileSize];
  EncodeMapImage(image, whole);
  WriteMap(14, whole, sizeof whole);
  const struct {
    int32_t number;
    std::string told;
  } cases[] = {
      {11, "cannot be read (it holds 400 of its 920 bytes); the round starts with an empty field."},
      {12, "cannot be read (it is missing); the round starts with an empty field."},
      {13, "cannot be read (it is a folder); the round starts with an empty field."},
      {14,
       "is damaged (its field layout 7 is none of 0, 1 and 2); the round is played on the usual field of its mode."},
  };
  for (const auto& c : cases) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.map", c.number);
    const std::string box = "[Orbtide] The stage map " + (scratch_ / "MAP" / name).string() + " " + c.told + "\n";
    // The capture spans both loads, so a second message would double the text and fail the exact
    // comparison.
    testing::internal::CaptureStderr();
    LoadPuzzleMap(c.number);
    LoadPuzzleMap(c.number);  // the same map again in the same run: told already
    EXPECT_EQ(testing::internal::GetCapturedStderr(), box) << c.number;
    EXPECT_EQ(FieldLayout, 0) << c.number;
  }
}

TEST_F(StageMap, RecordsOutsideTheFieldAreSkipped) {
  MapImageRecord image;
  image.Layout = 1;
  image.AllowedColours[0] = 1;
  // Row 0 of layout 1 ends at column 7 and row 1 at column 6, so {1, 8, 0} and {1, 7, 1} fall just
  // outside. The next three fail on column or row, and kinds 14, 22 and -4 are refused. Only the
  // first and the last two records remain.
  const MapBubble records[] = {{1, 0, 0},  {1, 8, 0},  {1, 7, 1},  {1, -1, 2}, {1, 0, 13}, {1, 0, 200},
                               {14, 2, 0}, {22, 3, 0}, {-4, 4, 0}, {2, 7, 0},  {13, 6, 1}};
  int n = 0;
  for (const MapBubble& b : records) image.Bubbles[n++] = b;
  // An entry is a kind and the draw it applies to. With 500 dropped, the entry for draw 2 moves up
  // to index 0 of the side's table.
  image.ForcedKinds[0] = {500, 1};
  image.ForcedKinds[1] = {3, 2};
  uint8_t bytes[MapFileSize];
  EncodeMapImage(image, bytes);
  WriteMap(9, bytes, sizeof bytes);
  LoadPuzzleMap(9);
  EXPECT_EQ(Bubbles(0), 3);
  EXPECT_EQ(PlayerState[0].Grid[0][0], 1);
  EXPECT_EQ(PlayerState[0].Grid[7][0], 2);
  // Kind 13 asks for a random colour, and colour 1 is the only one this map allows.
  EXPECT_EQ(PlayerState[0].Grid[6][1], 1);
  EXPECT_EQ(PlayerState[0].ForcedKinds[0].Kind, 3);  // the kind nothing can draw is left out
  EXPECT_LE(PlayerState[0].LoadedKind, 2);           // draw 1 was forced to 500: a colour on the field now
  EXPECT_EQ(PlayerState[0].NextKind, 3);
}

TEST_F(StageMap, FullBubbleListHasNoEndRecord) {
  MapImageRecord image;
  image.Layout = 0;
  image.AllowedColours[2] = 1;
  int n = 0;
  // Nine rows of 16 columns offer up to 144 records, enough to fill the list. With no unused
  // record to mark the end, the loader has to stop at the array's limit.
  for (int16_t r = 0; r <= 8 && n < MapBubbleCount; ++r)
    for (int16_t c = 0; c < 16 && n < MapBubbleCount; ++c) image.Bubbles[n++] = {3, c, r};
  uint8_t bytes[MapFileSize];
  EncodeMapImage(image, bytes);
  WriteMap(10, bytes, sizeof bytes);
  LoadPuzzleMap(10);
  EXPECT_EQ(Bubbles(0), MapBubbleCount);
}

TEST_F(StageMap, OnePlayerLayoutTwoKeepsItsCeiling) {
  LoadPuzzleMap(4);
  // One shot uses up a countdown of 1. On this map the ceiling must stay where it is while the
  // countdown starts again from a higher value.
  PlayerState[0].CeilingCountdown = 1;
  Shoot(31, 1);
  EXPECT_EQ(PlayerState[0].CeilingDrop, 0);
  EXPECT_GT(PlayerState[0].CeilingCountdown, 1);
}
}  // namespace

namespace {
// Attempts of "1 + rand() * 8 / 32768 until it is `colour`" from a given state.
int AttemptsUntil(uint32_t& seed, int colour) {
  // The loop ends only when the colour comes up, so it must be 1 to 8. The seed is a reference and
  // is left just after the successful draw.
  for (int attempts = 1;; ++attempts) {
    seed = seed * 214013u + 2531011u;
    // The 15-bit draw is scaled to 1 to 8: 0 to 4095 give 1, 4096 gives 2 and 32767 gives 8. From
    // seed 1 the first draw is 41, hence colour 1.
    if (1 + static_cast<int32_t>((seed >> 16) & 0x7FFF) * 8 / 32768 == colour) return attempts;
  }
}

TEST_F(StageMap, RandomColourOfAPuzzleMapDrawsOncePerAttempt) {
  // The reset in SetUp starts the generator at 1, so this copy runs in step with it.
  uint32_t seed = 1;
  AttemptsUntil(seed, 4);  // the one random cell; the launcher's two draws are forced
  LoadPuzzleMap(6);
  EXPECT_EQ(PlayerState[0].Grid[1][0], 4);
  // Equal seeds mean the load drew exactly as often as the loop above; one extra or missing draw
  // would part them.
  EXPECT_EQ(RandomState.Seed, seed);
}

TEST_F(StageMap, RandomColoursOfAVersusMapUseEachSidesCursor) {
  ShellState.GameMode = 1;
  RoundNumber = 1;
  FillRandomTable();
  // Read after the table is filled, so the comparison below measures the load alone.
  const uint32_t seed = RandomState.Seed;
  LoadVsCpuMap();
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_EQ(RandomState.Seed, seed);  // rand() untouched outside the attract cycle
  // Seven random cells, at least one table draw each, the same on both sides.
  EXPECT_GE(PlayerState[0].TableCursorUp, 7);
  EXPECT_EQ(PlayerState[0].TableCursorUp, PlayerState[1].TableCursorUp);
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(PlayerState[0].Grid[c][3], PlayerState[1].Grid[c][3]);
    EXPECT_TRUE(PlayerState[0].Grid[c][3] >= 1 && PlayerState[0].Grid[c][3] <= 5);
  }
}
}  // namespace
