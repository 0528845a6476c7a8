// Message boxes: a caption, the text and OK, drawn by the toolkit over the
// frozen screen; every box is also written to standard error, and in a
// headless run that is all it does. While the window shows nothing (before
// the display is set up, after it is shut down) the desktop's own box is used.
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend.h"
#include "platform/core/backend_impl.h"
#include "platform/display.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_font.h"

namespace plat {
namespace {

constexpr int32_t Margin = 10;
constexpr int32_t LineHeight = 11;
constexpr int32_t ButtonWidth = 60, ButtonHeight = 18;

// Breaks the text at spaces so that no line is wider than maxWidth.
std::string WrapText(const std::string& text, int32_t maxWidth, int32_t& widest, int32_t& lines) {
  std::string out, line;
  widest = 0;
  lines = 1;
  auto flush = [&] {
    widest = std::max(widest, ui::TextWidth(line));
    out += line;
    line.clear();
  };
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string word = text.substr(at, end - at);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && ui::TextWidth(joined) > maxWidth) {
      flush();
      out += '\n';
      ++lines;
      line = word;
    } else {
      line = joined;
    }
    if (end < text.size() && text[end] == '\n') {
      flush();
      out += '\n';
      ++lines;
    }
    at = end + 1;
  }
  flush();
  return out;
}

int32_t BoxesShown = 0;

}  // namespace

int32_t MessageBoxCount() { return BoxesShown; }

ui::DialogTemplate MessageBoxTemplate(const std::string& text, const std::string& caption, int32_t displayWidth) {
  int32_t widest = 0, lines = 0;
  const std::string wrapped = WrapText(text, displayWidth - 4 * Margin, widest, lines);
  const int32_t textHeight = lines * LineHeight;
  const int32_t width = std::max({widest, ButtonWidth, ui::TextWidth(caption) + 8}) + 2 * Margin;
  const int32_t height = Margin + textHeight + Margin + ButtonHeight + Margin;
  ui::DialogTemplate box{caption, width, height, {}};
  box.controls.push_back({ui::ControlKind::Text, -1, wrapped, {Margin, Margin, width - Margin, Margin + textHeight}});
  const int32_t buttonLeft = (width - ButtonWidth) / 2, buttonTop = height - Margin - ButtonHeight;
  box.controls.push_back({ui::ControlKind::Button,
                          ui::CommandOk,
                          "OK",
                          {buttonLeft, buttonTop, buttonLeft + ButtonWidth, buttonTop + ButtonHeight},
                          true});
  return box;
}

void MessageBox(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  ++BoxesShown;
  if (IsHeadless()) return;
  // Before the window shows anything (a start-up failure) or after it is
  // gone (a failed save at exit) the desktop's own box still reaches the player.
  if (DisplayWidth() <= 0) {
    detail::Active().ShowStandaloneMessage(text, caption);
    return;
  }
  // OK, Enter, Escape and a window close all answer the box.
  ui::DialogBox(MessageBoxTemplate(text, caption, DisplayWidth()),
                [](ui::Dialog& box, ui::DialogMessage message, int32_t) {
                  if (message != ui::DialogMessage::Command) return 0;
                  box.End(ui::CommandOk);
                  return 1;
                });
}

void Beep() {}

}  // namespace plat
