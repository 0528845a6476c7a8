/*
 * Draws the two waiting screens, a band over the current picture and a full lobby screen, into the
 * work surface. Neither presents the frame; the caller does that after drawing.
 */
#include "network/waiting_screens.h"

#include <cstddef>  // before the display headers, which use size_t
#include <cstdio>
#include <cstring>

#include "graphics/pictures.h"
#include "picture_names.h"

namespace {

const char* const WaitingText = "WAITING FOR THE OTHER PLAYER";
constexpr plat::Rect NoticeBand{16, 94, 304, 150};
constexpr int32_t SystemCell = 8;

// Taking the array by reference keeps sizeof at 40, where a pointer would give its own size. 1
// gives "1 SECOND", 0 gives "0 SECONDS".
void SecondsLine(char (&line)[40], uint32_t seconds, const char* after) {
  std::snprintf(line, sizeof line, "%u SECOND%s%s", static_cast<unsigned>(seconds), seconds == 1 ? "" : "S", after);
}

// The 8-pixel font has no full stop: an address goes in the system font.
void DrawSystemTextCentered(int32_t y, const std::string& text) {
  // Sixteen characters start at 160 - 8 * 16 / 2 = 96. Past 40 characters the start turns
  // negative, which the signed cast allows for.
  DrawSystemText(160 - SystemCell * static_cast<int32_t>(text.size()) / 2, y, text.c_str());
}

}  // namespace

void DrawPeerWaitNotice(uint32_t secondsWaited) {
  plat::FillRect(DisplayState.WorkSurface, NoticeBand, plat::ColorTo565(0));
  DrawText8Centered(160, 106, WaitingText);
  char line[40];
  SecondsLine(line, secondsWaited, "");
  DrawText8Centered(160, 122, line);
  DrawText8Centered(160, 142, "PRESS ESC TO LEAVE");
}

void DrawLobbyWaitScreen(const std::string& where, uint32_t secondsLeft) {
  // The picture is loaded and freed on each redraw, so nothing stays held between calls.
  LoadPicture(Pictures::SelectionTileOrbtide);
  TilePicture(Pictures::SelectionTileOrbtide);
  FreePicture(Pictures::SelectionTileOrbtide);
  plat::FillRect(DisplayState.WorkSurface, plat::Rect{16, 72, 304, 176}, plat::ColorTo565(0));
  DrawText8Centered(160, 92, WaitingText);
  DrawSystemTextCentered(108, where);
  char line[40];
  SecondsLine(line, secondsLeft, " LEFT");
  DrawText8Centered(160, 136, line);
  DrawText8Centered(160, 160, "PRESS ESC TO CANCEL");
}
