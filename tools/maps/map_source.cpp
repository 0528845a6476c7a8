// Map source format (see data/maps/README.md):
//   layout N | background N | overlay N | music N | colours K... |
//   forced C@D... | field, then one line per grid row from row 0.
#include "tools/maps/map_source.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {
constexpr int PlayingRows = 11;

// Pictures nothing else loads, so a loader may load, draw and free them.
constexpr int FreeBackgrounds[][2] = {{2, 2},       {11, 11},     {13, 13},     {236, 246},   {247, 262},
                                      {739, 744},   {1653, 1664}, {1780, 1781}, {1783, 1791}, {1803, 1808},
                                      {1829, 1829}, {1864, 1866}, {1877, 1889}};

// Both ends of a range belong to it; {2, 2} frees the single picture 2.
bool FreeForMaps(long n) {
  for (const auto& range : FreeBackgrounds)
    if (n >= range[0] && n <= range[1]) return true;
  return false;
}

// One character per kind: colours 1..8, * star, F fire, B block, H heavy
// block, ? random allowed colour, a..g map pieces 15..21; . empty.
int KindOfChar(char c) {
  // An unknown character gives -1, and so does '.', which is why Row looks for the dot before it
  // asks. Kind 14 has no character.
  if (c >= '1' && c <= '8') return c - '0';
  switch (c) {
    case '*':
      return 9;
    case 'F':
      return 10;
    case 'B':
      return 11;
    case 'H':
      return 12;
    case '?':
      return 13;
    default:
      break;
  }
  if (c >= 'a' && c <= 'g') return 15 + (c - 'a');
  return -1;
}

// The two-field pictures of the fire bubble and the heavy block are other
// animations' frames, and only the first map piece is loaded for VS rounds.
bool StandsInTwoFields(int kind) { return kind != 10 && kind != 12 && kind < 16; }

// The whole word must be a number: "12x" stops at the x and is refused. strtol clamps a number too
// large for long, and the callers' range checks then refuse it.
bool ParseInt(const std::string& word, long& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  value = std::strtol(word.c_str(), &end, 10);
  return *end == '\0';
}

// Also drops the '\r' that a file with Windows line ends leaves after getline. Leading spaces are
// kept, because Row reads cells by their position.
std::string StripComment(const std::string& line) {
  const size_t hash = line.find('#');
  std::string s = hash == std::string::npos ? line : line.substr(0, hash);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Holds the state of one compilation. Line is called once per source line and passes it to
// Directive or, after the field line, to Row; the first false ends the run with the fault already
// in result.
struct Compiler {
  MapSourceResult result;
  std::string folder;
  bool seen[5] = {};  // layout, background, overlay, music, colours
  // Never goes back to false, so every line after "field" that is not blank is read as a row.
  bool inField = false;
  int fieldRow = 0;
  // Bubbles stored so far, and so also the next free index in the image; forced works the same way
  // for the forced entries.
  int bubbles = 0;
  int forced = 0;

  // Returns false so that callers can record the fault and give up in one return statement.
  bool Fail(int line, const std::string& message) {
    result.line = line;
    result.message = message;
    return false;
  }

  // Odd rows are shifted and one cell shorter: layout 0 has 17 and 16 columns in turn, the other
  // layouts 8 and 7.
  int Columns(int row) const {
    const int wide = result.image.Layout == 0 ? 17 : 8;
    return wide - row % 2;
  }

  // words[0] is the directive itself and words[1] its only argument. Both limits are allowed
  // values.
  bool Number(int line, const std::vector<std::string>& words, long low, long high, long& value) {
    if (words.size() != 2 || !ParseInt(words[1], value)) return Fail(line, words[0] + " needs one number");
    if (value < low || value > high)
      return Fail(line, words[0] + " " + words[1] + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return true;
  }

  bool Picture(int line, const std::vector<std::string>& words, int16_t& out) {
    long n = 0;
    if (!Number(line, words, 0, 2428, n)) return false;
    if (!FreeForMaps(n)) return Fail(line, "picture " + words[1] + " is not a number free for map backgrounds");
    out = static_cast<int16_t>(n);
    return true;
  }

  bool Directive(int line, const std::vector<std::string>& words) {
    const std::string& key = words[0];
    long n = 0;
    MapImageRecord& image = result.image;
    if (key == "layout") {
      if (!Number(line, words, 0, 2, n)) return false;
      // The folder is known from the start, so a wrong layout is reported at its own line.
      if ((folder == "VS" || folder == "COM") && n != 2)
        return Fail(line, "maps of " + folder + " are two-field maps (layout 2)");
      image.Layout = static_cast<int16_t>(n);
      seen[0] = true;
    } else if (key == "background") {
      if (!Picture(line, words, image.Background)) return false;
      seen[1] = true;
    } else if (key == "overlay") {
      if (!Picture(line, words, image.Background2)) return false;
      seen[2] = true;
    } else if (key == "music") {
      if (!Number(line, words, 0, 20, n)) return false;
      image.Music = static_cast<int16_t>(n);
      seen[3] = true;
    } else if (key == "colours") {
      for (size_t i = 1; i < words.size(); ++i) {
        if (!ParseInt(words[i], n) || n < 1 || n > 8) return Fail(line, "colour " + words[i] + " is not 1..8");
        // Colour 1 goes to index 0 and colour 8 to index 7. Nothing is cleared, so a second
        // colours line adds to the first.
        image.AllowedColours[n - 1] = 1;
      }
      if (words.size() < 2) return Fail(line, "the map allows no colour");
      seen[4] = true;
    } else if (key == "forced") {
      for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        const size_t at = w.find('@');
        // Exactly one character must stand before the '@': "3@12" gives kind 3 at draw 12, while
        // "@12" and "12" are refused.
        const int kind = at == 1 ? KindOfChar(w[0]) : -1;
        if (kind < 0 || !ParseInt(w.substr(at + 1), n))
          return Fail(line, "forced entry " + w + " is not <kind>@<draw>");
        if (n != -1 && (n < 1 || n > 32767))
          return Fail(line, "forced draw number " + w.substr(at + 1) + " is not -1 or 1..32767");
        // Tested before the write to keep the index inside the array. The count runs on over
        // several forced lines.
        if (forced == ForcedEntryCount) return Fail(line, "more than 10 forced next bubbles");
        // A forced random colour is drawn from the machine's own generator:
        // two networked copies playing the same VS map would part.
        if (folder == "VS" && kind == 13) return Fail(line, "a VS map cannot force a random colour (" + w + ")");
        image.ForcedKinds[forced].Kind = static_cast<int16_t>(kind);
        image.ForcedKinds[forced].DrawNumber = static_cast<int16_t>(n);
        ++forced;
      }
    } else if (key == "field") {
      if (words.size() != 1) return Fail(line, "field takes no arguments");
      // Columns depends on the layout, so the rows cannot be checked without it.
      if (!seen[0]) return Fail(line, "layout must come before the field");
      inField = true;
    } else {
      return Fail(line, "unknown line '" + key + "'");
    }
    return true;
  }

  bool Row(int line, const std::string& text) {
    // Line drops blank and comment lines before they get here, so they do not count as rows. An
    // empty row has to be written as a dot.
    const int row = fieldRow++;
    if (row >= PlayingRows) return Fail(line, "row " + std::to_string(row) + " is below the playing rows 0..10");
    // Line passes on only text with something in it, so size() - 1 is valid. This test comes
    // before the indent check, so a lone dot needs no leading space in a shifted row.
    if (text.find_first_not_of(' ') == text.size() - 1 && text.back() == '.') return true;  // an empty row
    const size_t indent = static_cast<size_t>(row % 2);
    for (size_t i = 0; i < indent; ++i)
      if (i >= text.size() || text[i] != ' ')
        return Fail(line, "shifted row " + std::to_string(row) + " must start with one space");
    for (size_t pos = indent; pos < text.size(); ++pos) {
      // Even offsets are cells and odd ones separators. In row 1 the text " 1 2" has its cells at
      // positions 1 and 3, offsets 0 and 2, columns 0 and 1.
      const size_t offset = pos - indent;
      if (offset % 2 == 1) {
        if (text[pos] != ' ') return Fail(line, "cells are separated by one space");
        continue;
      }
      const int column = static_cast<int>(offset / 2);
      if (text[pos] == '.') continue;
      const int kind = KindOfChar(text[pos]);
      if (kind < 0) return Fail(line, std::string("'") + text[pos] + "' is not a bubble kind");
      if (folder == "VS" && !StandsInTwoFields(kind))
        return Fail(line, std::string("'") + text[pos] + "' cannot stand in a two-field map");
      // Comes after the dot test, so only a bubble can be outside the layout. In layout 2, row 1
      // has 7 columns, so column 6 is the last.
      if (column >= Columns(row))
        return Fail(line,
                    "cell " + std::to_string(column) + " of row " + std::to_string(row) + " is outside the layout");
      if (bubbles == MapBubbleCount) return Fail(line, "more than 140 bubbles");
      result.image.Bubbles[bubbles++] =
          MapBubble{static_cast<int16_t>(kind), static_cast<int16_t>(column), static_cast<int16_t>(row)};
    }
    return true;
  }

  bool Line(int number, const std::string& raw) {
    const std::string text = StripComment(raw);
    // Also true for a line that held only a comment, since StripComment has already removed it.
    if (text.find_first_not_of(" \t") == std::string::npos) return true;
    if (inField) return Row(number, text);
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return Directive(number, words);
  }
};
}  // namespace

MapSourceResult CompileMapSource(const std::string& text, const std::string& folder) {
  Compiler compiler;
  compiler.folder = folder;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // ok is still false here, and result holds the line and message of the first fault.
    if (!compiler.Line(number, line)) return compiler.result;
  }
  static const char* const names[5] = {"layout", "background", "overlay", "music", "colours"};
  for (int i = 0; i < 5; ++i)
    if (!compiler.seen[i]) {
      compiler.Fail(0, std::string("the map has no ") + names[i] + " line");
      return compiler.result;
    }
  // Asks only for the "field" line; a map without any rows after it is accepted as an empty field.
  if (!compiler.inField) {
    compiler.Fail(0, "the map has no field");
    return compiler.result;
  }
  compiler.result.ok = true;
  return compiler.result;
}
