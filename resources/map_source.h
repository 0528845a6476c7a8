// The text form of a stage map (data/maps/README.md): what tidepop_mapc
// compiles into the data pack, what players keep in their own maps folder and
// what the map editor saves. One reader and one writer for all of them.
#pragma once
#include <string>

#include "state/map_format.h"

struct MapSourceResult {
  bool ok = false;
  int line = 0;         // line at fault (0: the file as a whole)
  std::string message;  // what is wrong
  MapImageRecord image;
};

// folder: "MAP", "VS" or "COM" (the two-field folders need layout 2 and hold
// only what a two-field round can show), or empty.
MapSourceResult CompileMapSource(const std::string& text, const std::string& folder);

// The text of an image, with `comment` as its first line: the header lines,
// then the field row by row. Bubbles outside the grid arrays (20 columns, 20
// rows) or of a kind no character stands for are left out, and a cell named
// twice keeps its last kind. Compiling the text gives the image back when its
// bubbles are listed row by row, each cell once (as the compiler lists them).
std::string WriteMapSource(const MapImageRecord& image, const std::string& comment);

// The character that stands for a kind in the field and in forced entries
// ('.' for empty), and back; 0 and -1 when there is none.
char MapCharOfKind(int kind);
int KindOfMapChar(char c);

// What a map of the folder may hold: standing in the field, and forced as a
// next bubble.
bool KindStandsInFolder(int kind, const std::string& folder);
bool KindForcedInFolder(int kind, const std::string& folder);
bool TwoFieldFolder(const std::string& folder);

// Pictures nothing else loads, so a map loader may load, draw and free them.
bool FreeForMapBackgrounds(long picture);
// The next such picture after `picture` in the direction of step (+1 or -1),
// going round from the last to the first.
int StepMapBackground(int picture, int step);

// The bounds the format puts on a map.
constexpr int MapPlayingRows = 11;
constexpr int MapLastMusic = 20;
