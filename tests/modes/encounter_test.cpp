// The walk across the world map and the encounter scenes: what each step
// draws where, how fire shortens them, what they load and free, and golden
// frames of one step of every scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/sound_effects.h"
#include "frame/frame_service_hooks.h"
#include "graphics/pictures.h"
#include "modes/encounter_script.h"
#include "modes/modes.h"
#include "modes/vs_map_walk.h"
#include "picture_names.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "rules/game_state.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/player_state.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"
#include "tests/platform/test_dir.h"
#include "tests/sprites/golden_values.h"

namespace {

namespace fs = std::filesystem;
using encounter::DrawnItem;

// Key states are indexed by Windows virtual-key code, in which 32 is the space bar.
constexpr int Space = 32;
// Fire is held from the wait of this step on (-1: never).
int FireFromStep = -1;
// The value of the platform's running frame counter when the current scene or walk began.
// PlayScene and PlayWalk set it just before the call, so frame numbers start again from zero for
// each run.
uint32_t FirstFrame = 0;
// Gets one entry per run, not per step: Observe adds to it at the first frame alone. Tests that
// read it clear it first.
std::vector<std::set<int16_t>> LoadedPerStep;
// Whether the ship's siren was ready to sound at the first frame.
bool SirenLoadedAtStart = false;

// Frames shown since FirstFrame was last set. Step 0 is shown as frame 1, so after step n has been
// presented this returns n + 1.
int Presented() { return static_cast<int>(plat::PresentedFrames() - FirstFrame); }

// The keyboard hook of every test in the fixture. It clears the whole state and presses space once
// the frame of step FireFromStep is out. With FireFromStep 5, the poll after step 4 sees 5 > 5 and
// no key, and the poll after step 5 sees 6 > 5 and fire.
void FireKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  if (FireFromStep >= 0 && Presented() > FireFromStep) state[Space] = 0x80;
}
void NoPause() {}
int32_t NoMessages(const plat::Message&) { return 0; }

// Takes a snapshot by asking about each picture number in turn. Tests compare snapshots from
// before and after a run to find what it left loaded.
std::set<int16_t> LoadedPictures() {
  std::set<int16_t> loaded;
  for (int16_t n = 0; n <= LastPictureNumber; ++n) {
    if (IsPictureLoaded(n)) loaded.insert(n);
  }
  return loaded;
}

// Effect numbers start at 1 while the table starts at 0, hence the - 1.
bool SirenLoaded() { return SoundEffectTable[Effect::ShipSiren - 1] != nullptr; }

// Runs at each present and acts on the first one after FirstFrame was set. By then the run has
// done its loading but has not yet freed anything, so this is the moment to record what it holds.
void Observe() {
  if (Presented() != 1) return;
  LoadedPerStep.push_back(LoadedPictures());
  SirenLoadedAtStart = SirenLoaded();
}

// The size lookup handed to the Stepper. It takes the right and bottom edges as width and height,
// which relies on the entry's rectangle starting at (0, 0). The number must be one that Picture()
// has an entry for.
void ArchiveSize(int16_t picture, int16_t& width, int16_t& height) {
  const PictureEntry* entry = Picture(picture);
  width = static_cast<int16_t>(entry->rect.right);
  height = static_cast<int16_t>(entry->rect.bottom);
}

// Gives each test a headless display, an open picture archive and reset game state, then plays
// scenes and walks with a scripted keyboard. The hooks and the observer work through the globals
// above, so a test sets FireFromStep before it calls PlayScene or PlayWalk and reads the recorded
// values afterwards.
class Encounter : public testing::Test {
 protected:
  void SetUp() override {
    // The backend is started by the first test that finds it missing. TearDown leaves it running,
    // so later tests in the process reuse it.
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    ResetShellState();
    ResetConfig();
    ResetRulesState();
    gfxtest::ResetGraphicsWithWorkSurface();
    DisplayState.initialised = 1;
    DisplayState.PresentFlipEnabled = 1;
    // Sound output is off, yet effects are still decoded and calls still reach the sound log; the
    // siren checks and the music test depend on both.
    GameConfig.soundOn = 0;
    ResetAudioState();
    ASSERT_TRUE(InitSound());
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;
    ASSERT_TRUE(OpenPictureArchive());
    // Loaded before a test takes its first snapshot, so the font appears in both the before and
    // after sets and does not count as a leftover.
    LoadPicture(6);  // the system font, resident in the game
    SetFrameServiceHooks({FireKeyboard, NoPause, NoMessages});
    plat::SetPresentObserver(Observe);
    FireFromStep = -1;
    LoadedPerStep.clear();
  }
  void TearDown() override {
    // The observer goes first, so that nothing presented during the clean-up is recorded. The
    // scene is released while the archive is still open.
    plat::SetPresentObserver(nullptr);
    SetSoundLogFile(nullptr);
    ResetFrameServiceHooks();
    ReleaseScene();
    ClosePictureArchive();
    ResetGraphicsState();
    ResetAudioState();
  }
  // Plays the scene of stage index `stage`; returns the steps shown.
  static int PlayScene(int16_t stage) {
    // Maps one stage index onto a course and a round. Stages 13 to 15 are rounds 1 to 3 of course
    // 1, and the lower ones are rounds of course 2 under their own number: 15 gives course 1,
    // round 3, and 11 gives course 2, round 11.
    ShellState.CourseChoice = static_cast<int16_t>(stage >= 13 ? 1 : 2);
    RoundNumber = static_cast<int16_t>(stage >= 13 ? stage - 12 : stage);
    // Must be read right before the scene starts, because both the returned count and the moment
    // fire is pressed are measured from here.
    FirstFrame = plat::PresentedFrames();
    EncounterScene();
    return Presented();
  }
  // Plays walk r on course 2 and returns the steps shown. The walk number is passed through
  // RoundNumber, and counts from 0.
  static int PlayWalk(int16_t r) {
    ShellState.CourseChoice = 2;
    RoundNumber = r;
    FirstFrame = plat::PresentedFrames();
    VsMapWalk();
    return Presented();
  }
  // Splits each log line into frame, kind and number and drops the frame, so expectations do not
  // depend on timing. A log that cannot be opened gives an empty list.
  static std::vector<std::string> SoundLog(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string frame, kind, number;
    while (in >> frame >> kind >> number) lines.push_back(kind + " " + number);
    return lines;
  }
};

// --- the scene tables, step by step ------------------------------------------

struct Expected {
  // One picture a step must draw. Most rows give just these three values and leave both flags
  // false, which then demands an uncentred picture at the exact y.
  int16_t picture, x, y;
  bool centred = false;
  bool jitter = false;  // y may be one more
};
// What one step of one stage must draw, in drawing order. Text items are left out of the
// comparison. An empty effects list is a demand too: the step must then ask for no effect.
struct StepCase {
  int16_t stage, step;
  std::vector<Expected> draws;
  std::vector<int16_t> effects = {};
};

// Height of picture n, for the figures that stand on a line.
int16_t H(int16_t n) {
  int16_t w = 0, h = 0;
  ArchiveSize(n, w, h);
  return h;
}
// Width of picture n, for pictures placed by their right edge: 224 - W(2088) is the x that makes
// picture 2088 end at 224.
int16_t W(int16_t n) {
  int16_t w = 0, h = 0;
  ArchiveSize(n, w, h);
  return w;
}

TEST_F(Encounter, StepsDrawWhatTheSceneTablesSay) {
  // Comes before the table, because the H() and W() entries in it read picture sizes while it is
  // being built.
  LoadPictureRange(1741, 2403);
  // Marks the rows of stage 9 whose y is moved by a random pixel. The row with y -44 accepts -44
  // or -43.
  const bool j = true;
  const std::vector<StepCase> cases = {
      {1, 0, {{1741, -48, 160}}},
      {1, 20, {{1741, 96, 160}, {1924, 220, 128}}},
      {1, 75, {{1771, 96, 160}, {1929, 160, 128}}},
      {1, 95, {{1777, 96, 160}, {1933, 160, 128}}},
      {15, 150, {{1778, 96, 160}, {1933, 160, 128}}},
      {2, 105, {{2022, 152, 160}, {1817, 88, 160}}},
      {2, 140, {{1998, 152, 160}, {1816, 72, 160}}},
      {3, 50, {{1976, 152, 144}, {1773, 96, 160}}},
      {3, 66, {{1979, 152, 144}, {1845, 96, 160}}},
      {3, 72, {{1981, 152, 144}, {1847, 96, 160}}},
      {4, 20, {{1741, 96, 160}, {1969, 260, 208}, {1962, 244, 144}}},
      {4, 100, {{1969, 176, 208}, {1966, 128, 96}, {1890, 64, 112}}},
      {4, 150, {{1969, 176, 208}, {1961, 160, 144}, {1892, 96, 160}, {1894, 96, 160}}},
      {5, 85, {{1993, 144, 112}, {1863, 96, 160}}},
      {5, 97, {{1991, 160, 128}, {1863, 96, 160}}},
      {5, 82, {{1995, 144, 128}, {1862, 96, 160}}},
      {6, 120, {{1950, 160, 144}, {1836, 96, 160}}},
      {6, 145, {{1960, 160, 144}, {1840, 96, 160}}},
      {7, 30, {{2036, 160, 212}, {2033, 144, 0}, {2037, 128, 32}, {1867, 96, 160}}},
      {7,
       60,
       {{2036, 176, 212},
        {2034, 160, 64},
        {2037, 144, 96},
        {2038, 248, 130},
        {2044, 256, 130},
        {2048, 232, 130},
        {2046, 224, 130},
        {1913, 72, 184}}},
      {8, 5, {{1741, -4, 160}}},
      {8, 80, {{1773, 80, 160}, {2065, 128, 160}, {1900, 136, 168}, {2060, 176, 160}}},
      {8, 100, {{1800, 72, 160}, {2065, 120, 160}, {2062, 168, 160}}},
      {9,
       20,
       {{1741, 96, 160},
        {1321, 176, -44, false, j},
        {1319, 160, -28, false, j},
        {1320, 192, -28, false, j},
        {1321, 176, -12, false, j},
        {1319, 176, 4, false, j}}},
      // g = 2: the third kind of pieces, then the player looking up
      {9,
       50,
       {{1327, 176, 76, false, j},
        {1325, 160, 92, false, j},
        {1326, 192, 92, false, j},
        {1327, 176, 108, false, j},
        {1325, 176, 124, false, j},
        {1744, 96, 160}}},
      {9, 70, {{1983, 160, 136}, {1774, 96, 160}}},
      {10, 40, {{1935, 128, static_cast<int16_t>(224 - H(1935))}, {1748, 96, 160}}},
      {10, 54, {{1942, 128, static_cast<int16_t>(224 - H(1942))}, {1751, 80, 112}}},
      {10, 55, {{1943, 128, static_cast<int16_t>(224 - H(1943))}, {1750, 80, 96}}},
      {11,
       37,
       {{1745, 96, 160},
        {2084, 160, 230},
        {2093, 224, 254},
        {2085, 176, 270},
        {2115, 288, 270},
        {2111, 192, 224},
        {2109, 224, 224},
        {2112, 256, 224},
        {2113, 288, 224},
        {2114, 160, 48, true},
        {2116, 44, 77}},
       {25}},
      {11,
       180,
       {{1854, 96, 160},
        {2084, 160, 39},
        {2115, 288, 79},
        {2098, 186, 175},
        {2101, 264, 175},
        {2093, 224, 63},
        {2088, static_cast<int16_t>(224 - W(2088)), 79}}},
      {11,
       200,
       {{1858, 96, 160},
        {2084, 160, 41},
        {2115, 288, 81},
        {2100, 186, 177},
        {2103, 264, 177},
        {2093, 224, 65},
        {2107, static_cast<int16_t>(224 - W(2107)), 25}}},
      {13, 50, {{2029, 144, 96}, {1875, 96, 160}}},
      {13, 70, {{2025, 160, 112}, {1762, 80, 160}}},
      {14, 60, {{1853, 96, 160}, {2071, 152, 128}, {2078, 144, 176, true}}},
      {14, 100, {{1824, 96, 160}, {2073, 152, 128}}},
  };
  for (const StepCase& c : cases) {
    const encounter::Script* script = encounter::ScriptFor(c.stage);
    ASSERT_NE(script, nullptr) << c.stage;
    encounter::Stepper stepper(*script, ArchiveSize);
    encounter::StepResult result;
    // The stepper is fresh for each case and goes through every step from 0, so whatever it
    // carries from one step to the next is as it would be in a scene. Only the last result is
    // kept.
    for (int16_t t = 0; t <= c.step; ++t) result = stepper.Step(t);
    std::vector<DrawnItem> pictures;
    // Text is taken out so that the remaining items line up by index with the table. The lettering
    // of stage 11 has a test of its own below.
    for (const DrawnItem& item : result.items) {
      if (item.text == nullptr) pictures.push_back(item);
    }
    // An assertion rather than an expectation, since the loop below indexes both lists by the same
    // i.
    ASSERT_EQ(pictures.size(), c.draws.size()) << "stage " << c.stage << " step " << c.step;
    for (size_t i = 0; i < c.draws.size(); ++i) {
      const Expected& e = c.draws[i];
      const DrawnItem& d = pictures[i];
      const std::string where =
          "stage " + std::to_string(c.stage) + " step " + std::to_string(c.step) + " item " + std::to_string(i);
      EXPECT_EQ(d.picture, e.picture) << where;
      EXPECT_EQ(d.x, e.x) << where;
      EXPECT_TRUE(d.y == e.y || (e.jitter && d.y == e.y + 1)) << where << ": y " << d.y << ", table " << e.y;
      EXPECT_EQ(d.centred, e.centred) << where;
    }
    EXPECT_EQ(result.effects, c.effects) << "stage " << c.stage << " step " << c.step;
  }
}

TEST_F(Encounter, TheBattleShipWarningIsTypedLineByLineOnPlates) {
  const encounter::Script* script = encounter::ScriptFor(11);
  ASSERT_NE(script, nullptr);
  encounter::Stepper stepper(*script, ArchiveSize);
  LoadPictureRange(2084, 2116);
  // The cases pin the typing speed of one character per step. Step 13 opens the first line with
  // nothing in it, and step 20, seven steps later, shows the seven characters of "    A H", spaces
  // included. At step 133 all lines are gone at once.
  struct Case {
    int16_t step;
    std::vector<std::string> lines;  // what each line shows
  } cases[] = {
      {12, {}},
      {13, {""}},
      {20, {"    A H"}},
      {50, {"    A HUGE BATTLE SHIP", " CODE N"}},
      {132,
       {"    A HUGE BATTLE SHIP", " CODE NO. -   CA20 - 100100", "MECHANICAL PROTOTYPE ORBLET",
        "    IS APPROACHING FAST"}},
      {133, {}},
  };
  // Kept outside the loop, so one stepper runs on from case to case. The steps in the table must
  // therefore rise strictly: a repeated or earlier step would skip the inner loop and leave an
  // empty result to be compared.
  int16_t t = 0;
  int16_t plateWidth = 0, plateHeight = 0;
  ArchiveSize(Pictures::WarningPlate, plateWidth, plateHeight);
  for (const Case& c : cases) {
    encounter::StepResult result;
    for (; t <= c.step; ++t) result = stepper.Step(t);
    std::vector<std::string> shown;
    std::vector<DrawnItem> plates;
    for (const DrawnItem& item : result.items) {
      if (item.text == nullptr) {
        if (item.picture == Pictures::WarningPlate) plates.push_back(item);
        continue;
      }
      EXPECT_EQ(item.x, 48);
      // The number of lines met so far is the index of this one, so lines stand 20 pixels apart:
      // the first at y 80, the second at 100.
      EXPECT_EQ(item.y, 80 + 20 * static_cast<int>(shown.size()));
      // Each line, once typed whole, lies on a plate drawn before it, with a margin all round.
      const auto width = static_cast<int16_t>(8 * std::strlen(item.text));
      // Plates are collected in the same pass, so a plate drawn after its line would not be in the
      // list yet and would fail here.
      ASSERT_GT(plates.size(), shown.size()) << "step " << c.step << ": no plate under line " << shown.size();
      const DrawnItem& plate = plates[shown.size()];
      EXPECT_TRUE(plate.x < item.x && plate.x + plateWidth > item.x + width && plate.y < item.y &&
                  plate.y + plateHeight > item.y + 8)
          << "step " << c.step << " line " << shown.size();
      // The item points at the complete line; its length says how much of it is typed.
      shown.emplace_back(item.text, static_cast<size_t>(item.length));
    }
    EXPECT_EQ(shown, c.lines) << "step " << c.step;
    // Rules out spare plates, and with the empty cases at steps 12 and 133 any plate before or
    // after the warning.
    EXPECT_EQ(plates.size(), shown.size()) << "step " << c.step;
  }
}

// Every picture a scene can draw is one it loads, and every scene frees
// all it loaded.
TEST_F(Encounter, EachSceneLoadsDrawsAndFreesItsOwnPictures) {
  const std::set<int16_t> before = LoadedPictures();
  // Stage 12 is absent because it has no script; StageTwelveOnlySetsTheOpponent covers it.
  for (int16_t stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) {
    const encounter::Script* script = encounter::ScriptFor(stage);
    ASSERT_NE(script, nullptr) << stage;
    // The scene loads the player's figure besides the ranges listed in its script, so it is added
    // by hand before the two sets are compared.
    std::set<int16_t> named = {Pictures::PlayerFigure};
    for (int16_t i = 0; i < script->pictureCount; ++i) {
      for (int16_t n = script->pictures[i].first; n <= script->pictures[i].last; ++n) named.insert(n);
    }
    LoadedPerStep.clear();
    FireFromStep = -1;
    const int steps = PlayScene(stage);
    // Steps count from 0, so a scene left to run shows one frame more than the number of its last
    // step.
    EXPECT_EQ(steps, script->lastStep + 1) << stage;
    ASSERT_EQ(LoadedPerStep.size(), 1u) << stage;
    std::set<int16_t> loaded;
    for (int16_t n : LoadedPerStep[0]) {
      // Removes what was resident before the scene, leaving just what the scene itself brought in.
      if (before.count(n) == 0) loaded.insert(n);
    }
    EXPECT_EQ(loaded, named) << "stage " << stage << " has loaded other pictures than its table names";
    // A second pass through the same script without playing it. It checks each drawn picture
    // against the loaded set, which the frame count and the snapshots cannot show.
    encounter::Stepper stepper(*script, ArchiveSize);
    for (int16_t t = 0; t <= script->lastStep; ++t) {
      for (const DrawnItem& item : stepper.Step(t).items) {
        if (item.text == nullptr) {
          EXPECT_EQ(named.count(item.picture), 1u) << "stage " << stage << " step " << t << " draws " << item.picture;
        }
      }
    }
    EXPECT_EQ(LoadedPictures(), before) << "stage " << stage << " left pictures loaded";
    // The siren is decoded before the ship comes down, not on its first call.
    EXPECT_EQ(SirenLoadedAtStart, script->battleShip) << stage;
    EXPECT_FALSE(SirenLoaded()) << "stage " << stage << " left its siren loaded";
    EXPECT_FALSE(SceneExists());
    EXPECT_EQ(PlayerState[1].Character, script->opponent);
  }
}

// Fire is noticed after a step has been shown, so that step still counts: held from step 0 it
// leaves one frame, from step 10 eleven.
TEST_F(Encounter, FireEndsASceneAfterTheCurrentStep) {
  for (int step : {0, 10, 140}) {
    FireFromStep = step;
    EXPECT_EQ(PlayScene(1), step + 1) << step;
  }
  FireFromStep = 5;
  EXPECT_EQ(PlayScene(11), 6);
}

TEST_F(Encounter, StageTwelveOnlySetsTheOpponent) {
  const std::set<int16_t> before = LoadedPictures();
  // The name and the character are set to values the call could be seen to change. The character
  // must become 15, while the screen name must stay as it is because no scene is opened.
  ShellState.ScreenName = "vscpu";
  PlayerState[1].Character = 3;
  EXPECT_EQ(PlayScene(12), 0);
  EXPECT_EQ(PlayerState[1].Character, 15);
  EXPECT_STREQ(ShellState.ScreenName, "vscpu");
  EXPECT_FALSE(SceneExists());
  EXPECT_EQ(LoadedPictures(), before);
  EXPECT_EQ(encounter::ScriptFor(12), nullptr);
}

TEST_F(Encounter, StageFifteenIsStageOneAtNight) {
  const encounter::Script* first = encounter::ScriptFor(1);
  const encounter::Script* last = encounter::ScriptFor(15);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->rows, first->rows);
  EXPECT_EQ(last->background, 242);
  EXPECT_EQ(last->opponent, 2);
  // The first step shows background 242 where no figure stands.
  FireFromStep = 0;
  EXPECT_EQ(PlayScene(15), 1);
  EXPECT_STREQ(ShellState.ScreenName, "encounter");
  EXPECT_EQ(PlayerState[1].Character, 2);
  // The scene has freed its background by now, so the test loads its own copy and frees it at the
  // end.
  LoadPicture(242);
  const PictureEntry* night = Picture(242);
  int same = 0;
  // Samples every eighth pixel of the upper right part of the view: 20 rows from y 0 to 152 and 20
  // columns from x 160 to 312. The figure is still off to the left at step 0, so each sample must
  // equal the background.
  for (int y = 0; y < 160; y += 8) {
    for (int x = 160; x < 320; x += 8) {
      same += DisplayState.WorkSurface.pixels[static_cast<size_t>(y * 320 + x)] ==
              night->surface->pixels[static_cast<size_t>(y * night->surface->width + x)];
    }
  }
  EXPECT_EQ(same, 20 * 20);
  FreePicture(242);
}

// --- the walk -------------------------------------------------------------------

TEST_F(Encounter, WalkFiguresAndPlaces) {
  // Places run in a straight line over 32 steps. Walk 3 goes from (112, 144) to (128, 128), so
  // step 6 lies 16 * 6 / 32 = 3 pixels along each axis, at (115, 141). Walk 7 pins the rounding:
  // 2/32 of its -72 is -4.5, and the expected x of 260 is 264 - 4, cut towards zero.
  struct Case {
    int16_t r, k, picture, x, y;
  } cases[] = {
      // first, middle and last step of the first walk (the camera at (376, 400))
      {0, 0, 864, 88, 120},
      {0, 16, 864, 112, 120},
      {0, 32, 864, 136, 120},
      // climbing right, up and to the right; k/2 = 3 shows the fourth step
      {3, 0, 857, 112, 144},
      {3, 6, 860, 115, 141},
      {3, 32, 859, 128, 128},
      // climbing left
      {4, 0, 849, 144, 176},
      {4, 16, 851, 136, 152},
      {4, 10, 850, 139, 161},
      // moving left
      {7, 0, 867, 264, 64},
      {7, 16, 867, 228, 88},
      {7, 2, 868, 260, 67},
      {7, 32, 867, 192, 112},
      // the last walk ends at the battle ship's place
      {10, 32, 864, 144, 120},
  };
  for (const Case& c : cases) {
    const WalkFrame f = VsMapWalkFrame(c.r, c.k);
    EXPECT_EQ(f.picture, c.picture) << c.r << " " << c.k;
    EXPECT_EQ(f.x, c.x) << c.r << " " << c.k;
    EXPECT_EQ(f.y, c.y) << c.r << " " << c.k;
  }
}

// Every walk follows the road drawn on the world map, from its first to its
// last step.
TEST_F(Encounter, WalksFollowTheRoadOnTheWorldMap) {
  ASSERT_EQ(LoadPicture(Pictures::WorldMap), 0);
  const PictureEntry* map = Picture(Pictures::WorldMap);
  ASSERT_TRUE(map != nullptr && map->loaded != 0);
  // The colour is converted to the surface's 16-bit pixel format, so that it can be compared with
  // stored pixels directly.
  const uint16_t road = gfxtest::Pixel(0xE8D098);
  // The world point at the middle of the 320 by 240 view for each walk. Taking off 160 and 120
  // gives the view's corner: walk 0 starts with its figure at world x 88 + 376 - 160 = 304.
  const int16_t cameras[WalkCount][2] = {{376, 400}, {480, 384}, {576, 368}, {640, 312}, {672, 216}, {592, 168},
                                         {464, 144}, {328, 232}, {220, 232}, {144, 136}, {376, 96}};
  for (int16_t r = 0; r < WalkCount; ++r) {
    // Every fourth step from 0 to 32, which takes in both ends of the walk.
    for (int16_t k = 0; k <= LastWalkStep; k += 4) {
      const WalkFrame f = VsMapWalkFrame(r, k);
      // The map's pixel under the figure: world points lie right of and below the picture's corner.
      const int x = f.x + cameras[r][0] - 160 - WorldMapLeft, y = f.y + cameras[r][1] - 120 - WorldMapTop;
      // The figure's point may miss the road by up to three pixels each way; one road pixel in the
      // 7 by 7 square around it is enough, and the search stops there.
      bool onRoad = false;
      for (int dy = -3; dy <= 3 && !onRoad; ++dy) {
        for (int dx = -3; dx <= 3 && !onRoad; ++dx) {
          onRoad = map->surface->pixels[static_cast<size_t>((y + dy) * map->surface->width + x + dx)] == road;
        }
      }
      EXPECT_TRUE(onRoad) << "walk " << r << " step " << k << " at (" << x << ", " << y << ")";
    }
  }
  FreePicture(Pictures::WorldMap);
}

// Black pixels of each presented walk frame (none when the map covers the
// whole view: the scene under it starts black).
std::vector<int> BlackPerFrame;
// Takes the place of Observe as present observer, and counts over the complete work surface as
// each frame goes out.
void CountBlack() {
  int black = 0;
  for (const uint16_t pixel : DisplayState.WorkSurface.pixels) black += pixel == 0 ? 1 : 0;
  BlackPerFrame.push_back(black);
}

// Every walk's camera stays over the world map: sea beyond the island's
// west and north coasts, never the black of no map.
TEST_F(Encounter, EveryWalkShowsTheMapToTheEdgesOfTheView) {
  plat::SetPresentObserver(CountBlack);
  for (int16_t r = 0; r < WalkCount; ++r) {
    BlackPerFrame.clear();
    ASSERT_EQ(PlayWalk(r), LastWalkStep + 1);
    ASSERT_EQ(BlackPerFrame.size(), static_cast<size_t>(LastWalkStep + 1));
    for (size_t k = 0; k < BlackPerFrame.size(); ++k) {
      EXPECT_EQ(BlackPerFrame[k], 0) << "walk " << r << " step " << k;
      // One message per walk is enough, as an uncovered edge would tend to repeat in the frames
      // that follow.
      if (BlackPerFrame[k] != 0) break;
    }
  }
}

// The cases bracket the limit. Fire after step 27 still ends the walk, with 28 frames shown, while
// fire from step 28 on is ignored and all 33 appear. However the walk ends, its figures and the
// map must be freed.
TEST_F(Encounter, FireShortensTheWalkOnlyBeforeStep28) {
  struct Case {
    int fireFrom, shown;
  } cases[] = {{-1, 33}, {0, 1}, {5, 6}, {27, 28}, {28, 33}, {31, 33}};
  for (const Case& c : cases) {
    FireFromStep = c.fireFrom;
    EXPECT_EQ(PlayWalk(4), c.shown) << c.fireFrom;
    EXPECT_STREQ(ShellState.ScreenName, "walk");
    EXPECT_FALSE(SceneExists());
    for (int16_t n = FirstWalkFigure; n <= LastWalkFigure; ++n) EXPECT_FALSE(IsPictureLoaded(n));
    EXPECT_FALSE(IsPictureLoaded(Pictures::WorldMap));
  }
}

TEST_F(Encounter, WalkAndSceneMusic) {
  const fs::path log = plat_test::TestDir() / "walk_sounds.txt";
  SetSoundLogFile(log.string().c_str());
  FireFromStep = 0;
  PlayWalk(0);
  PlayScene(1);
  FireFromStep = 62;  // the alarm sounds at steps 13, 37 and 61
  PlayScene(11);
  // Closes the log before it is read back.
  SetSoundLogFile(nullptr);
  std::vector<std::string> music;
  for (const std::string& line : SoundLog(log)) {
    // Stop lines are dropped, so the list holds what was started, in order. Stage 11 adds no music
    // line of its own, only its three alarms.
    if (line.rfind("stop", 0) != 0) music.push_back(line);
  }
  EXPECT_EQ(music, (std::vector<std::string>{"music 5", "music 6", "effect 25", "effect 25", "effect 25"}));
}

// --- golden frames -------------------------------------------------------------

const fs::path GoldenFile = fs::path(TIDEPOP_TEST_DATA_DIR) / "scenes" / "encounter_frames.txt";

// Fire at the step ends the scene with that step's frame on the work surface.
// Every step of every scene, as the tables make it: one hash per scene over
// each step's drawn items (picture, place, centring, the text shown) and
// effects, kept in the golden file. The pictures are given one size, so that
// the scenes' own arithmetic is what the hashes hold, not the art's.
TEST_F(Encounter, EveryStepOfEveryScene) {
  const auto sameSize = [](int16_t, int16_t& width, int16_t& height) { width = height = 32; };
  for (int16_t stage = 1; stage <= 15; ++stage) {
    const encounter::Script* script = encounter::ScriptFor(stage);
    // Skips stage 12, which has no script.
    if (script == nullptr) continue;
    // Seeded again for each scene, so that a hash does not depend on how many random numbers the
    // scenes before it used.
    std::srand(1);  // stage 9's pieces jitter
    encounter::Stepper stepper(*script, sameSize);
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    // Feeds a value in as eight bytes, lowest first. Widening everything to 64 bits gives each
    // field the same length in the hash, whatever its type.
    const auto mix = [&hash](int64_t value) {
      for (int byte = 0; byte < 8; ++byte) hash = (hash ^ static_cast<uint8_t>(value >> (8 * byte))) * 1099511628211ull;
    };
    for (int16_t t = 0; t <= script->lastStep; ++t) {
      const encounter::StepResult result = stepper.Step(t);
      mix(t);
      for (const DrawnItem& d : result.items) {
        mix(d.picture);
        mix(d.x);
        mix(d.y);
        mix(d.centred);
        // Hashes just the characters shown so far, so a change in typing speed changes the hash.
        for (int16_t i = 0; d.text != nullptr && i < d.length; ++i) mix(d.text[i]);
      }
      // The sign keeps an effect apart from a picture of the same number: effect 25 enters as -25.
      for (const int16_t effect : result.effects) mix(-effect);
    }
    const std::string name = "scene_steps_" + std::to_string(stage);
    // In writing mode the hash is stored and nothing is compared, so such a run says nothing about
    // whether the scenes are unchanged.
    if (golden::Writing()) {
      golden::Write(GoldenFile, name, hash);
      continue;
    }
    const auto values = golden::Read(GoldenFile);
    // Gives a readable failure for a missing entry; at() below would throw instead.
    ASSERT_EQ(values.count(name), 1u) << name << " is not in " << GoldenFile;
    EXPECT_EQ(values.at(name), hash) << name << ": a scene's steps changed (TIDEPOP_GOLDEN_WRITE=1 rewrites it)";
  }
}

TEST_F(Encounter, GoldenFrameOfEachScene) {
  struct Case {
    // Stage 11 is taken twice, at step 60 while the warning is being typed and at step 200 with
    // the ship in view.
    int16_t stage, step;
  } cases[] = {{1, 80}, {2, 70},  {3, 55},  {4, 110},  {5, 90},  {6, 100}, {7, 35},  {8, 120},
               {9, 40}, {10, 56}, {11, 60}, {11, 200}, {13, 50}, {14, 60}, {15, 100}};
  for (const Case& c : cases) {
    std::srand(1);  // stage 9's pieces jitter
    FireFromStep = c.step;
    // Confirms that fire stopped the scene at the wanted step before the work surface is compared
    // with the stored frame.
    ASSERT_EQ(PlayScene(c.stage), c.step + 1);
    golden::CheckFrame(GoldenFile, "encounter_" + std::to_string(c.stage) + "_" + std::to_string(c.step));
  }
}

TEST_F(Encounter, GoldenFrameOfAWalk) {
  // Step 16 is the middle of the walk, so 17 frames are shown, counting step 0.
  FireFromStep = 16;
  ASSERT_EQ(PlayWalk(6), 17);
  golden::CheckFrame(GoldenFile, "walk_6_16");
}

}  // namespace
