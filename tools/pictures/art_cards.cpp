// Marked cards: a stand-in at the picture's real size and key that shows its
// number, its size and, where there is room, what it is for.
#include <cctype>
#include <string>
#include <vector>

#include "tools/pictures/art.h"

namespace pictures {
namespace {

constexpr uint32_t CardTints[12] = {0x3060C0, 0x30A060, 0xC06030, 0x9040B0, 0x30A0B0, 0xB0A030,
                                    0xC03060, 0x6080C0, 0x70A030, 0xA05080, 0x4090A0, 0xA07040};

const LetterStyle LabelStyle{0xFFFFFF, 0xE0E8FF, 0, 0, 0x000000, 1, false};

void Label(Canvas& c, const std::string& text, int32_t y) {
  const int32_t x = (c.width - TextWidth(text, 1)) / 2;
  DrawLettering(c, x, y, TextMask(text, 1, 0), LabelStyle);
}

// Words of the description in capitals, wrapped to lines of at most columns.
std::vector<std::string> Wrap(const std::string& text, size_t columns) {
  std::vector<std::string> lines;
  std::string line, word;
  auto flush = [&]() {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > columns) {
      lines.push_back(line);
      line.clear();
    }
    if (word.size() > columns) word.resize(columns);
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ') {
      flush();
    } else {
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
  }
  flush();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

Canvas DrawCard(int32_t n, const PictureRange& range) {
  const int32_t w = range.width, h = range.height;
  const uint32_t tint = range.tint != 0 ? range.tint : CardTints[(range.first / 7) % 12];
  Canvas c(w, h, range.keyed ? KeyColour : 0);
  const uint32_t fill = Mix(tint, 0x000000, 150), hatch = Mix(tint, 0x000000, 100);
  FillRect(c, 0, 0, w, h, fill);
  // Diagonal hatching marks the picture as a stand-in at a glance.
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if ((x + y) % 8 == 0) c.Set(x, y, hatch);
    }
  }
  FrameRect(c, 0, 0, w, h, Mix(tint, 0xFFFFFF, 110));
  if (range.keyed && w >= 6 && h >= 6) {
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) c.Set(x, y, KeyColour);
  }
  const std::string number = std::to_string(n);
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  if (w >= 44 && h >= 22) {
    // Wide cards keep number and size on one line to leave room for the description.
    const std::string head = "#" + number + " " + size;
    std::vector<std::string> lines;
    if (TextWidth(head, 1) <= w - 4) {
      lines = {head};
    } else {
      lines = {"#" + number, size};
    }
    const size_t columns = static_cast<size_t>((w - 4) / 6);
    const int32_t room = (h - 4) / 10;
    for (const std::string& l : Wrap(range.what, columns)) {
      if (static_cast<int32_t>(lines.size()) >= room) break;
      lines.push_back(l);
    }
    const int32_t top = (h - static_cast<int32_t>(lines.size()) * 10 + 2) / 2;
    for (size_t i = 0; i < lines.size(); ++i) Label(c, lines[i], top + static_cast<int32_t>(i) * 10);
  } else if (w >= MicroTextWidth(number) + 2 && h >= 7) {
    const bool both = h >= 14 && w >= MicroTextWidth(size) + 2;
    const int32_t top = both ? (h - 11) / 2 : (h - 5) / 2;
    DrawMicroText(c, (w - MicroTextWidth(number)) / 2, top, number, 0xFFFFFF);
    if (both) DrawMicroText(c, (w - MicroTextWidth(size)) / 2, top + 6, size, 0xC0C0C0);
  }
  return c;
}

}  // namespace pictures
