// The endings: which picture each final node earns, the staff roll's reach,
// the score line, the VS staff pages, and whole endings run on an archive of
// one-pixel pictures, watched tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "graphics/draw_log.h"
#include "graphics/pictures.h"
#include "modes/endings.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "rules/rules.h"
#include "shell/pause.h"
#include "shell/window_proc.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/modes/numbered_run.h"
#include "tests/sprites/numbered_pictures.h"

namespace {

using spritetest::NumberedPictures;

// Nodes 0 and -3 stand for numbers without an ending of their own; they must fall back to the row
// that nodes 22 and 25 share. Node 23 is the odd one in layout, with its picture lower and its
// caption 8 pixels higher than the rest.
TEST(EndingTable, EachFinalNodeHasItsPictureAndCaption) {
  const struct {
    int16_t node, picture, pictureY;
    const char* caption;
  } cases[] = {
      {21, 448, 100, "YOU FOUND THE TREASURE BOX."}, {22, 454, 100, "YOU CAN RELAX AND BE FREE."},
      {23, 449, 124, "YOU ARE GETTING MARRIED."},    {24, 453, 100, "NOW, YOU HAVE MANY FRIENDS."},
      {25, 454, 100, "YOU CAN RELAX AND BE FREE."},  {26, 450, 100, "YOU HAVE EARNED A MEDAL OF HONOR."},
      {27, 452, 100, "YOU ARE NOW KING."},           {0, 454, 100, "YOU CAN RELAX AND BE FREE."},
      {-3, 454, 100, "YOU CAN RELAX AND BE FREE."},
  };
  for (const auto& c : cases) {
    const EndingRow& row = EndingForNode(c.node);
    EXPECT_EQ(row.picture, c.picture) << c.node;
    EXPECT_EQ(row.pictureY, c.pictureY) << c.node;
    EXPECT_STREQ(row.caption, c.caption) << c.node;
    EXPECT_EQ(row.captionY, c.node == 23 ? 192 : 200) << c.node;
  }
}

TEST(StaffRoll, LinesRunDownTheRollAndLeaveAfterScroll1796) {
  int16_t last = -1;
  for (const StaffLine& line : PuzzleStaffRoll) {
    ASSERT_NE(line.text, nullptr);
    // Offsets must rise strictly, so no two lines share a place. Starting from -1 lets the first
    // line have offset 0.
    EXPECT_GT(line.offset, last);
    last = line.offset;
    // Lines start at x 16 and take 8 pixels a character, so 38 characters are the most that fit a
    // width of 320.
    EXPECT_LE(16 + 8 * static_cast<int>(std::strlen(line.text)), 320) << line.text;
  }
  EXPECT_EQ(last, 1420);
  const struct {
    int32_t scroll;
    int lines;
  } cases[] = {{0, 0}, {120, 0}, {122, 1}, {1796, 1}, {1798, 0}, {5000, 0}};
  // The return value is the number of lines drawn. The cases sit on both edges of the roll: the
  // first line appears between scroll 120 and 122, and the last leaves between 1796 and 1798.
  for (const auto& c : cases) EXPECT_EQ(DrawPuzzleStaffRoll(c.scroll), c.lines) << c.scroll;
}

// The free software the game is built and tested with, as the credits name it.
TEST(StaffRoll, BothEndingsNameEveryLibraryTheGameIsBuiltWith) {
  // Lines are joined with a newline, so a name cannot be found by accident across the end of one
  // line and the start of the next.
  std::string roll, pages;
  for (const StaffLine& line : PuzzleStaffRoll) roll += std::string(line.text) + "\n";
  for (const StaffPage& page : VsStaffPages) {
    for (int i = 0; i < page.lineCount; ++i) pages += std::string(page.lines[i].text) + "\n";
  }
  for (const char* library :
       {"SDL2", "SDL2 MIXER", "LIBPNG", "ZLIB", "LIBVORBIS", "LIBOGG", "XXHASH", "GOOGLETEST", "GOOGLE BENCHMARK"}) {
    EXPECT_NE(roll.find(library), std::string::npos) << library << " is not in the puzzle staff roll";
    EXPECT_NE(pages.find(library), std::string::npos) << library << " is not on the VS staff pages";
  }
}

// The score is right-aligned in ten places and a fixed 0 follows it, so 26214 reads as 262140 and
// a score of 0 as 00. The result takes 16 characters and the terminator, within the 24 given.
TEST(StaffRoll, ScoreLineHasTenPlacesThenTheTrailingZero) {
  char line[24];
  FormatEndingScore(0, line);
  EXPECT_STREQ(line, "         00 PTS.");
  FormatEndingScore(26214, line);
  EXPECT_STREQ(line, "     262140 PTS.");
}

// The texts drawn, in order.
std::vector<std::string>& Texts() {
  static std::vector<std::string> texts;
  return texts;
}
// Installed as draw observer while an ending runs. It passes over pictures and keeps the text of
// each text item.
void NoteText(const gfx::DrawnItem& item) {
  if (item.isText) Texts().push_back(item.text);
}

// Samples chosen points of the screen at every tick and keeps the run of picture numbers seen
// there. A test names its points with WatchAt, plays an ending, then asks Showed or reads Seen.
class EndingRun : public NumberedRun {
 protected:
  void SetUp() override {
    NumberedRun::SetUp();
    // The map is static and outlives the test, so points left by an earlier one must be cleared.
    Seen().clear();
    SetTickWatcher(Watch);
  }
  void TearDown() override {
    SetTickWatcher(nullptr);
    NumberedRun::TearDown();
  }
  // Pixels to watch, and what each showed, in order, without repeats.
  static std::map<std::pair<int, int>, std::vector<int32_t>>& Seen() {
    static std::map<std::pair<int, int>, std::vector<int32_t>> seen;
    return seen;
  }
  // Looking the point up creates its empty list, and that entry is what makes Watch sample it.
  static void WatchAt(int x, int y) { Seen()[{x, y}]; }
  static void Watch(uint32_t) {
    for (auto& [at, pictures] : Seen()) {
      const int32_t p = NumberedPictures::At(at.first, at.second);
      // Notes a picture only when it differs from the one before. A blink between two pictures is
      // thus kept as an alternating run, while a still picture takes one entry however long it
      // stays.
      if (pictures.empty() || pictures.back() != p) pictures.push_back(p);
    }
  }
  static bool Showed(int x, int y, int32_t picture) {
    // A point that was not watched gets an empty list here and so answers false; WatchAt has to
    // come before the run.
    const std::vector<int32_t>& v = Seen()[{x, y}];
    return std::find(v.begin(), v.end(), picture) != v.end();
  }
};

TEST_F(EndingRun, VsPagesDrawTheirPicturesWhereTheTableSays) {
  for (int page = 1; page <= VsStaffPageCount; ++page) {
    // Pages are numbered from 1, the table from 0.
    const StaffPage& p = VsStaffPages[page - 1];
    NumberedPictures::Clear();
    DrawVsStaffPage(page);
    for (int i = 0; i < p.pictureCount; ++i) {
      const PagePicture& picture = p.pictures[i];
      // A picture whose corner lies off the screen has no pixel that could be sampled.
      if (picture.x < 0 || picture.y < 0) continue;
      // The pictures are one pixel each, so one can hide another only by having exactly the same
      // corner. Hidden ones are skipped, as the later picture is what the point shows.
      bool coveredLater = false;
      for (int j = i + 1; j < p.pictureCount; ++j) {  // a later picture on the same point wins
        coveredLater |= p.pictures[j].x == picture.x && p.pictures[j].y == picture.y;
      }
      if (!coveredLater) {
        EXPECT_EQ(NumberedPictures::At(picture.x, picture.y), picture.picture) << "page " << page;
      }
    }
    EXPECT_GT(p.lineCount, 0);
    for (int i = 0; i < p.lineCount; ++i) {
      EXPECT_LE(p.column + 8 * static_cast<int>(std::strlen(p.lines[i].text)), 320) << p.lines[i].text;
    }
  }
}

TEST_F(EndingRun, HardCourseBlinksItsExtraOverTheClosingPicture) {
  // Course 2 is the control: the same ending at the same point must show neither 754 nor 755, and
  // course 3 must show both.
  for (int16_t course : {2, 3}) {
    Seen().clear();
    WatchAt(200, 180);
    ShellState.CourseChoice = course;
    PlayerState[1].Character = 15;
    RoundNumber = 12;
    const uint32_t start = FrameTicks();
    VsCpuEnding();
    EXPECT_GE(FrameTicks() - start, 7900u + 550u);
    EXPECT_EQ(Showed(200, 180, 754), course == 3) << course;
    EXPECT_EQ(Showed(200, 180, 755), course == 3) << course;
    EXPECT_EQ(RoundNumber, 0);
    // The mode's own pictures are back for its clean-up; the ending's are gone.
    EXPECT_TRUE(IsPictureLoaded(479));
    EXPECT_TRUE(IsPictureLoaded(737));
    EXPECT_TRUE(IsPictureLoaded(842));
    EXPECT_FALSE(IsPictureLoaded(756));
    EXPECT_FALSE(IsPictureLoaded(1801));
    // The ending has freed pictures that the next pass needs, so all are loaded again.
    LoadPictureRange(1, LastPictureNumber);
  }
}

TEST_F(EndingRun, PuzzleEndingShowsItsPictureThenRollsOverEveryGroupsBackground) {
  const struct {
    int16_t node;
    // Points paired with a picture each must show at some time during the ending. For node 22 the
    // same point is listed twice, as 454 and 455 both appear there.
    std::vector<std::pair<std::pair<int, int>, int32_t>> shown;
  } cases[] = {
      {21, {{{160, 100}, 448}}},
      {22, {{{160, 100}, 454}, {{160, 100}, 455}}},
      {26, {{{160, 100}, 450}, {{120, 100}, 450}, {{270, 100}, 451}}},
  };
  const int16_t backgrounds[6] = {247, 248, 249, 250, 251, 252};
  for (const auto& c : cases) {
    Seen().clear();
    for (const auto& s : c.shown) WatchAt(s.first.first, s.first.second);
    WatchAt(0, 0);
    WatchAt(160, 160);
    std::copy(std::begin(backgrounds), std::end(backgrounds), PuzzleProgress.RouteBackgrounds);
    // The two scores differ so that the text shows whose is used: 1234 is printed as 12340, while
    // the other player's would read 990.
    PlayerState[0].Score = 1234;
    PlayerState[1].Score = 99;
    RoundNumber = 30;
    Texts().clear();
    gfx::SetDrawObserver(NoteText);
    PuzzleEnding(c.node);
    gfx::SetDrawObserver(nullptr);
    // The player's own score, under its heading.
    EXPECT_EQ(std::count(Texts().begin(), Texts().end(), "YOUR SCORE IS"), 1) << c.node;
    EXPECT_EQ(std::count(Texts().begin(), Texts().end(), "      12340 PTS."), 1) << c.node;
    for (const auto& s : c.shown) {
      EXPECT_TRUE(Showed(s.first.first, s.first.second, s.second)) << c.node << " " << s.second;
    }
    // The groups' backgrounds in the order played, then the score tile.
    std::vector<int32_t> corner;
    for (int32_t p : Seen()[{0, 0}]) {
      // Keeps just the backgrounds and the score tile, so other pictures passing through the
      // corner do not disturb the order being checked.
      if ((p >= 247 && p <= 252) || p == 758) corner.push_back(p);
    }
    EXPECT_EQ(corner, (std::vector<int32_t>{247, 248, 249, 250, 251, 252, 758})) << c.node;
    EXPECT_TRUE(Showed(160, 160, 1741)) << c.node;
    EXPECT_EQ(RoundNumber, 0);
    EXPECT_FALSE(IsPictureLoaded(247));
    EXPECT_FALSE(IsPictureLoaded(5));
    LoadPictureRange(1, LastPictureNumber);
  }
}

// Every key held from the first frame on: fire, start, the arrows.
void HoldEverything(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  for (int key : {13, 32, 37, 38, 39, 40}) state[key] = 0x80;
}
// The control for HoldEverything: the same hook with no key down.
void HoldNothing(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
}

TEST_F(EndingRun, NoKeySkipsAnEnding) {
  // Ticks taken, indexed by keys held or not, then by puzzle or VS ending.
  uint32_t elapsed[2][2] = {};
  for (int held = 0; held < 2; ++held) {
    SetFrameServiceHooks({held ? HoldEverything : HoldNothing, PauseGame, WindowProc});
    for (int ending = 0; ending < 2; ++ending) {
      // Each ending frees pictures, so every run starts from a full set.
      LoadPictureRange(1, LastPictureNumber);
      ShellState.CourseChoice = 2;
      const uint32_t start = FrameTicks();
      if (ending == 0) {
        PuzzleEnding(24);
      } else {
        VsCpuEnding();
      }
      elapsed[held][ending] = FrameTicks() - start;
    }
  }
  ResetFrameServiceHooks();
  for (int ending = 0; ending < 2; ++ending) {
    EXPECT_GE(elapsed[0][ending], 7900u + 550u) << ending;
    // The larger is taken first because the ticks are unsigned and a negative difference would
    // wrap to a huge number. Two ticks of slack are allowed between a run with keys held and one
    // without.
    EXPECT_LE(elapsed[1][ending] > elapsed[0][ending] ? elapsed[1][ending] - elapsed[0][ending]
                                                      : elapsed[0][ending] - elapsed[1][ending],
              2u)
        << ending;
  }
}

}  // namespace
