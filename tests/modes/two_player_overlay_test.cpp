// The two-player round sequencer, frame by frame after a round win: the
// marks growing outwards, the next round 95 frames after a win inside a
// match, the banner and the countdown after a won match, the continue that
// starts a new match, the countdown that runs out, and the start key that
// shortens it except in a network game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/two_player_overlay.h"
#include "platform/backend.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/modes/numbered_run.h"
#include "tests/sprites/numbered_pictures.h"

namespace {

using spritetest::NumberedPictures;

constexpr int32_t WinFrame = 500;

class TwoPlayerOverlayRun : public NumberedRun {
 protected:
  void SetUp() override {
    NumberedRun::SetUp();
    ResetRound();
  }

  static void ResetRound() {
    ResetRecords();
    TwoPlayerOverlayState = TwoPlayerOverlayRecord{};
    RoundOver = 0;
    RoundResult = 0;
    const int16_t launcherX[2] = {88, 232};
    for (int16_t i = 0; i < 2; ++i) {
      PlayerState[i].LauncherX = launcherX[i];
      PlayerState[i].LauncherY = 192;
      PlayerState[i].FrameCount = WinFrame;
    }
  }

  // Side `winner` wins in frame WinFrame, as the mode's loss handling says.
  static void Win(int16_t winner, int16_t roundsBefore) {
    PlayerState[winner].RoundsWon = roundsBefore;
    PlayerState[winner].ClearFrame = WinFrame + 100;
    PlayerState[1 - winner].LoseFrame = WinFrame + 100;
    RoundResult = 1;
  }
  // One frame: both counts up, then the overlay. Returns the new frame.
  static int32_t Step() {
    for (PlayerStateRecord& side : PlayerState) side.FrameCount += 1;
    for (PlayerStateRecord& side : PlayerState) side.Command = Command::None;
    TwoPlayerOverlay();
    return PlayerState[0].FrameCount;
  }
  // Runs frames until RoundOver (or the limit); returns the frame it ended in.
  static int32_t RunUntilRoundOver(int32_t limit = 1000) {
    for (int32_t i = 0; i < limit; ++i) {
      const int32_t f = Step();
      if (RoundOver != 0) return f;
    }
    return -1;
  }
  static std::vector<int16_t> MarkXs() {
    std::vector<int16_t> xs;
    for (const Sprite& s : SpriteTable)
      if (s.Kind != 0 && s.Picture == 696) xs.push_back(s.X);
    return xs;
  }
  static int CountPictures(int16_t first, int16_t last) {
    int n = 0;
    for (const Sprite& s : SpriteTable)
      if (s.Kind != 0 && s.Picture >= first && s.Picture <= last) ++n;
    return n;
  }
  static int16_t MarkHalfWidth() { return static_cast<int16_t>(Picture(696)->rect.Width() / 2); }
};

TEST_F(TwoPlayerOverlayRun, RoundInsideAMatchEndsNinetyFiveFramesAfterTheWinWithTheMarkOutwards) {
  MatchPointTarget = 3;
  Win(1, 1);
  for (int32_t f = Step(); f < WinFrame + 20; f = Step()) EXPECT_TRUE(MarkXs().empty()) << f;
  EXPECT_EQ(PlayerState[1].RoundsWon, 2);
  EXPECT_EQ(PlayerState[1].FieldState, 6);
  EXPECT_EQ(CountPictures(724, 731), 8);
  ASSERT_EQ(MarkXs().size(), 1u);
  EXPECT_EQ(MarkXs()[0], 184 + MarkHalfWidth());  // the second mark of side 1 starts at x = 184
  EXPECT_EQ(RunUntilRoundOver(), WinFrame + 95);
  EXPECT_EQ(RoundResult, 1);
  EXPECT_EQ(PlayerState[1].MatchesWon, 0);
  EXPECT_EQ(CountPictures(713, 716), 0);
  EXPECT_EQ(PlayerState[1].ContinueEnd, 0);
}

TEST_F(TwoPlayerOverlayRun, SideZeroMarksGrowToTheLeftFrom136) {
  MatchPointTarget = 3;
  for (int16_t before = 0; before < 2; ++before) {
    ResetRound();
    MatchPointTarget = 3;
    Win(0, before);
    while (Step() < WinFrame + 20) {}
    ASSERT_EQ(MarkXs().size(), 1u);
    EXPECT_EQ(MarkXs()[0], 136 - 16 * before + MarkHalfWidth()) << before;
  }
}

TEST_F(TwoPlayerOverlayRun, MatchPointOneShowsTheBannerThenTheCountdownAndFireStartsANewMatch) {
  MatchPointTarget = 1;
  Win(0, 0);
  while (Step() < WinFrame + 59) {}
  EXPECT_EQ(CountPictures(724, 731), 8);
  EXPECT_EQ(Step(), WinFrame + 60);
  EXPECT_EQ(CountPictures(724, 731), 0);  // the letters make room for the banner
  EXPECT_EQ(CountPictures(713, 713), 1);
  EXPECT_EQ(CountPictures(714, 714), 1);
  EXPECT_EQ(CountPictures(715, 715), 1);  // "1": side 0 won
  EXPECT_EQ(PlayerState[0].MatchesWon, 1);
  EXPECT_EQ(PlayerState[0].RoundEndFrame, 0);
  // The banner goes a frame before "CONTINUE" is first drawn: the sprites
  // of that frame are drawn before the overlay.
  for (int32_t f = Step(); f < WinFrame + 100; f = Step()) {
    EXPECT_EQ(ShellState.StartKeyActive, 0);
    EXPECT_EQ(CountPictures(713, 716), f < WinFrame + 99 ? 3 : 0) << f - WinFrame;
  }
  EXPECT_EQ(ShellState.StartKeyActive, 1);
  EXPECT_EQ(ShellState.PauseAllowed, 0);
  EXPECT_EQ(PlayerState[0].ContinueEnd, WinFrame + 249);
  EXPECT_EQ(CountPictures(713, 716), 0);
  EXPECT_EQ(NumberedPictures::At(160, 144), 167 + 9);
  const int16_t credits = ShellState.Credits;
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(NumberedPictures::At(160, 144), 167 + (149 - 40) / 15);
  // Player 2's fire takes the continue too, and it costs no credit.
  for (PlayerStateRecord& side : PlayerState) side.FrameCount += 1;
  PlayerState[1].Command = Command::Fire;
  TwoPlayerOverlay();
  EXPECT_EQ(RoundOver, 1);
  EXPECT_EQ(RoundResult, 0);
  EXPECT_EQ(ShellState.Credits, credits);
}

TEST_F(TwoPlayerOverlayRun, CountdownRunningOutEndsTheGameTenFramesLater) {
  MatchPointTarget = 1;
  Win(1, 0);
  EXPECT_EQ(RunUntilRoundOver(), WinFrame + 100 + 149 + 10);
  EXPECT_EQ(RoundResult, 3);
  EXPECT_EQ(PlayerState[1].MatchesWon, 1);
}

TEST_F(TwoPlayerOverlayRun, StartShortensTheCountdownExceptInANetworkGame) {
  for (int network = 0; network < 2; ++network) {
    ResetRound();
    ShellState.NetworkGameActive = network;
    MatchPointTarget = 1;
    Win(0, 0);
    while (Step() < WinFrame + 100) {}
    for (PlayerStateRecord& side : PlayerState) side.FrameCount += 1;
    PlayerState[1].Command = Command::Start;
    TwoPlayerOverlay();
    EXPECT_EQ(PlayerState[0].ContinueEnd, WinFrame + 249 - (network ? 0 : 15)) << network;
  }
}

TEST_F(TwoPlayerOverlayRun, VsHeaderShowsASlotPerRoundOfTheMatchPoint) {
  for (int16_t matchPoint = 1; matchPoint <= 3; ++matchPoint) {
    ResetRound();
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;  // the shipped standard map
    ShellState.GameMode = 2;
    ShellState.CourseChoice = 2;
    MatchPointTarget = matchPoint;
    FillRandomTable();
    NumberedPictures::Clear();
    LoadVsMap();
    for (int16_t i = 0; i < 4; ++i) {
      const int32_t expected = i < matchPoint ? 695 : -1;
      EXPECT_EQ(NumberedPictures::At(128 - 16 * i + 8, 4) == 695 ? 695 : -1, expected) << matchPoint << " " << i;
      EXPECT_EQ(NumberedPictures::At(16 * i + 168, 4) == 695 ? 695 : -1, expected) << matchPoint << " " << i;
    }
    EXPECT_EQ(NumberedPictures::At(128, 224), 718);
    EXPECT_EQ(NumberedPictures::At(144, 216), 717);
    EXPECT_EQ(NumberedPictures::At(152, 8), 124 + ('V' - '0'));
    EXPECT_EQ(NumberedPictures::At(160, 8), 124 + ('S' - '0'));
  }
}

}  // namespace
