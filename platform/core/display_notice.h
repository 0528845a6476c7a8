// The display's one-line notice (display_notice.cpp), for the display's own
// use when it shows a picture.
#pragma once
#include "platform/surface.h"

namespace plat::detail {

// Whether a notice is up now; it goes once its time has passed.
bool NoticeUp();
// A game frame is presented: the notice goes where that frame asked for it.
void NoticeForFrame();
// Draws the notice on a display-sized picture, along the bottom of the part of
// the screen the frame under it named.
void DrawNotice(Surface& display);
// No notice (the display is reset).
void ForgetNotice();

}  // namespace plat::detail
