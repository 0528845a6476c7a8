// The window (SDL) or the frame store (headless) that shows the 320x240 work
// surface at 640x480 (each pixel doubled) or 320x240.
//
// display.cpp: the display.
// display_notice.cpp: the one-line notice along its bottom.
// png_writer.cpp: writing a surface as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/surface.h"

namespace plat {

// Opens the window at the display size (640x480 or 320x240). Windowed by
// default, resizable with integer scaling and black borders; Alt+Enter and
// F11 toggle desktop full screen.
bool OpenDisplay(int32_t displayWidth, int32_t displayHeight, const std::string& caption);
// The window's title (what is being watched); headless it is only kept.
void SetWindowCaption(const std::string& caption);
std::string WindowCaption();
void CloseDisplay();
int32_t DisplayWidth();
int32_t DisplayHeight();

// Shows the work surface scaled to the display size. Counts presented frames.
void Present(const Surface& work);
uint32_t PresentedFrames();
// Counts the presented frames on from n (a recorded game played back keeps
// the frame numbers it had).
void CountPresentedFramesFrom(uint32_t n);
// A pause presents nothing, so its frame periods are counted apart (the
// harness sets them, one per period since the pause began, 0 outside a
// pause). Script lines timed by frames are due at ScriptFrames(): the
// presented frames plus those.
void SetFramesInPause(uint32_t frames);
uint32_t ScriptFrames();
// Called after every Present (the harness writes its trace and shots here).
void SetPresentObserver(void (*observer)());

// What the player sees right now at the display's size, with any menu or box
// drawn over it, as 8-bit RGB triples row by row.
void CaptureDisplay(std::vector<uint8_t>& rgb, int32_t& width, int32_t& height);
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb, int32_t width, int32_t height);

// The last presented frame at the display's size (the frozen frame under a
// menu or a box), and showing a display-sized surface as it is (menus, boxes).
void GetPresentedDisplay(Surface& out);
void PresentDisplaySurface(const Surface& displaySized);

void ShowCursor(bool visible);

// A line of text along the bottom of the display for forMs of the clock, over
// the game's frames and any menu or box, until then or the next notice. The
// game's own frame (the work surface) stays as it was drawn.
void ShowNotice(const std::string& text, uint32_t forMs);
// A screen whose own lines stand along the bottom names, for the frame it
// presents next, the part of the 320x240 screen along whose bottom the notice
// goes instead; the frames after it have the notice along the whole bottom
// again unless they name a part too.
void PlaceNoticeIn(const Rect& part);
// Where the notice stands over the game frame presented last, in the 320x240
// screen's pixels; false when none does.
bool NoticeShown(Rect& where);

// Desktop full screen or a window. The player switches with Alt+Enter or F11;
// the observer hears of every such switch (not of SetDisplayFullScreen).
bool DisplayFullScreen();
// The desktop the window is on, in its own pixels; false when there is none
// (headless).
bool DesktopSize(int32_t& width, int32_t& height);
void SetDisplayFullScreen(bool full);
void SetFullScreenObserver(void (*observer)(bool full));

}  // namespace plat
