// Message boxes: modal, drawn by us over the frozen frame with caption, text
// and OK, and written to standard error. Headless: standard error only,
// answered at once.
#pragma once
#include <string>

namespace plat {

void MessageBox(const std::string& text, const std::string& caption);
void Beep();

}  // namespace plat
