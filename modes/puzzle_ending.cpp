// The end of the puzzle route: the picture the route earned, the staff roll
// over the backgrounds of the groups played, the score and the closing logo.
#include <cstdio>

#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/endings.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/field_state_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t AltFontFirst = 177, AltFontLast = 235;
constexpr int32_t RollX = 16, RollStart = 360;
// PictureTicks, RollEnd and ScoreEnd are offsets from t0, the tick the ending music started, not
// lengths. A part that starts late is cut short instead of pushing back the next: the picture
// stands until 1000, the roll until 7500, the score until 7900. LogoExtraTicks is a length,
// counted from the end of the music.
constexpr uint32_t PictureTicks = 1000, MedalSlideTicks = 500, MedalStepTicks = 4, RelaxStepTicks = 60;
constexpr uint32_t RollStepTicks = 6, RollEnd = 7500, GroupTicks = 1080, FirstGroupTicks = 1050;
constexpr uint32_t ScoreEnd = 7900, LogoExtraTicks = 600;

// PuzzleMode stores one background per group of stages, six in all. FreeEndingPictures walks the
// same array, so RouteBackgrounds must not change between the two calls.
void LoadEndingPictures() {
  for (int16_t background : PuzzleProgress.RouteBackgrounds) LoadPicture(background);
  LoadPictureRange(AltFontFirst, AltFontLast);
  LoadPicture(Pictures::ScoreTile);
  LoadPicture(Pictures::PlayerFigure);
  LoadPicture(Pictures::SmallMakerLogo);
}

void FreeEndingPictures() {
  for (int16_t background : PuzzleProgress.RouteBackgrounds) FreePicture(background);
  FreePictureRange(AltFontFirst, AltFontLast);
  FreePicture(Pictures::ScoreTile);
  FreePicture(Pictures::PlayerFigure);
  FreePicture(Pictures::SmallMakerLogo);
}

void DrawEndingFrame(int16_t picture, int16_t x, const EndingRow& row) {
  ClearScreen();
  DrawPictureCentered(picture, x, row.pictureY);
  DrawTextAlt8Centered(160, row.captionY, row.caption);
}

// Shows the ending picture; returns t0, the tick the ending music started.
uint32_t ShowEndingPicture(int16_t node) {
  SetScreenName("ending");
  const EndingRow& row = EndingForNode(node);
  const bool medal = row.picture == MedalStagePicture;
  const bool relax = row.node < 0;
  LoadPicture(row.picture);
  if (medal) LoadPicture(MedalPicture);
  if (relax) LoadPicture(RelaxPictures[1]);
  DrawEndingFrame(row.picture, 160, row);
  PresentFrame();
  PlayMusic(Music::Ending, 0);
  const uint32_t t0 = FrameTicks();
  if (medal) {
    // The medal's ceremony slides aside to make room for the medal itself.
    WaitWithoutKeys(t0 + MedalSlideTicks);
    // 41 steps of 4 ticks take about 164 ticks, so the slide that starts at 500 is over near 664
    // and the medal stands until 1000. Each step redraws the whole frame, caption included,
    // because the picture moves over a cleared screen.
    for (int16_t x = 160; x >= 120; --x) {
      const uint32_t next = FrameTicks() + MedalStepTicks;
      DrawEndingFrame(MedalStagePicture, x, row);
      PresentFrame();
      WaitWithoutKeys(next);
    }
    DrawPictureCentered(MedalPicture, 270, 100);
    PresentFrame();
  } else if (relax) {
    // Steps 0 to 16 run, the last at tick 960, since step 17 would fall at 1020, past the
    // picture's time. The two pictures take turns on even and odd steps.
    for (uint32_t step = 0; t0 + step * RelaxStepTicks < t0 + PictureTicks; ++step) {
      WaitWithoutKeys(t0 + step * RelaxStepTicks);
      DrawPictureCentered(RelaxPictures[step % 2], 160, row.pictureY);
      PresentFrame();
    }
  }
  WaitWithoutKeys(t0 + PictureTicks);
  FreePicture(row.picture);
  if (medal) FreePicture(MedalPicture);
  if (relax) FreePicture(RelaxPictures[1]);
  return t0;
}

void RunStaffRoll(uint32_t t0) {
  SetScreenName("staff");
  PlayerState[0].FieldState = FieldState::Normal;
  PlayerState[1].FieldState = FieldState::Normal;
  PlayerState[0].FrameCount = 0;
  int32_t scroll = 0;
  // The signed difference keeps the comparison right even when the tick counter wraps around.
  while (static_cast<int32_t>(FrameTicks() - (t0 + RollEnd)) <= 0) {
    const uint32_t next = FrameTicks() + RollStepTicks;
    // The first background stays until tick 1050 + 1080 = 2130 and the sixth comes in at 1050 + 5
    // * 1080 = 6450. The roll starts near tick 1000, where this value is still negative.
    const int32_t sinceStart = static_cast<int32_t>(FrameTicks() - t0) - static_cast<int32_t>(FirstGroupTicks);
    int32_t group = sinceStart / static_cast<int32_t>(GroupTicks);
    // Both limits keep the index inside the six entries of RouteBackgrounds.
    if (group < 0) group = 0;
    if (group > 5) group = 5;
    DrawPicture(PuzzleProgress.RouteBackgrounds[group], 0, 0);
    // No round runs during the roll to advance the frame counter, so it is counted here.
    ++PlayerState[0].FrameCount;
    CharacterIdleAnimation(256, 192);
    DrawPuzzleStaffRoll(scroll);
    PresentFrame();
    scroll += 2;
    WaitWithoutKeys(next);
  }
}

void ShowScore(uint32_t t0) {
  TilePicture(Pictures::ScoreTile);
  DrawTextAlt8(80, 48, "YOUR SCORE IS");
  char line[24];
  FormatEndingScore(PlayerState[0].Score, line);
  DrawTextAlt8(120, 80, line);
  DrawPictureCentered(Pictures::PlayerFigure, 160, 160);
  PresentFrame();
  WaitWithoutKeys(t0 + ScoreEnd);
}

}  // namespace

// Text moves up as scroll grows: a line with offset 0 starts at y 360, below the screen, is first
// drawn at scroll 121 (y 239) and last at 376 (y -16). Lines outside that band are skipped and not
// counted in the result.
int DrawPuzzleStaffRoll(int32_t scroll) {
  int drawn = 0;
  for (const StaffLine& line : PuzzleStaffRoll) {
    const int32_t y = RollStart - scroll + line.offset;
    if (y < -16 || y > 239) continue;
    DrawTextAlt8(RollX, y, line.text);
    ++drawn;
  }
  return drawn;
}

// The buffer must hold 24 characters. A 0 is put behind the stored score, so a score of 500 reads
// "5000 PTS.", padded on the left to keep the width steady.
void FormatEndingScore(int32_t score, char* buffer) {
  char number[12];
  FormatNumber(score, number);
  std::snprintf(buffer, 24, "%10s0 PTS.", number);
}

void ShowClosingLogo(uint32_t extraTicks) {
  ClearScreen();
  DrawPictureCentered(Pictures::SmallMakerLogo, 160, 120);
  PresentFrame();
  // The logo stays for as long as the music lasts, with frames serviced meanwhile; if the music is
  // already over, only extraTicks remain.
  while (MusicStillPlaying()) {
    ServiceFrame(0);
    IdleOneTick();
  }
  WaitTicks(extraTicks);
}

// The scene and the puzzle pictures are released before the ending's own are loaded. The menus are
// locked before the first picture shows, and the one t0 is handed on so that the roll and the
// score keep time with the music.
void PuzzleEnding(int16_t node) {
  ReleaseScene();
  FreePuzzlePictures();
  ShowNowLoading();
  LoadEndingPictures();
  LockGameMenus();
  const uint32_t t0 = ShowEndingPicture(node);
  RunStaffRoll(t0);
  ShowScore(t0);
  ShowClosingLogo(LogoExtraTicks);
  FreeEndingPictures();
  ReleaseScene();
  RoundNumber = 0;
}
