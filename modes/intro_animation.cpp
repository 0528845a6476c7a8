// The attract cycle's intro: a three-layer scrolling backdrop with a
// sixteen-picture animation played four times over it.
#include "frame/frame_service.h"
#include "graphics/draw_log.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "platform/surface.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t FrameCount = 64;
// From this frame on the animation plays out whatever the player does.
constexpr int32_t FirstDeafFrame = 56;

struct Band {
  int32_t top, bottom, pixelsPerFrame;
};
constexpr Band Bands[3] = {{0, 100, 1}, {100, 160, 2}, {160, 240, 3}};

// Each band moves left by its speed times i and wraps around.
void DrawBackdrop(int32_t i) {
  const PictureEntry* picture = Picture(Pictures::IntroBackground);
  if (!picture || !picture->loaded || !picture->surface) return;
  const plat::Surface& source = *picture->surface;
  const int32_t x0 = picture->rect.left, y0 = picture->rect.top;
  plat::Surface& work = DisplayState.WorkSurface;
  gfx::ReportCovered(0, 0, 320, 240);
  for (const Band& band : Bands) {
    const int32_t s = band.pixelsPerFrame * i % 320;
    plat::Blit(work, {0, band.top, 320 - s, band.bottom}, source, {x0 + s, y0 + band.top, x0 + 320, y0 + band.bottom},
               false);
    if (s == 0) continue;
    plat::Blit(work, {320 - s, band.top, 320, band.bottom}, source, {x0, y0 + band.top, x0 + s, y0 + band.bottom},
               false);
  }
}

void FreeIntroPictures() {
  FreePicture(Pictures::IntroBackground);
  FreePictureRange(Pictures::IntroFrames, Pictures::IntroFramesLast);
}

// True when fire or a menu command that leaves the cycle ends the intro.
bool WaitListening(uint32_t deadline) {
  do {
    if (ServiceFrame(1) && MenuEvent::EndsAttractStep(ShellState.MenuEvent)) return true;
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  return false;
}

}  // namespace

void IntroAnimation() {
  SetScreenName("intro");
  LoadPicture(Pictures::IntroBackground);
  LoadPictureRange(Pictures::IntroFrames, Pictures::IntroFramesLast);
  uint32_t deadline = FrameTicks() + FramePeriod;
  for (int32_t i = 1; i <= FrameCount; ++i) {
    DrawBackdrop(i);
    DrawPicture(static_cast<int16_t>(Pictures::IntroFrames + (i - 1) % 16), 56, 80);
    DrawCreditLine();
    PresentFrame();
    if (i < FirstDeafFrame) {
      if (WaitListening(deadline)) {
        FreeIntroPictures();
        return;
      }
    } else {
      while (FrameTicks() < deadline) SleepUntilTick(deadline);
    }
    deadline = FrameTicks() + FramePeriod;
  }
  FreeIntroPictures();
}
