// Placeholder until the dialog toolkit lands: boxes go to standard error.
#include "platform/dialogs.h"

#include <cstdio>

namespace plat {
void MessageBox(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}
void Beep() {}
}  // namespace plat
