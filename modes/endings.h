// The two endings of a finished long game: the puzzle route's picture, staff
// roll and score; the VS CPU ending's rising bubbles, pan and staff pages.
//
// ending_tables.cpp: which ending a node of the route gives.
// puzzle_ending.cpp: the puzzle route's ending, staff roll, score and closing logo.
// vs_cpu_ending.cpp: the VS CPU ending and its staff pages.
#pragma once
#include <cstdint>

// Called by the puzzle mode with the route's final node after round 30.
void PuzzleEnding(int16_t node);
// Called by the VS CPU mode after the last stage; leaves the mode's picture
// ranges loaded again for the mode's own clean-up.
void VsCpuEnding();

// --- the tables the endings are drawn from ---------------------------------
struct EndingRow {
  int16_t node;     // final route node; -1 for the relax ending of any other node
  int16_t picture;  // drawn centred at (160, pictureY)
  int16_t pictureY;
  const char* caption;  // drawn centred at (160, captionY)
  int16_t captionY;
};
// The ending of the final node: its own row, or the relax ending.
const EndingRow& EndingForNode(int16_t node);
// Pictures of the two animated endings.
constexpr int16_t MedalStagePicture = 450, MedalPicture = 451;
constexpr int16_t RelaxPictures[2] = {454, 455};
constexpr int16_t MedalNode = 26;

struct StaffLine {
  int16_t offset;  // pixels from the top of the roll
  const char* text;
};
constexpr int PuzzleStaffRollLines = 55;
extern const StaffLine PuzzleStaffRoll[PuzzleStaffRollLines];

struct PagePicture {
  int16_t picture, x, y;
};
struct PageText {
  int16_t y;
  const char* text;
};
struct StaffPage {
  PagePicture pictures[6];
  int16_t pictureCount;
  int16_t column;
  PageText lines[6];
  int16_t lineCount;
};
constexpr int VsStaffPageCount = 16;
extern const StaffPage VsStaffPages[VsStaffPageCount];

// Draws the roll's lines that are on screen at this scroll; returns how many.
int DrawPuzzleStaffRoll(int32_t scroll);
// The score line of the puzzle ending: ten places, the score right-aligned,
// then the trailing "0 PTS.". buffer needs 24 characters.
void FormatEndingScore(int32_t score, char* buffer);
// Draws one VS staff page (1..16) over whatever is on the work surface.
void DrawVsStaffPage(int page);

// Both endings close on the maker's logo, held while the music plays out and
// then for extraTicks more.
void ShowClosingLogo(uint32_t extraTicks);
