// Map source format (see data/maps/README.md):
//   layout N | background N | overlay N | music N | colours K... |
//   forced C@D... | field, then one line per grid row from row 0.
#include "resources/map_source.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

namespace {
constexpr int KindStar = 9, KindFire = 10, KindBlock = 11, KindHeavy = 12, KindRandom = 13;
constexpr int FirstMapPiece = 15, LastMapPiece = 21;
constexpr int LastPicture = 2428;
// The grid arrays of a side.
constexpr int GridColumns = 20, GridRows = 20;

// Both ends of each range are included, so {1829, 1829} is a single picture.
constexpr int FreeBackgrounds[][2] = {{2, 2},       {11, 11},     {13, 13},     {236, 246},   {247, 262},
                                      {739, 744},   {1653, 1664}, {1780, 1781}, {1783, 1791}, {1803, 1808},
                                      {1829, 1829}, {1864, 1866}, {1877, 1889}};

struct KindChar {
  int kind;
  char c;
};
// Colours 1..8, * star, F fire, B block, H heavy block, ? random allowed
// colour, a..g map pieces 15..21.
constexpr KindChar SpecialChars[] = {
    {KindStar, '*'}, {KindFire, 'F'}, {KindBlock, 'B'}, {KindHeavy, 'H'}, {KindRandom, '?'},
};

// Takes the whole word or nothing: "12x" fails because the scan stops at the x. An overflowing
// number is clamped by strtol and still returns true, so callers must check the range, as they all
// do here.
bool ParseInt(const std::string& word, long& value) {
  // An empty word would otherwise leave end on the terminator and pass as 0.
  if (word.empty()) return false;
  char* end = nullptr;
  value = std::strtol(word.c_str(), &end, 10);
  return *end == '\0';
}

std::string StripComment(const std::string& line) {
  const size_t hash = line.find('#');
  // Only the right end is trimmed. Leading spaces must stay, because shifted field rows are told
  // by their indentation.
  std::string s = hash == std::string::npos ? line : line.substr(0, hash);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Holds everything that lasts from line to line. Line sends text to Directive until the field
// line, and to Row from then on; the first Fail ends the compile and leaves its line and message
// in result.
struct Compiler {
  MapSourceResult result;
  std::string folder;
  bool seen[5] = {};  // layout, background, overlay, music, colours
  bool inField = false;
  int fieldRow = 0;
  int bubbles = 0;
  int bubbleLine[MapBubbleCount] = {};
  int forced = 0;

  bool Fail(int line, const std::string& message) {
    result.line = line;
    result.message = message;
    return false;
  }

  // Odd rows are shifted by half a cell and hold one cell less: 17 and 16 in layout 0, 8 and 7 in
  // the others. The answer depends on the layout already being read.
  int Columns(int row) const {
    const int wide = result.image.Layout == 0 ? 17 : 8;
    return wide - row % 2;
  }

  bool Number(int line, const std::vector<std::string>& words, long low, long high, long& value) {
    if (words.size() != 2 || !ParseInt(words[1], value)) return Fail(line, words[0] + " needs one number");
    if (value < low || value > high)
      return Fail(line, words[0] + " " + words[1] + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return true;
  }

  bool Picture(int line, const std::vector<std::string>& words, int16_t& out) {
    long n = 0;
    if (!Number(line, words, 0, LastPicture, n)) return false;
    if (!FreeForMapBackgrounds(n))
      return Fail(line, "picture " + words[1] + " is not a number free for map backgrounds");
    // The range check in Number has run by now, so the value fits the 16-bit field.
    out = static_cast<int16_t>(n);
    return true;
  }

  bool Forced(int line, const std::string& w) {
    long n = 0;
    const size_t at = w.find('@');
    // The '@' must be the second character, which allows exactly one character for the kind: "F@5"
    // forces kind 10 with draw number 5. The test on kind below also refuses '.', which maps to 0.
    const int kind = at == 1 ? KindOfMapChar(w[0]) : -1;
    if (kind <= 0 || !ParseInt(w.substr(at + 1), n)) return Fail(line, "forced entry " + w + " is not <kind>@<draw>");
    if (n != -1 && (n < 1 || n > 32767))
      return Fail(line, "forced draw number " + w.substr(at + 1) + " is not -1 or 1..32767");
    // Tested before the write, as the image has a fixed number of forced entries.
    if (forced == ForcedEntryCount) return Fail(line, "more than 10 forced next bubbles");
    // A forced random colour is drawn from the machine's own generator:
    // two networked copies playing the same VS map would part.
    if (folder == "VS" && kind == KindRandom) return Fail(line, "a VS map cannot force a random colour (" + w + ")");
    if (!KindForcedInFolder(kind, folder))
      return Fail(line, std::string("'") + w[0] + "' cannot be a next bubble in a two-field map");
    result.image.ForcedKinds[forced].Kind = static_cast<int16_t>(kind);
    result.image.ForcedKinds[forced].DrawNumber = static_cast<int16_t>(n);
    ++forced;
    return true;
  }

  // Expects at least one word; Line has already dropped blank lines. Repeating a line with a
  // single number replaces its value, while repeated colours and forced lines add to what is
  // there.
  bool Directive(int line, const std::vector<std::string>& words) {
    const std::string& key = words[0];
    long n = 0;
    MapImageRecord& image = result.image;
    if (key == "layout") {
      if (!Number(line, words, 0, 2, n)) return false;
      if (TwoFieldFolder(folder) && n != 2) return Fail(line, "maps of " + folder + " are two-field maps (layout 2)");
      image.Layout = static_cast<int16_t>(n);
      seen[0] = true;
    } else if (key == "background") {
      if (!Picture(line, words, image.Background)) return false;
      seen[1] = true;
    } else if (key == "overlay") {
      if (!Picture(line, words, image.Background2)) return false;
      seen[2] = true;
    } else if (key == "music") {
      if (!Number(line, words, 0, MapLastMusic, n)) return false;
      image.Music = static_cast<int16_t>(n);
      seen[3] = true;
    } else if (key == "colours") {
      for (size_t i = 1; i < words.size(); ++i) {
        if (!ParseInt(words[i], n) || n < 1 || n > 8) return Fail(line, "colour " + words[i] + " is not 1..8");
        // Colour n is stored at index n - 1, so colours 1 to 8 fill entries 0 to 7.
        image.AllowedColours[n - 1] = 1;
      }
      if (words.size() < 2) return Fail(line, "the map allows no colour");
      seen[4] = true;
    } else if (key == "forced") {
      for (size_t i = 1; i < words.size(); ++i)
        if (!Forced(line, words[i])) return false;
    } else if (key == "field") {
      if (words.size() != 1) return Fail(line, "field takes no arguments");
      // Row checks each cell against the width given by the layout, so the layout has to be known
      // before the first row.
      if (!seen[0]) return Fail(line, "layout must come before the field");
      inField = true;
    } else {
      return Fail(line, "unknown line '" + key + "'");
    }
    return true;
  }

  bool Row(int line, const std::string& text) {
    // The count goes up for each line that reaches this method. Blank lines do not, so an empty
    // row must be written as a lone '.' to keep its place.
    const int row = fieldRow++;
    if (row >= MapPlayingRows) return Fail(line, "row " + std::to_string(row) + " is below the playing rows 0..10");
    // The dot may stand at any indentation, so an empty shifted row does not need its leading
    // space.
    if (text.find_first_not_of(' ') == text.size() - 1 && text.back() == '.') return true;  // an empty row
    const size_t indent = static_cast<size_t>(row % 2);
    for (size_t i = 0; i < indent; ++i)
      if (i >= text.size() || text[i] != ' ')
        return Fail(line, "shifted row " + std::to_string(row) + " must start with one space");
    for (size_t pos = indent; pos < text.size(); ++pos) {
      // Cells stand at every second place after the indent. In row 1 the text " 1 . B" has cells
      // at positions 1, 3 and 5, which are columns 0, 1 and 2.
      const size_t offset = pos - indent;
      if (offset % 2 == 1) {
        if (text[pos] != ' ') return Fail(line, "cells are separated by one space");
        continue;
      }
      const int column = static_cast<int>(offset / 2);
      // Skipped before the column check, so dots past the right edge of the layout are accepted.
      if (text[pos] == '.') continue;
      const int kind = KindOfMapChar(text[pos]);
      if (kind <= 0) return Fail(line, std::string("'") + text[pos] + "' is not a bubble kind");
      if (!KindStandsInFolder(kind, folder))
        return Fail(line, std::string("'") + text[pos] + "' cannot stand in a two-field map");
      if (column >= Columns(row))
        return Fail(line,
                    "cell " + std::to_string(column) + " of row " + std::to_string(row) + " is outside the layout");
      // Tested before both arrays are written, since they have the same fixed size.
      if (bubbles == MapBubbleCount) return Fail(line, "more than 140 bubbles");
      // Remembered so that ColoursCoverTheField, which runs after the last line, can still name
      // the line of the bubble.
      bubbleLine[bubbles] = line;
      result.image.Bubbles[bubbles++] =
          MapBubble{static_cast<int16_t>(kind), static_cast<int16_t>(column), static_cast<int16_t>(row)};
    }
    return true;
  }

  bool Line(int number, const std::string& raw) {
    const std::string text = StripComment(raw);
    // Blank is what the word split below sees as no word at all: a line of
    // vertical tabs or form feeds would otherwise reach the directives empty.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return true;
    // Once the field has begun no directive is recognised any more, so the field has to be the
    // last part of the source.
    if (inField) return Row(number, text);
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return Directive(number, words);
  }

  // The colours line names the colours of the map: a colour standing in the
  // field that it leaves out would make the header lie about the board.
  bool ColoursCoverTheField() {
    for (int i = 0; i < bubbles; ++i) {
      const int kind = result.image.Bubbles[i].Kind;
      // Only kinds 1 to 8 are colours; stars, blocks, map pieces and the like need no entry on the
      // colours line.
      if (kind >= 1 && kind <= 8 && result.image.AllowedColours[kind - 1] == 0)
        return Fail(bubbleLine[i],
                    "colour " + std::to_string(kind) + " stands in the field but not on the colours line");
    }
    return true;
  }
};

// Writes a row in the form Row reads. Dots after the last bubble are left out, and odd rows get
// their leading space: '1' in column 0 and 'B' in column 2 of row 1 give " 1 . B".
void AppendRow(std::string& text, const char (&cells)[GridColumns], int row) {
  int last = GridColumns - 1;
  while (last >= 0 && cells[last] == '.') --last;
  if (last < 0) {
    text += ".\n";
    return;
  }
  if (row % 2 == 1) text += ' ';
  for (int c = 0; c <= last; ++c) {
    if (c > 0) text += ' ';
    text += cells[c];
  }
  text += '\n';
}
}  // namespace

// Returns 0 for a kind that has no character, such as 14, so callers must test for it before
// writing.
char MapCharOfKind(int kind) {
  if (kind == 0) return '.';
  if (kind >= 1 && kind <= 8) return static_cast<char>('0' + kind);
  if (kind >= FirstMapPiece && kind <= LastMapPiece) return static_cast<char>('a' + (kind - FirstMapPiece));
  for (const KindChar& k : SpecialChars)
    if (k.kind == kind) return k.c;
  return 0;
}

// The inverse of MapCharOfKind. Unknown characters give -1 because 0 is already the empty cell, so
// a caller that wants a bubble tests for a kind above 0.
int KindOfMapChar(char c) {
  if (c == '.') return 0;
  if (c >= '1' && c <= '8') return c - '0';
  if (c >= 'a' && c <= 'g') return FirstMapPiece + (c - 'a');
  for (const KindChar& k : SpecialChars)
    if (k.c == c) return k.kind;
  return -1;
}

bool TwoFieldFolder(const std::string& folder) { return folder == "VS" || folder == "COM"; }

// The two-field pictures of the fire bubble and the heavy block are other
// animations' frames, and only the first map piece is loaded for two-field
// rounds.
bool KindStandsInFolder(int kind, const std::string& folder) {
  // The kinds that can stand are 1 to 21 without 14, which has no character. In a two-field map
  // this leaves 1 to 9, 11, 13 and 15.
  if (kind < 1 || kind > LastMapPiece || kind == KindRandom + 1) return false;
  if (!TwoFieldFolder(folder)) return true;
  return kind != KindFire && kind != KindHeavy && kind <= FirstMapPiece;
}

bool KindForcedInFolder(int kind, const std::string& folder) {
  // The random kind may stand in the field of a VS map but not be forced there; COM maps may do
  // both.
  if (folder == "VS" && kind == KindRandom) return false;
  return KindStandsInFolder(kind, folder);
}

bool FreeForMapBackgrounds(long picture) {
  for (const auto& range : FreeBackgrounds)
    if (picture >= range[0] && picture <= range[1]) return true;
  return false;
}

// Finds the next free picture in the direction of step, of which only the sign counts; 0 goes
// forward. From 13 forward it gives 236, and from 2 backward it passes 0, wraps to 2428 and stops
// at 1889.
int StepMapBackground(int picture, int step) {
  const int direction = step < 0 ? -1 : 1;
  int n = picture;
  // The bound lets the walk pass every number once, so the loop ends even if no picture were free.
  for (int tries = 0; tries <= LastPicture + 1; ++tries) {
    n += direction;
    if (n > LastPicture) n = 0;
    if (n < 0) n = LastPicture;
    if (FreeForMapBackgrounds(n)) return n;
  }
  return picture;
}

// Stops at the first line that fails. The image in the result is complete only when ok is set,
// which happens after the checks on the whole map have passed.
MapSourceResult CompileMapSource(const std::string& text, const std::string& folder) {
  Compiler compiler;
  compiler.folder = folder;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!compiler.Line(number, line)) return compiler.result;
  }
  static const char* const names[5] = {"layout", "background", "overlay", "music", "colours"};
  // Only the layout is demanded before the field. Any other header line may be found missing only
  // here, and it cannot follow the field, where it would be read as a row.
  for (int i = 0; i < 5; ++i)
    if (!compiler.seen[i]) {
      compiler.Fail(0, std::string("the map has no ") + names[i] + " line");
      return compiler.result;
    }
  if (!compiler.inField) {
    compiler.Fail(0, "the map has no field");
    return compiler.result;
  }
  if (!compiler.ColoursCoverTheField()) return compiler.result;
  compiler.result.ok = true;
  return compiler.result;
}

// Writes the lines CompileMapSource reads, the header before the field. The comment must be a
// single line: text after a line break would stand without its '#' and be read as map source.
std::string WriteMapSource(const MapImageRecord& image, const std::string& comment) {
  std::string text = "# " + comment + "\n";
  text += "layout " + std::to_string(image.Layout) + "\n";
  text += "background " + std::to_string(image.Background) + "\n";
  text += "overlay " + std::to_string(image.Background2) + "\n";
  text += "music " + std::to_string(image.Music) + "\n";
  text += "colours";
  for (int k = 0; k < 8; ++k)
    if (image.AllowedColours[k] != 0) {
      text += ' ';
      text += static_cast<char>('1' + k);
    }
  text += "\n";
  std::string forced;
  for (const ForcedEntry& entry : image.ForcedKinds) {
    // A kind of 0 ends the list, so entries after it are not written.
    if (entry.Kind == 0) break;
    const char c = MapCharOfKind(entry.Kind);
    if (c == 0 || c == '.') continue;
    forced += std::string(" ") + c + "@" + std::to_string(entry.DrawNumber);
  }
  if (!forced.empty()) text += "forced" + forced + "\n";
  text += "field\n";
  char cells[GridRows][GridColumns];
  for (auto& row : cells)
    for (char& cell : row) cell = '.';
  int lastRow = -1;
  for (const MapBubble& bubble : image.Bubbles) {
    if (bubble.Kind == 0) break;
    const char c = MapCharOfKind(bubble.Kind);
    // Bubbles with no character or outside the grid are left out, which also keeps the write below
    // inside cells. When two bubbles share a cell the later one stays.
    if (c == 0 || bubble.Column < 0 || bubble.Column >= GridColumns || bubble.Row < 0 || bubble.Row >= GridRows)
      continue;
    cells[bubble.Row][bubble.Column] = c;
    if (bubble.Row > lastRow) lastRow = bubble.Row;
  }
  // Empty rows above the last bubble are written as well, because Row numbers the rows by counting
  // lines. With no bubble lastRow is -1 and the field stays empty.
  for (int row = 0; row <= lastRow; ++row) AppendRow(text, cells[row], row);
  return text;
}
