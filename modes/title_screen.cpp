// The title: the background fades through its tile maps while the logo
// builds up, then the emblem drops in and PRESS START blinks.
#include "modes/title_screen.h"
#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "modes/key_legend.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "state/shell_state.h"

namespace {
// The background tiles and logo frame lists.
const int16_t TitleTileA[20] = {2137, 2138, 2139, 2140, 2137, 2137, 2141, 2142, 2143, 2137,
                                2144, 2145, 2146, 2147, 2148, 2149, 2150, 2151, 2152, 2153};
// Read as 5 * row + column, like TitleTileA. With five columns, having 2126 at each odd index
// makes a checkerboard.
const int16_t TitleTileB[20] = {2127, 2126, 2128, 2126, 2129, 2126, 2130, 2126, 2131, 2126,
                                2132, 2126, 2133, 2126, 2134, 2126, 2135, 2126, 2136, 2126};
const int16_t TitleLogoB[24] = {2, 3, 4, 3, 5, 6, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
const int16_t TitleLogoC[8] = {23, 23, 24, 24, 25, 25, 26, 26};
const int16_t TitleLogoE[8] = {42, 42, 43, 43, 44, 44, 45, 45};
const int16_t TitleEmblemBounce[8] = {3, 2, 3, 2, 1, 2, 1, 0};

constexpr int16_t FirstLogo = 2241, LastLogo = 2338;
constexpr int16_t PhaseStep = 29;
// The maker's notice: between the small logo (down to y 204) and the credit
// line (from y 230), clear of both.
constexpr int16_t NoticeTop = 206;
// The frames of the last phase that name the keys, and the letters a line
// of them may take (the screen's 40 less a margin).
constexpr int KeysNoticeFrames = 15;
constexpr size_t KeysNoticeWidth = 38;

// FreeTitlePictures must release exactly what is loaded here, so change the two together.
void LoadTitlePictures() {
  LoadPictureRange(Pictures::TitleTiles, Pictures::TitleTilesLast);
  LoadPictureRange(FirstLogo, LastLogo);
  for (int16_t n = 3; n <= 5; ++n) LoadPicture(n);
}

void FreeTitlePictures() {
  FreePictureRange(Pictures::TitleTiles, Pictures::TitleTilesLast);
  FreePictureRange(FirstLogo, LastLogo);
  for (int16_t n = 3; n <= 5; ++n) FreePicture(n);
}

// The index counts only in modes 2 and 3; the other modes repeat one tile over the screen.
int16_t TileOf(int16_t mode, int index) {
  if (mode == 2) return TitleTileA[index];
  if (mode == 3) return TitleTileB[index];
  return Pictures::TitleTiles;
}

// Shows one frame per step for `ticks` each; true when the player ended the title.
template <typename Draw>
bool RunPhase(int first, int last, uint32_t ticks, Draw draw) {
  for (int i = first; i <= last; ++i) {
    // Taken before drawing, so the time spent on drawing and presenting comes out of the step
    // instead of lengthening it.
    const uint32_t deadline = FrameTicks() + ticks;
    draw(i);
    PresentFrame();
    if (TitleWait(deadline)) return true;
  }
  return false;
}

bool RunPhases() {
  return RunPhase(0, 8, 4,
                  [](int i) {
                    if (i < 4)
                      TitleFrame(1, static_cast<int16_t>(i), 1);
                    else if (i == 4)
                      TitleFrame(0, 0, 1);
                    else
                      TitleFrame(2, static_cast<int16_t>(8 - i), 1);
                  }) ||
         RunPhase(0, 23, 6, [](int i) { TitleFrame(2, 0, TitleLogoB[i]); }) ||
         RunPhase(1, 8, 4,
                  [](int i) {
                    if (i < 4)
                      TitleFrame(2, static_cast<int16_t>(i), TitleLogoC[i - 1]);
                    else if (i == 4)
                      TitleFrame(0, 0, TitleLogoC[3]);
                    else
                      TitleFrame(3, static_cast<int16_t>(8 - i), TitleLogoC[i - 1]);
                  }) ||
         RunPhase(0, 14, 6, [](int i) { TitleFrame(3, 0, static_cast<int16_t>(27 + i)); }) ||
         RunPhase(1, 8, 4,
                  [](int i) {
                    if (i < 4)
                      TitleFrame(3, static_cast<int16_t>(i), TitleLogoE[i - 1]);
                    else if (i == 4)
                      TitleFrame(0, 0, TitleLogoE[3]);
                    else
                      TitleFrame(1, static_cast<int16_t>(8 - i), TitleLogoE[i - 1]);
                  }) ||
         RunPhase(0, 7, 4,
                  [](int i) {
                    TitleFrame(1, 0, static_cast<int16_t>(46 + i));
                    DrawPicture(Pictures::TitleLogo, 48, 12);
                    const int16_t d = static_cast<int16_t>(24 * TitleEmblemBounce[i]);
                    DrawPicture(Pictures::TitleEmblem, static_cast<int16_t>(176 + d), static_cast<int16_t>(34 - d));
                  }) ||
         RunPhase(0, 29, 20, [](int i) {
           TilePicture(Pictures::TitleTiles);
           DrawPicture(Pictures::TitleLogo, 48, 12);
           DrawPicture(Pictures::TitleEmblem, 176, 34);
           DrawPicture(Pictures::SmallMakerLogo, 104, 164);
           DrawCreditLine();
           // The notice stands two rows higher than the credit line's row so
           // that its end never runs into "CREDIT". For the first half of the
           // phase it names the players' keys instead.
           if (i < KeysNoticeFrames) {
             for (int16_t side = 0; side < 2; ++side) {
               const std::string keys = KeyLegend(side, KeysNoticeWidth);
               DrawSystemText(160 - 4 * static_cast<int32_t>(keys.size()), NoticeTop + 12 * side, keys.c_str());
             }
           } else {
             DrawSystemText(64, NoticeTop, "ORBTIDE  (C) KORVANE");
             DrawSystemText(80, NoticeTop + 12, "ALL RIGHTS RESERVED");
           }
           if (i % 2 == 1) DrawSystemText(116, 150, "PRESS START");
         });
}

}  // namespace

void TitleFrame(int16_t mode, int16_t phase, int16_t c) {
  if (mode == 0) {
    ClearScreen();
  } else {
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < 5; ++k) {
        // Five columns of 64 by four rows of 60 cover the 320 by 240 screen.
        DrawPicture(static_cast<int16_t>(TileOf(mode, 5 * r + k) + PhaseStep * phase), static_cast<int16_t>(64 * k),
                    static_cast<int16_t>(60 * r));
      }
    }
  }
  // Up to 45 the two halves have separate pictures, 53 apart: c 1 draws 2241 and 2294. From 46
  // both sides share one, and c 53 ends at 2293, just before the right-hand set. A c below 1 draws
  // no logo.
  if (c >= 1 && c <= 45) {
    DrawPictureCentered(static_cast<int16_t>(2240 + c), 96, 160);
    DrawPictureCentered(static_cast<int16_t>(2293 + c), 224, 160);
  } else if (c >= 46) {
    DrawPictureCentered(static_cast<int16_t>(2240 + c), 96, 160);
    DrawPictureCentered(static_cast<int16_t>(2240 + c), 224, 160);
  }
  DrawCreditLine();
}

void TitleScreen() {
  SetScreenName("title");
  ShowNowLoading();
  LoadTitlePictures();
  StartTitleWaits();
  TitleFrame(1, 0, 1);
  PresentFrame();
  PlayMusic(Music::Title, 0);
  // The result is not needed: whether the title ran out or was ended, the pictures are freed next.
  RunPhases();
  FreeTitlePictures();
}
