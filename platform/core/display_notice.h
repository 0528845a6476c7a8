// The display's one-line notice (display_notice.cpp), for the display's own
// use when it shows a picture.
#pragma once
#include "platform/surface.h"

namespace plat::detail {

// Whether a notice is up now; it goes once its time has passed.
bool NoticeUp();
// Draws the notice along the bottom of a display-sized picture.
void DrawNotice(Surface& display);
// No notice (the display is reset).
void ForgetNotice();

}  // namespace plat::detail
