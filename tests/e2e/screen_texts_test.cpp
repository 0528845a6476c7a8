// Every text the game draws stands clear: no two texts of a frame overlap, no
// picture placed by its corner puts ink into a text (unless a plate made for
// the text is drawn over it), letters flying in as sprites settle exactly on
// the text they spell, and the aiming guide never crosses a text. Checked
// over whole runs through the harness's draw log. Shots of the endings, the
// staff pages and the battle ship's warning show every letter standing out
// from what lies beside it, and shots of the walks no black past the map.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "graphics/pictures.h"
#include "platform/core/png_read.h"
#include "platform/surface.h"
#include "state/shell_state.h"
#include "tests/e2e/e2e_run.h"
#include "tests/graphics/test_archive.h"

namespace e2e {
namespace {

struct Drawn {
  bool isText = false, centred = false, covers = false;
  int picture = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
  bool notice = false;  // the display's one-line notice over the frame, not drawn by the game
};

using Frames = std::map<uint32_t, std::vector<Drawn>>;

Frames ReadDrawLog(const fs::path& path) {
  Frames frames;
  std::istringstream in(ReadText(path));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    uint32_t frame = 0;
    std::string kind;
    Drawn d;
    words >> frame >> kind;
    if (kind == "cover" || kind == "notice") {
      d.covers = kind == "cover";
      d.notice = kind == "notice";
      words >> d.left >> d.top >> d.right >> d.bottom;
    } else if (kind == "text") {
      d.isText = true;
      words >> d.left >> d.top >> d.right >> d.bottom;
      std::getline(words, d.text);
      if (!d.text.empty() && d.text[0] == ' ') d.text.erase(0, 1);
    } else {
      std::string placed;
      words >> d.picture >> d.left >> d.top >> d.right >> d.bottom >> placed;
      d.centred = placed == "centred";
    }
    frames[frame].push_back(d);
  }
  return frames;
}

bool Intersect(const Drawn& a, const Drawn& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Texts that share rows need air between them, half a cell of the small
// fonts; lines stacked one under the other may touch.
constexpr int TextMargin = 4;
bool TooClose(const Drawn& a, const Drawn& b) {
  const bool sameRows = a.top < b.bottom && b.top < a.bottom;
  return sameRows && a.left - TextMargin < b.right && b.left - TextMargin < a.right;
}

// Plates made for a text to sit on: the launcher base carries the credit line
// in the wide field, the battle ship's warning is typed on plates of its own.
bool Backing(int n) { return n == 798 || n == 2116; }

std::string Describe(uint32_t frame, const Drawn& d) {
  std::ostringstream out;
  out << "frame " << frame << ": ";
  if (d.isText) {
    out << '"' << d.text << '"';
  } else if (d.notice) {
    out << "the notice";
  } else {
    out << "picture " << d.picture;
  }
  out << " at (" << d.left << "," << d.top << ")-(" << d.right << "," << d.bottom << ")";
  return out.str();
}

bool GlyphPicture(int n) { return (n >= 81 && n <= 166) || (n >= 178 && n <= 235); }
// Pictures that carry words: the selection screens' labels and headings,
// and the match banner. Their lettering is held clear like a text's, of the
// texts beside it and of the pictures drawn over it.
bool Lettered(int n) {
  return (n >= 713 && n <= 716) || (n >= 2413 && n <= 2418) || n == 2421 || (n >= 2423 && n <= 2428);
}
bool GuideDot(int n) { return n >= 813 && n <= 820; }

// The built archive, to see where each picture has ink.
class Ink {
 public:
  Ink() {
    gfxtest::ResetGraphicsWithWorkSurface();
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;
    open_ = OpenPictureArchive();
  }
  ~Ink() {
    ClosePictureArchive();
    ResetGraphicsState();
  }
  Ink(const Ink&) = delete;
  Ink& operator=(const Ink&) = delete;
  bool Open() const { return open_; }

  // Pixels of picture `d` (placed as drawn) with ink inside `box`, and how
  // many of the box's pixels the picture covers at all.
  // An opaque picture hides whatever was under it.
  bool Opaque(int n) {
    LoadPicture(static_cast<int16_t>(n));
    const PictureEntry* p = Picture(static_cast<int16_t>(n));
    return p != nullptr && IsPictureLoaded(static_cast<int16_t>(n)) && p->keyFlag == 0;
  }

  // The box of the pixels with ink of picture `d`, placed as drawn.
  Drawn InkBox(const Drawn& d) {
    Drawn box = d;
    box.left = d.right;
    box.top = d.bottom;
    box.right = d.left;
    box.bottom = d.top;
    LoadPicture(static_cast<int16_t>(d.picture));
    const PictureEntry* p = Picture(static_cast<int16_t>(d.picture));
    if (p == nullptr || !IsPictureLoaded(static_cast<int16_t>(d.picture))) return d;
    for (int y = d.top; y < d.bottom; ++y) {
      for (int x = d.left; x < d.right; ++x) {
        const uint16_t pixel = p->surface->Row(y - d.top)[x - d.left];
        if (p->surface->keyEnabled && pixel == p->surface->keyValue) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
    return box.left < box.right ? box : d;
  }

  // The loaded picture n, or nullptr.
  const PictureEntry* Loaded(int n) {
    LoadPicture(static_cast<int16_t>(n));
    const PictureEntry* p = Picture(static_cast<int16_t>(n));
    return p != nullptr && IsPictureLoaded(static_cast<int16_t>(n)) ? p : nullptr;
  }

  int InkInside(const Drawn& d, const Drawn& box, int* covered = nullptr) {
    if (covered != nullptr) *covered = 0;
    LoadPicture(static_cast<int16_t>(d.picture));
    if (!IsPictureLoaded(static_cast<int16_t>(d.picture))) return 0;
    const PictureEntry* p = Picture(static_cast<int16_t>(d.picture));
    if (p == nullptr || p->keyFlag == 0) return 0;  // opaque: a backdrop, meant to be drawn over
    int count = 0;
    for (int y = std::max(d.top, box.top); y < std::min(d.bottom, box.bottom); ++y) {
      for (int x = std::max(d.left, box.left); x < std::min(d.right, box.right); ++x) {
        const uint16_t pixel = p->surface->Row(y - d.top)[x - d.left];
        if (!p->surface->keyEnabled || pixel != p->surface->keyValue) ++count;
        if (covered != nullptr) ++*covered;
      }
    }
    return count;
  }

 private:
  bool open_ = false;
};

// The problems found in a run, one line each, at most a few per kind.
std::vector<std::string> CheckFrames(const Frames& frames, Ink& ink) {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  auto report = [&](const std::string& kind, const std::string& what) {
    if (seen.insert(kind).second || problems.size() < 40) problems.push_back(what);
  };
  // Where each text stands in each frame: a text at another place in the
  // frame before or after is scrolling, and passes the still ones by design.
  using Places = std::map<std::string, std::pair<int, int>>;
  std::map<uint32_t, Places> places;
  for (const auto& [frame, items] : frames) {
    for (const Drawn& d : items) {
      if (d.isText) places[frame][d.text] = {d.left, d.top};
      if (!d.isText && !d.covers && Lettered(d.picture))
        places[frame]["picture " + std::to_string(d.picture)] = {d.left, d.top};
    }
  }
  auto movedFrom = [&places](uint32_t frame, const std::string& text, const std::pair<int, int>& at) {
    const auto other = places.find(frame);
    if (other == places.end()) return false;
    const auto found = other->second.find(text);
    return found != other->second.end() && found->second != at;
  };
  // Letter sprites by frame and place: one drawn at the same place in the
  // frame before or after is at rest, and must sit on the text it spells;
  // one that moves on every frame (points rising from a burst) only passes.
  std::set<std::tuple<uint32_t, int, int, int>> letters;
  for (const auto& [frame, items] : frames) {
    for (const Drawn& d : items) {
      if (!d.isText && GlyphPicture(d.picture) && d.centred) letters.insert({frame, d.picture, d.left, d.top});
    }
  }
  auto atRest = [&letters](uint32_t frame, const Drawn& d) {
    return letters.count({frame - 1, d.picture, d.left, d.top}) != 0 ||
           letters.count({frame + 1, d.picture, d.left, d.top}) != 0;
  };
  // What shows in a frame: what was drawn in it, over what the frames
  // before left where nothing covered it since (a pause draws its PAUSE over
  // the frozen screen). A box painted over, or an opaque picture, takes away
  // whatever it touches.
  const Drawn screen{false, false, false, 0, 0, 0, 320, 240, ""};
  std::vector<Drawn> shown;
  for (const auto& [frame, drawn] : frames) {
    std::vector<const Drawn*> notices;
    for (const Drawn& d : drawn) {
      if (d.notice) {
        notices.push_back(&d);
        continue;
      }
      if (d.covers || (!d.isText && !d.centred && ink.Opaque(d.picture))) {
        const bool whole = d.left <= 0 && d.top <= 0 && d.right >= 320 && d.bottom >= 240;
        std::erase_if(shown, [&d, whole](const Drawn& old) { return whole || Intersect(old, d); });
      }
      if (!d.covers && Intersect(d, screen)) shown.push_back(d);
    }
    const std::vector<Drawn>& items = shown;
    std::vector<const Drawn*> texts;
    std::set<std::string> moving;
    for (const Drawn& d : items) {
      if (!d.isText) continue;
      texts.push_back(&d);
      const std::pair<int, int> at{d.left, d.top};
      if (movedFrom(frame - 1, d.text, at) || movedFrom(frame + 1, d.text, at)) moving.insert(d.text);
    }
    // The lettering of a lettered picture, as a text named for the picture;
    // the pictures drawn after it are those that could cover it.
    std::vector<Drawn> lettering;
    std::vector<size_t> letteredAt;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].isText || !Lettered(items[i].picture)) continue;
      Drawn box = ink.InkBox(items[i]);
      box.text = "picture " + std::to_string(items[i].picture);
      lettering.push_back(box);
      letteredAt.push_back(i);
    }
    for (size_t l = 0; l < lettering.size(); ++l) {
      const Drawn& word = lettering[l];
      // Sliding in or out (the selection screens' change) it passes by design.
      const std::pair<int, int> at{items[letteredAt[l]].left, items[letteredAt[l]].top};
      if (movedFrom(frame - 1, word.text, at) || movedFrom(frame + 1, word.text, at)) continue;
      for (const Drawn* t : texts) {
        if (moving.count(t->text) == 0 && TooClose(word, *t))
          report("lettering " + word.text + t->text, Describe(frame, word) + " overlaps " + Describe(frame, *t));
      }
      for (size_t i = letteredAt[l] + 1; i < items.size(); ++i) {
        const Drawn& d = items[i];
        if (d.isText || Lettered(d.picture) || GlyphPicture(d.picture) || !Intersect(d, word)) continue;
        if (ink.InkInside(d, word) > 0)
          report("covers " + std::to_string(d.picture) + word.text,
                 Describe(frame, d) + " covers the lettering of " + Describe(frame, word));
      }
    }
    // The notice stands where the screen keeps no text.
    for (const Drawn* n : notices) {
      for (const Drawn* t : texts) {
        if (Intersect(*n, *t))
          report("notice " + t->text, Describe(frame, *n) + " (notice) covers " + Describe(frame, *t));
      }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const Drawn& a = *texts[i];
        const Drawn& b = *texts[j];
        const bool same = a.text == b.text && a.left == b.left && a.top == b.top;
        if (same || moving.count(a.text) != 0 || moving.count(b.text) != 0) continue;
        if (TooClose(a, b)) report("texts " + a.text + b.text, Describe(frame, a) + " overlaps " + Describe(frame, b));
      }
    }
    // A plate drawn over a picture hides the picture under the text it carries.
    auto onALaterPlate = [&items, &ink](size_t below, const Drawn& t) {
      const int area = (t.right - t.left) * (t.bottom - t.top);
      for (size_t j = below + 1; j < items.size(); ++j) {
        if (items[j].isText || !Backing(items[j].picture) || !Intersect(items[j], t)) continue;
        int covered = 0;
        if (ink.InkInside(items[j], t, &covered) == area && covered == area) return true;
      }
      return false;
    };
    for (size_t i = 0; i < items.size(); ++i) {
      const Drawn& d = items[i];
      if (d.isText) continue;
      for (const Drawn* t : texts) {
        if (!Intersect(d, *t) || onALaterPlate(i, *t)) continue;
        if (GuideDot(d.picture)) {
          report("guide " + t->text, Describe(frame, d) + " (aiming guide) crosses " + Describe(frame, *t));
        } else if (GlyphPicture(d.picture) && d.centred) {
          // A letter sprite at rest over a text must sit exactly on one of its glyphs.
          const int advance = d.right - d.left;
          if (atRest(frame, d) && (d.top != t->top || (d.left - t->left) % advance != 0))
            report("ghost " + t->text, Describe(frame, d) + " (letter sprite) ghosts " + Describe(frame, *t));
        } else if (!d.centred && !GlyphPicture(d.picture) && !Backing(d.picture)) {
          // A text stands clear of a picture's ink, or wholly on it (a plate
          // made for it); straddling an edge is what reads badly.
          int covered = 0;
          const int inked = ink.InkInside(d, *t, &covered);
          const int area = (t->right - t->left) * (t->bottom - t->top);
          if (inked > 0 && !(covered == area && inked == area)) {
            report("ink " + std::to_string(d.picture) + t->text,
                   Describe(frame, d) + " puts ink into " + Describe(frame, *t));
          }
        }
      }
    }
  }
  return problems;
}

// --- what a frame looked like: contrast of its texts ---------------------------

// A shot brought back to the work surface's 320x240 pixels.
struct Shot {
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 320 + x]; }
};
bool ReadShot(const fs::path& path, Shot& shot) {
  std::vector<uint8_t> rgba;
  int32_t width = 0, height = 0;
  if (!plat::ReadPngRgba(path.string(), 2048, rgba, width, height) || width < 320 || width % 320 != 0) return false;
  const int scale = width / 320;
  shot.pixels.assign(320 * 240, 0);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * scale * width + static_cast<size_t>(x) * scale) * 4];
      shot.pixels[static_cast<size_t>(y) * 320 + x] =
          static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3);
    }
  }
  return true;
}

double Luminance(uint16_t pixel) {
  uint8_t rgb[3];
  plat::Expand565(pixel, rgb[0], rgb[1], rgb[2]);
  double channel[3];
  for (int i = 0; i < 3; ++i) {
    const double c = rgb[i] / 255.0;
    channel[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2];
}
double Contrast(uint16_t a, uint16_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The fonts a text may be drawn in: the glyph of code c is picture c + base
// (the system font: cell c - 32 of its sheet), one every `advance` pixels.
struct Face {
  int first, last, base, advance;
  bool sheet;
};
constexpr Face Faces[] = {
    {33, 90, 145, 8, false}, {48, 90, 76, 8, false}, {48, 90, 33, 16, false}, {33, 127, 6, 8, true}};

// Every text of `frame` stands out from what is right beside its letters:
// each pixel of a letter (the light ink of a glyph, not its rim or shadow)
// against each neighbour outside the letters is at least 4.5:1. The font is
// told from the pixels: the one whose glyphs the shot shows.
constexpr double LeastContrast = 4.5;
std::vector<std::string> CheckContrast(uint32_t frame, const std::vector<Drawn>& items, const Shot& shot, Ink& ink) {
  std::vector<std::string> problems;
  for (const Drawn& t : items) {
    if (!t.isText) continue;
    // The glyph pixels each face would have put where the text stands.
    struct Ink565 {
      int x, y;
      uint16_t pixel;
    };
    std::vector<Ink565> best;
    double bestShare = 0;
    for (const Face& face : Faces) {
      const PictureEntry* sheet = face.sheet ? ink.Loaded(face.base) : nullptr;
      std::vector<Ink565> glyphs;
      int first = -1, matched = 0;
      for (int i = 0; i < static_cast<int>(t.text.size()); ++i) {
        const int c = static_cast<unsigned char>(t.text[i]);
        if (c < face.first || c > face.last) continue;
        if (first < 0) first = i;
        const PictureEntry* p = face.sheet ? sheet : ink.Loaded(c + face.base);
        if (p == nullptr) continue;
        const int sx = face.sheet ? (c - 32) % 16 * 8 : 0, sy = face.sheet ? (c - 32) / 16 * 8 : 0;
        const int w = face.sheet ? 8 : p->rect.right, h = face.sheet ? 8 : p->rect.bottom;
        const int left = t.left + face.advance * (i - first);
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const uint16_t pixel = p->surface->Row(sy + y)[sx + x];
            const int fx = left + x, fy = t.top + y;
            if (pixel == p->surface->keyValue || fx < 0 || fx >= 320 || fy < 0 || fy >= 240) continue;
            glyphs.push_back({fx, fy, pixel});
            matched += shot.At(fx, fy) == pixel ? 1 : 0;
          }
        }
      }
      const double share = glyphs.empty() ? 0 : static_cast<double>(matched) / static_cast<double>(glyphs.size());
      if (share > bestShare) {
        bestShare = share;
        best = glyphs;
      }
    }
    if (bestShare < 0.5) continue;  // mostly covered: nothing of it is read
    std::set<std::pair<int, int>> letters;
    for (const Ink565& g : best) {
      if (shot.At(g.x, g.y) == g.pixel && Luminance(g.pixel) >= 0.25) letters.insert({g.x, g.y});
    }
    double worst = 100;
    std::string where;
    for (const auto& [x, y] : letters) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= 320 || ny < 0 || ny >= 240 || letters.count({nx, ny}) != 0) continue;
        const double ratio = Contrast(shot.At(x, y), shot.At(nx, ny));
        if (ratio < worst) {
          worst = ratio;
          where = " at (" + std::to_string(nx) + "," + std::to_string(ny) + ")";
        }
      }
    }
    if (worst < LeastContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof ratio, "%.2f", worst);
      problems.push_back(Describe(frame, t) + ": its letters stand out only " + ratio + ":1" + where);
    }
  }
  return problems;
}

// How many pixels of the shot are black.
int BlackPixels(const Shot& shot) {
  return static_cast<int>(std::count(shot.pixels.begin(), shot.pixels.end(), uint16_t{0}));
}

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// What a run says: each text once, at the frame and the place it first
// shows, in that order.
std::vector<std::string> Said(const Frames& frames) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  for (const auto& [frame, items] : frames) {
    for (const Drawn& d : items) {
      if (!d.isText || !seen.insert(d.text).second) continue;
      lines.push_back(std::to_string(frame) + " " + std::to_string(d.left) + " " + std::to_string(d.top) + " " +
                      d.text);
    }
  }
  return lines;
}

// The game state along a run: its hash and screen every 25th frame and at
// the last, then one hash over every frame's state hash, so that a state
// parting between two of those frames shows too.
std::vector<std::string> States(const std::vector<TraceLine>& trace) {
  std::vector<std::string> lines;
  uint64_t all = 14695981039346656037ull;  // FNV-1a
  for (size_t i = 0; i < trace.size(); ++i) {
    const TraceLine& t = trace[i];
    for (const char c : t.stateHash) all = (all ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    if (t.frame % 25 == 0 || i + 1 == trace.size())
      lines.push_back(std::to_string(t.frame) + " " + t.screen + " " + t.stateHash);
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(all));
  lines.push_back(std::string("every frame ") + text);
  return lines;
}

// Where a run put its pictures: one hash over the pictures of each 100
// frames (each by number and the point it was placed by, its corner or its
// centre, so that a picture redrawn at another size keeps its place), then
// one over the whole run.
std::vector<std::string> Placed(const Frames& frames) {
  std::vector<std::string> lines;
  uint64_t block = 14695981039346656037ull, all = block;  // FNV-1a
  const auto mix = [](uint64_t& h, const std::string& text) {
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  };
  const auto hex = [](uint64_t h) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return std::string(text);
  };
  uint32_t blockStart = 0;
  for (const auto& [frame, items] : frames) {
    if (frame / 100 != blockStart / 100) {
      lines.push_back(std::to_string(blockStart / 100 * 100) + " " + hex(block));
      block = 14695981039346656037ull;
      blockStart = frame;
    }
    for (const Drawn& d : items) {
      if (d.isText || d.notice) continue;
      std::string item;
      if (d.covers) {
        item = "cover " + std::to_string(d.left) + " " + std::to_string(d.top) + " " + std::to_string(d.right) + " " +
               std::to_string(d.bottom);
      } else {
        const int x = d.centred ? d.left + (d.right - d.left) / 2 : d.left;
        const int y = d.centred ? d.top + (d.bottom - d.top) / 2 : d.top;
        item = std::to_string(frame) + " " + std::to_string(d.picture) + " " + std::to_string(x) + " " +
               std::to_string(y) + (d.centred ? " c" : " l");
      }
      mix(block, item + "\n");
      mix(all, item + "\n");
    }
  }
  lines.push_back(std::to_string(blockStart / 100 * 100) + " " + hex(block));
  lines.push_back("every frame " + hex(all));
  return lines;
}

// A run's lines as its golden file in tests/data/e2e/FOLDER/ lists them (the
// texts it said in said/, its states in states/, its pictures in placed/); TIDEPOP_GOLDEN_WRITE=1
// rewrites the files after a change meant to show (read the difference
// before committing it).
void ExpectAsBefore(const std::string& folder, const std::string& name, const std::vector<std::string>& said) {
  const fs::path golden = fs::path(TIDEPOP_TEST_DATA_DIR) / "e2e" / folder / (name + ".txt");
  if (std::getenv("TIDEPOP_GOLDEN_WRITE") != nullptr) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::trunc) << Join(said);
    return;
  }
  std::istringstream in(ReadText(golden));
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  ASSERT_FALSE(expected.empty()) << "no golden texts in " << golden;
  size_t first = 0;
  while (first < said.size() && first < expected.size() && said[first] == expected[first]) ++first;
  EXPECT_EQ(said.size(), expected.size()) << name;
  if (first < said.size() || first < expected.size()) {
    ADD_FAILURE() << name << ": the run parts from " << golden << " at line " << first + 1
                  << ":\n  now:    " << (first < said.size() ? said[first] : "(nothing)")
                  << "\n  before: " << (first < expected.size() ? expected[first] : "(nothing)")
                  << "\n(TIDEPOP_GOLDEN_WRITE=1 rewrites the file when the change is meant)";
  }
}

class ScreenTexts : public GameRun {
 protected:
  // The run's frames as drawn, kept for a further look.
  void ExpectClear(const std::string& name, const std::string& options, uint32_t minimumFrames,
                   Frames* kept = nullptr) {
    const fs::path log = Path(name + ".draw");
    const fs::path trace = Path(name + ".trace");
    ASSERT_EQ(Run("home", options + " --draw-log " + log.string() + " --trace " + trace.string()), 0)
        << ReadText(Path("run.err"));
    Frames frames = ReadDrawLog(log);
    ASSERT_GE(frames.size(), minimumFrames);
    Ink ink;
    ASSERT_TRUE(ink.Open());
    const std::vector<std::string> problems = CheckFrames(frames, ink);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    ExpectAsBefore("said", name, Said(frames));
    ExpectAsBefore("states", name, States(ReadTrace(trace)));
    ExpectAsBefore("placed", name, Placed(frames));
    if (kept != nullptr) *kept = std::move(frames);
  }

  // The run of ExpectClear played again with a shot of each of `frames`;
  // false when one is missing.
  bool Shoot(const std::string& options, const std::set<uint32_t>& frames, std::map<uint32_t, Shot>& shots) {
    std::string shotOptions;
    for (const uint32_t f : frames) shotOptions += " --shot " + std::to_string(f) + ":" + ShotPath(f).string();
    const uint32_t last = frames.empty() ? 1 : *frames.rbegin() + 1;
    if (Run("home", options + " --frames " + std::to_string(last) + shotOptions) != 0) return false;
    for (const uint32_t f : frames) {
      if (!ReadShot(ShotPath(f), shots[f])) return false;
    }
    return true;
  }
  fs::path ShotPath(uint32_t frame) const { return Path("shot" + std::to_string(frame) + ".png"); }

  // The texts of each shot frame stand out from what lies beside them.
  static void ExpectReadable(const Frames& frames, const std::map<uint32_t, Shot>& shots, Ink& ink) {
    std::vector<std::string> problems;
    for (const auto& [frame, shot] : shots) {
      const auto drawn = frames.find(frame);
      ASSERT_NE(drawn, frames.end()) << "frame " << frame;
      for (const std::string& p : CheckContrast(frame, drawn->second, shot, ink)) problems.push_back(p);
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
  }
};

// The frames of a screen's runs: the first and last of each.
std::vector<std::pair<uint32_t, uint32_t>> Runs(const std::vector<TraceLine>& trace, const std::string& screen) {
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].screen != screen) continue;
    if (i == 0 || trace[i - 1].screen != screen) runs.push_back({trace[i].frame, trace[i].frame});
    runs.back().second = trace[i].frame;
  }
  return runs;
}

// The frames in which `text` is drawn.
std::set<uint32_t> FramesWith(const Frames& frames, const std::string& text) {
  std::set<uint32_t> found;
  for (const auto& [frame, items] : frames) {
    for (const Drawn& d : items) {
      if (d.isText && d.text == text) found.insert(frame);
    }
  }
  return found;
}

TEST_F(ScreenTexts, AttractCycle) { ExpectClear("attract", "--frames 2700", 2000); }

// "PAUSE" comes over whatever is on screen: the title's logo, a round.
TEST_F(ScreenTexts, PauseOverTheTitleAndARound) {
  WriteScript("pause.txt",
              "@520 down escape\n@524 up escape\n@600 down escape\n@604 up escape\n"
              "100 down space\n102 up space\n110 down left\n112 up left\n116 down space\n118 up space\n"
              "180 down space\n182 up space\n220 down space\n222 up space\n"
              "300 down escape\n301 up escape\n310 down escape\n311 up escape\n");
  ExpectClear("pause", "--frames 330 --script " + Path("pause.txt").string(), 300);
}

TEST_F(ScreenTexts, SelectionScreensOnEveryChoice) {
  // Fire on the title and on the game screen (VS CPU), then every course in turn.
  WriteScript("select.txt",
              "10 down space\n12 up space\n20 down space\n22 up space\n"
              "100 down up\n102 up up\n130 down down\n132 up down\n134 down down\n136 up down\n");
  ExpectClear("select", "--frames 170 --script " + Path("select.txt").string(), 150);
}

TEST_F(ScreenTexts, PuzzleGameWithLossesContinuesAndNameEntry) {
  MakeHome("home", 2, true);
  WriteScript("hold.txt",
              "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
              "90 down space\n92 up space\n130 down space\n");
  ExpectClear("hold", "--frames 3000 --script " + Path("hold.txt").string(), 2500);
}

TEST_F(ScreenTexts, VsCpuCourseOnTheShippedMaps) {
  // The VS CPU maps are the shipped ones: the run plays on the build's pack.
  MakeHome("home", 2, false, 1);
  for (const char* folder : {"COM", "VS"}) {
    std::error_code error;
    fs::create_directory_symlink(fs::path(TIDEPOP_BINARY_DIR) / folder, dir_ / "pack" / folder, error);
  }
  WriteScript("vs.txt", "10 down space\n12 up space\n20 down space\n22 up space\n90 down space\n92 up space\n");
  ExpectClear("vs", "--autoplay --frames 2500 --script " + Path("vs.txt").string(), 2000);
}

// The whole long course, played by the computer: every walk shows the world
// map to the edges of the view, the battle ship's warning and the sixteen
// staff pages read clearly over what lies behind them, and no text anywhere
// stands on a picture but on a plate made for it. (One run to the ending
// and one again for the shots: about 4 seconds, the only way to the pages.)
TEST_F(ScreenTexts, LongVsCourseWalksTheBattleShipAndTheStaffPages) {
  MakeHome("home", 4, false, 1);  // nine credits: the computer needs a few continues on the way
  for (const char* folder : {"COM", "VS"}) {
    std::error_code error;
    fs::create_directory_symlink(fs::path(TIDEPOP_BINARY_DIR) / folder, dir_ / "pack" / folder, error);
  }
  WriteScript("long.txt", "10 down space\n12 up space\n26 down space\n28 up space\n90 down space\n92 up space\n");
  const std::string options = "--autoplay --script " + Path("long.txt").string();
  Frames frames;
  ExpectClear("long", options + " --frames 27700", 27000, &frames);
  const std::vector<TraceLine> trace = ReadTrace(Path("long.trace"));
  const std::vector<std::pair<uint32_t, uint32_t>> walks = Runs(trace, "walk"), scenes = Runs(trace, "encounter");
  const std::vector<std::pair<uint32_t, uint32_t>> staff = Runs(trace, "staff");
  ASSERT_EQ(walks.size(), 11u);
  ASSERT_EQ(scenes.size(), 11u);
  ASSERT_EQ(staff.size(), 1u);
  ASSERT_EQ(staff[0].second - staff[0].first, 15u);
  std::set<uint32_t> walkFrames, textFrames;
  for (const auto& [first, last] : walks) walkFrames.insert({first, last});
  for (uint32_t f = staff[0].first; f <= staff[0].second; ++f) textFrames.insert(f);
  const uint32_t battleShip = scenes[10].first;  // stage 11: the message is typed from step 13 to 132
  for (uint32_t t : {20u, 45u, 70u, 100u, 120u, 132u}) textFrames.insert(battleShip + t);
  std::set<uint32_t> all = walkFrames;
  all.insert(textFrames.begin(), textFrames.end());
  std::map<uint32_t, Shot> shots;
  ASSERT_TRUE(Shoot(options, all, shots)) << ReadText(Path("run.err"));
  for (const uint32_t f : walkFrames) EXPECT_EQ(BlackPixels(shots[f]), 0) << "walk frame " << f;
  for (const uint32_t f : walkFrames) shots.erase(f);
  Ink ink;
  ASSERT_TRUE(ink.Open());
  ExpectReadable(frames, shots, ink);
}

// The puzzle ending over the palest stage backgrounds: the caption, the
// staff roll as it scrolls over each group's background, and the score
// screen all read clearly. (Two runs to the ending, about 3 seconds.)
TEST_F(ScreenTexts, PuzzleEndingRollAndScoreOverThePalestBackgrounds) {
  constexpr int16_t Palest[6] = {247, 248, 251, 249, 250, 254};
  ASSERT_EQ(CompileEasyLeftRoad(Palest), 21);
  MakeHome("home", 1, false, 1);
  WriteScript("route.txt", "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n");
  const std::string options = "--autoplay --script " + Path("route.txt").string();
  Frames frames;
  ExpectClear("route", options + " --frames 15000", 14000, &frames);
  const std::vector<TraceLine> trace = ReadTrace(Path("route.trace"));
  const std::vector<std::pair<uint32_t, uint32_t>> staff = Runs(trace, "staff");
  ASSERT_EQ(staff.size(), 1u);
  std::set<uint32_t> textFrames = FramesWith(frames, "YOU FOUND THE TREASURE BOX.");
  const std::set<uint32_t> score = FramesWith(frames, "YOUR SCORE IS");
  ASSERT_EQ(textFrames.size(), 1u);
  ASSERT_EQ(score.size(), 1u);
  textFrames.insert(*score.begin());
  for (uint32_t f = staff[0].first; f < *score.begin(); f += 24) textFrames.insert(f);
  std::map<uint32_t, Shot> shots;
  ASSERT_TRUE(Shoot(options, textFrames, shots)) << ReadText(Path("run.err"));
  Ink ink;
  ASSERT_TRUE(ink.Open());
  ExpectReadable(frames, shots, ink);
}

TEST_F(ScreenTexts, ShortCourseClearsPlayedByTheComputer) {
  MakeHome("home", 1, false);
  WriteScript("short.txt",
              "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
              "80 down up\n82 up up\n90 down space\n92 up space\n");
  ExpectClear("short", "--autoplay --frames 2500 --script " + Path("short.txt").string(), 2000);
}

TEST_F(ScreenTexts, TwoPlayerMatchesPlayedByTheComputer) {
  // One round a match, so that every round ends with the banner and the
  // countdown; the computer plays both sides on the standard map.
  MakeTwoPlayerHome("home");
  WriteScript("two.txt",
              "10 down space\n12 up space\n20 down right\n22 up right\n26 down space\n28 up space\n"
              "90 down space\n92 up space\n");
  ExpectClear("two", "--autoplay=1,2 --frames 2500 --script " + Path("two.txt").string(), 2000);
}

TEST_F(ScreenTexts, MapEditorWithItsChecksTheQuestionAndATrial) {
  MakeHome("home", 2, false);
  // Along the first row into the kind list and a kind chosen there, colour
  // 5 placed (the map does not allow it), Escape's question and back, the
  // colour allowed, down to the strip and along it, then the map tried in a
  // round the computer plays, left for the demonstration: the editor asks
  // about the changes first, and they are thrown away.
  WriteScript("editor.txt",
              "5 down right\n30 up right\n32 down down\n32 up down\n34 down space\n34 up space\n"
              "36 down 5\n36 up 5\n38 down space\n38 up space\n40 down escape\n40 up escape\n"
              "44 down escape\n44 up escape\n46 down c\n46 up c\n48 down down\n66 up down\n"
              "68 down right\n68 up right\n70 down right\n70 up right\n74 down f5\n74 up f5\n"
              "400 down escape\n401 up escape\n@2100 menu 40004\n@2200 down n\n@2200 up n\n");
  ExpectClear("editor",
              "--autoplay --edit MAP/200 --frames 500 --trace " + Path("editor.trace").string() + " --script " +
                  Path("editor.txt").string(),
              450);
  EXPECT_EQ(FirstScreenRuns(ReadTrace(Path("editor.trace")), 6),
            (std::vector<std::string>{"loading", "editor", "puzzle", "editor", "logo", "title"}));
  EXPECT_FALSE(fs::exists(Path("home") / "maps"));
}

// Controllers plugged in and pulled out while the editor is up: each notice
// stands at the foot of the field, clear of the strip's lines (its command
// line along the screen's bottom) and of the kind list.
TEST_F(ScreenTexts, AControllersNoticeInTheMapEditorCoversNoText) {
  MakeHome("home", 2, false);
  WriteScript("pads.txt", "5 plug pad1\n40 unplug pad1\n70 plug pad2\n");
  const fs::path log = Path("pads.draw");
  ASSERT_EQ(
      Run("home", "--edit MAP/200 --frames 100 --draw-log " + log.string() + " --script " + Path("pads.txt").string()),
      0)
      << ReadText(Path("run.err"));
  const Frames frames = ReadDrawLog(log);
  std::set<uint32_t> withNotice;
  for (const auto& [frame, items] : frames) {
    for (const Drawn& d : items) {
      if (d.notice) withNotice.insert(frame);
    }
  }
  // Three notices of two seconds each, 25 frames of the game apiece.
  EXPECT_GE(withNotice.size(), 3u * 24u);
  Ink ink;
  ASSERT_TRUE(ink.Open());
  const std::vector<std::string> problems = CheckFrames(frames, ink);
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
}  // namespace e2e
