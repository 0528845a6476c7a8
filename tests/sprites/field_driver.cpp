/*
 * Plays fields frame by frame without a window, using the global player, shell and display records
 * as its shared state. The opener resets those records and loads the pictures, a start function
 * chooses the mode, round and characters and loads a map, and a play function then advances the
 * field by one frame. Each frame ends with the computer writing commands into the player records,
 * where the next frame's update finds them. Open the pictures before starting a field, since
 * opening resets the rules state and sets the data root for maps.
 */
#include "tests/sprites/field_driver.h"

#include <cstddef>
#include <vector>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/display.h"
#include "rules/rules.h"
#include "rules/rules_internal.h"
#include "shell/harness.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"

namespace spritetest {
namespace {
constexpr int32_t GoFrame = 30;
constexpr int16_t DemoSkill = 100, DemoRound = 2;

// The test is for equality, so a side is switched on in the one frame its count reaches 30; a side
// stopped later by MarkLoss stays stopped.
void Go() {
  for (PlayerStateRecord& side : PlayerState)
    if (side.FrameCount == GoFrame) side.Active = 1;
}

void CpuCommands(int16_t sides) {
  for (int16_t i = 0; i < sides; ++i) {
    CurrentPlayer = i;
    PlayerState[i].Command = CpuThink(CurrentPlayer, DemoSkill, DemoRound);
  }
}

// The round's end as the mode loops mark it: the fields stop, the winner's
// bubbles burst column by column.
void MarkLoss(int16_t loser) {
  const int16_t winner = static_cast<int16_t>(1 - loser);
  PlayerState[loser].Active = 0;
  // The count is at least 1 here, so LoseFrame becomes non-zero, which PlayVsFrame uses to report
  // a loss once. At count 250 it becomes 350.
  PlayerState[loser].LoseFrame = PlayerState[loser].FrameCount + 100;
  PlayerState[winner].Active = 0;
  PlayerState[winner].ClearFrame = PlayerState[winner].FrameCount + 100;
  // The global moves to the winner for the release and back to the loser, because PlayVsFrame
  // draws CurrentPlayer's side next.
  CurrentPlayer = winner;
  ReleaseFieldBubbles(CurrentPlayer);
  CurrentPlayer = loser;
}
}  // namespace

bool OpenBuiltPictures() {
  ResetRulesState();
  ResetShellState();
  gfxtest::ResetGraphicsWithWorkSurface();
  GameConfig.soundOn = 0;
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  if (!OpenPictureArchive()) return false;
  LoadPictureRange(0, LastPictureNumber);
  // Switched after the pictures are loaded, because they come from the build folder and the maps
  // from this one.
  ShellState.DataRoot = std::string(TIDEPOP_BINARY_DIR) + "/test_maps";
  return true;
}

void CloseBuiltPictures() {
  ReleaseScene();
  ClosePictureArchive();
  ResetGraphicsState();
}

uint64_t FrameHash() { return HashWorkSurface(); }

bool WriteFramePng(const std::string& path) {
  const plat::Surface& work = DisplayState.WorkSurface;
  // The cast makes the whole product size_t. Pixel 2 fills bytes 6, 7 and 8.
  std::vector<uint8_t> rgb(static_cast<size_t>(work.width) * work.height * 3);
  for (size_t i = 0; i < work.pixels.size(); ++i)
    plat::Expand565(work.pixels[i], rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  return plat::WritePng(path, rgb, work.width, work.height);
}

void StartVsField(int16_t opponent) {
  ShellState.GameMode = 1;
  ShellState.AttractActive = 0;
  ShellState.RuleSet = 1;
  ShellState.CourseChoice = 2;
  RoundNumber = 1;
  Level = 2;
  PlayerState[0].Character = 0;
  PlayerState[1].Character = opponent;
  FillRandomTable();
  LoadVsCpuMap();
}

int16_t PlayVsFrame() {
  for (PlayerStateRecord& side : PlayerState) ++side.FrameCount;
  Go();
  TransferAttacks(false);
  RestoreBackground();
  int16_t loser = -1;
  for (int16_t i = 0; i < 2; ++i) {
    CurrentPlayer = i;
    if (UpdateField2P(CurrentPlayer) == 1 && PlayerState[i].LoseFrame == 0) {
      loser = i;
      MarkLoss(i);
    }
    DrawPlayerSide(CurrentPlayer);
  }
  CharacterIdleAnimation(144, 192);
  AnimateSprites2P();
  CpuCommands(2);
  return loser;
}

void StartOnePlayerField(int32_t map) {
  ShellState.GameMode = 0;
  ShellState.AttractActive = 0;
  RoundNumber = 1;
  Level = 3;
  PlayerState[0].Character = 0;
  LoadPuzzleMap(map);
  PlayerState[0].GuideOn = 1;
}

int16_t PlayOnePlayerFrame() {
  PlayerStateRecord& side = PlayerState[0];
  ++side.FrameCount;
  Go();
  CurrentPlayer = 0;
  const int16_t result = UpdateField1P(CurrentPlayer);
  if (result == 1) side.LoseFrame = side.FrameCount + 100;
  if (result == 2) side.ClearFrame = side.FrameCount + 100;
  RestoreBackground();
  DrawPlayerSide(CurrentPlayer);
  AnimateSprites1P();
  CpuCommands(1);
  return result;
}

}  // namespace spritetest
