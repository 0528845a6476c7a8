// The end of the short course: a picture, a word of praise, a long look.
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "picture_names.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr uint32_t ShowTicks = 550;
}  // namespace

void CourseCompleteScreen() {
  SetScreenName("complete");
  ReleaseScene();
  FreePuzzlePictures();
  LoadPicture(Pictures::CourseCompleteBackground);
  DrawPicture(Pictures::CourseCompleteBackground, 0, 0);
  DrawText16(120, 40, "GOOD");
  DrawText16(16, 160, "TRY THE NEXT LEVEL;");
  FreePicture(Pictures::CourseCompleteBackground);
  HoldCourseResult();
}

void HoldCourseResult() {
  LockGameMenus();
  PresentFrame();
  // No key shortens it.
  WaitWithoutKeys(FrameTicks() + ShowTicks);
  RoundNumber = 0;
}
