// The end of the VS CPU campaign: bubbles rise over the tall picture, the
// camera pans down it, sixteen staff pages pass over its foot, and the
// closing picture (with the hard course's own blinking extra) gives way to
// the logo.
#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/endings.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// Plays the campaign's ending as one sequence paced by the tick clock. VsCpuEnding swaps the
// mode's pictures for the ending's, captures the opening view as the scene, then runs the bubbles,
// the pan, the staff pages and the closing picture in that order, since the pan starts from the
// view the bubbles rose over and ends where the pages stand. Pages and closing picture are timed
// from one start tick, t0, taken as the music begins; the earlier stages only pace their own
// steps.
constexpr int16_t ModeRanges[3][2] = {{479, 694}, {695, 737}, {832, 842}};
constexpr int16_t AltFontFirst = 177, AltFontLast = 235;
constexpr int16_t ClosingPicture = 738, Foreground = 745, FirstBubble = 746, TallPicture = 756;
constexpr int16_t HardExtraOdd = 754, HardExtraEven = 755;
constexpr int BubbleCount = 8, RiseSteps = 200, PanSteps = 160;
constexpr uint32_t StepTicks = 4, FirstPageTicks = 1740, PageTicks = 360, ClosingStepTicks = 8, ClosingEnd = 7900;
constexpr uint32_t LogoExtraTicks = 550;
constexpr int16_t PagesTop = 320;  // the tall picture's foot, where the pages stand

// Loading and freeing both walk this one list, so whatever VsCpuEnding loads it also frees,
// pictures repeated on several pages included. The range from Foreground to 755 takes in the
// bubbles (746 to 753) and both hard course extras.
void ForEachEndingPicture(void (*one)(int16_t), void (*range)(int16_t, int16_t)) {
  range(AltFontFirst, AltFontLast);
  one(ClosingPicture);
  range(Foreground, 755);
  one(TallPicture);
  one(Pictures::SmallMakerLogo);
  for (const StaffPage& page : VsStaffPages) {
    for (int i = 0; i < page.pictureCount; ++i) one(page.pictures[i].picture);
  }
}

void LoadOne(int16_t n) { LoadPicture(n); }
void LoadRange(int16_t first, int16_t last) { LoadPictureRange(first, last); }

void RiseBubbles() {
  struct Bubble {
    int16_t x, y;
  } bubbles[BubbleCount];
  for (Bubble& b : bubbles) {
    b.x = RandomRange(16, 304);
    b.y = RandomRange(200, 224);
  }
  for (int i = 0; i < RiseSteps; ++i) {
    const uint32_t next = FrameTicks() + StepTicks;
    RestoreBackground();
    for (int k = 0; k < BubbleCount; ++k) {
      // Bubble k stays hidden through step 16 * k, so bubble 0 rises from step 1 and bubble 7 only
      // from step 113.
      if (16 * k >= i) continue;
      bubbles[k].y = static_cast<int16_t>(bubbles[k].y - 2);
      DrawPictureCentered(static_cast<int16_t>(FirstBubble + (i + k) % 8), bubbles[k].x, bubbles[k].y);
    }
    PresentFrame();
    WaitWithoutKeys(next);
  }
}

void PanDown() {
  for (int i = 0; i < PanSteps; ++i) {
    const uint32_t next = FrameTicks() + StepTicks;
    DrawPicture(TallPicture, 0, static_cast<int16_t>(-2 * i));
    // The foreground holds at 80 through step 80, then sinks 2 pixels a step without a jump: 82 at
    // step 81, 238 at step 159.
    DrawPicture(Foreground, 0, static_cast<int16_t>(i <= 80 ? 80 : 2 * i - 80));
    PresentFrame();
    WaitWithoutKeys(next);
  }
}

void ShowPages(uint32_t t0) {
  SetScreenName("staff");
  for (int p = 1; p <= VsStaffPageCount; ++p) {
    DrawPicture(TallPicture, 0, -PagesTop);
    DrawVsStaffPage(p);
    PresentFrame();
    // Deadlines count from t0, so a slow page does not push back the later ones: page 1 stays
    // until tick 2100, page 16 until 7500.
    WaitWithoutKeys(t0 + FirstPageTicks + PageTicks * static_cast<uint32_t>(p));
  }
}

void ShowClosingPicture(uint32_t t0) {
  SetScreenName("ending");
  DrawPictureToScene(ClosingPicture, 0, 0);
  // Comparing the signed difference keeps the test right when the tick counter wraps past zero.
  for (uint32_t step = 0; static_cast<int32_t>(FrameTicks() - (t0 + ClosingEnd)) < 0; ++step) {
    const uint32_t next = FrameTicks() + ClosingStepTicks;
    RestoreBackground();
    if (ShellState.CourseChoice == 3) DrawPictureCentered(step % 2 == 0 ? HardExtraEven : HardExtraOdd, 200, 180);
    PresentFrame();
    WaitWithoutKeys(next);
  }
}

}  // namespace

void DrawVsStaffPage(int page) {
  if (page < 1 || page > VsStaffPageCount) return;
  const StaffPage& p = VsStaffPages[page - 1];
  for (int i = 0; i < p.pictureCount; ++i) {
    const PagePicture& picture = p.pictures[i];
    // The first page's picture stands centred on its point, the others hang from theirs.
    if (page == 1) {
      DrawPictureCentered(picture.picture, picture.x, picture.y);
    } else {
      DrawPicture(picture.picture, picture.x, picture.y);
    }
  }
  for (int i = 0; i < p.lineCount; ++i) DrawTextAlt8(p.column, p.lines[i].y, p.lines[i].text);
}

void VsCpuEnding() {
  SetScreenName("ending");
  ReleaseScene();
  UnloadCharacter(PlayerState[1].Character);
  for (const auto& range : ModeRanges) FreePictureRange(range[0], range[1]);
  ShowNowLoading();
  ForEachEndingPicture(LoadOne, LoadRange);
  LockGameMenus();

  DrawPicture(TallPicture, 0, 0);
  DrawPicture(Foreground, 0, 80);
  CreateScene(DisplayState.ScreenRect);
  CaptureScene();
  PlayMusic(Music::Ending, 0);
  const uint32_t t0 = FrameTicks();
  RiseBubbles();
  PanDown();
  ShowPages(t0);
  ShowClosingPicture(t0);
  ShowClosingLogo(LogoExtraTicks);

  ForEachEndingPicture(FreePicture, FreePictureRange);
  ReleaseScene();
  // The mode frees these ranges once more when it leaves, so they have to be loaded again by then.
  for (const auto& range : ModeRanges) LoadPictureRange(range[0], range[1]);
  RoundNumber = 0;
}
