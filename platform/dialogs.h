// Message boxes: modal, drawn by us over the frozen frame with caption, text
// and OK, and written to standard error. Before the display is up or after it
// is shut down: the desktop's own box. Headless: standard error only,
// answered at once.
#pragma once
#include <cstdint>
#include <string>
#include "platform/ui/ui_dialog.h"

namespace plat {

void MessageBox(const std::string& text, const std::string& caption);
// How many message boxes this run has shown (headless too).
int32_t MessageBoxCount();
void Beep();

// The box MessageBox shows: the text wrapped to the display's width, OK below.
ui::DialogTemplate MessageBoxTemplate(const std::string& text, const std::string& caption, int32_t displayWidth);

}  // namespace plat
