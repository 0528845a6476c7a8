// What the endings show: the picture of each final node, the puzzle staff
// roll and the VS staff pages. The credit lines name this game's own makers
// and the free software it stands on; nobody is named who did not make it.
#include "modes/endings.h"

namespace {

// Holds only the nodes with an ending of their own; a node left out by mistake raises no error but
// quietly gets the relax ending. Picture and caption each carry their own y because the pictures
// are centred and differ in where they sit: 124 for node 23, 100 for the others.
constexpr EndingRow Endings[] = {
    {21, 448, 100, "YOU FOUND THE TREASURE BOX.", 200},
    {23, 449, 124, "YOU ARE GETTING MARRIED.", 192},
    {24, 453, 100, "NOW, YOU HAVE MANY FRIENDS.", 200},
    {26, MedalStagePicture, 100, "YOU HAVE EARNED A MEDAL OF HONOR.", 200},
    {27, 452, 100, "YOU ARE NOW KING.", 200},
};
// Kept apart from the table because it answers for whatever the search does not find. Its node of
// -1 is a marker and is not compared with anything here. The picture is the first of the two in
// RelaxPictures.
constexpr EndingRow RelaxEnding = {-1, RelaxPictures[0], 100, "YOU CAN RELAX AND BE FREE.", 200};

}  // namespace

// Cannot fail: node 21 returns the treasure row, while 22 matches nothing and returns RelaxEnding.
// Both results have static storage, so the caller may keep the reference.
const EndingRow& EndingForNode(int16_t node) {
  for (const EndingRow& row : Endings) {
    if (row.node == node) return row;
  }
  return RelaxEnding;
}

// The header's extern declaration gives this const array external linkage; without that include it
// would be private to this file. The header also fixes the length at 55: one entry too many does
// not compile, but one too few leaves a last line with offset 0 and null text. Offsets are pixels
// from the top and rise down the table. A name stands 20 below its heading and a new credit starts
// 40 further on, as at 80, 100 and 140.
const StaffLine PuzzleStaffRoll[PuzzleStaffRollLines] = {
    {0, "ORBTIDE STAFF"},
    {40, "      THE ORBTIDE TEAM"},
    {80, "   EXECUTIVE PRODUCER"},
    {100, "      THE ORBTIDE TEAM"},
    {140, "   PRODUCER"},
    {160, "      THE ORBTIDE TEAM"},
    {200, "   MANUAL DESIGN"},
    {220, "      THE ORBTIDE TEAM"},
    {260, "   SALE,MARKETING&PR"},
    {280, "      WORD OF MOUTH"},
    {300, "      EVERY PLAYER"},
    {320, "      EVERY FRIEND TOLD"},
    {360, "   SPECIAL THANKS"},
    {380, "      THE DEBIAN PROJECT"},
    {420, "      BUILT WITH FREE SOFTWARE"},
    {440, "      SDL2"},
    {460, "      SDL2 MIXER"},
    {480, "      LIBPNG AND ZLIB"},
    {500, "      LIBVORBIS AND LIBOGG"},
    {520, "      GOOGLETEST"},
    {540, "      GOOGLE BENCHMARK"},
    {580, "      THE ORBTIDE TEAM"},
    {600, "GAME DESIGN"},
    {620, "      THE ORBTIDE TEAM"},
    {640, "      OUR PLAYTESTERS"},
    {680, "PROGRAM"},
    {700, "      THE ORBTIDE TEAM"},
    {720, "      GCC, CMAKE & NINJA"},
    {760, "CHARACTER EDITOR"},
    {780, "      OUR PICTURE GENERATOR"},
    {800, "      THE ORBTIDE TEAM"},
    {840, "SOUND"},
    {860, "      OUR OWN SYNTHESIZER"},
    {880, "      THE ORBTIDE BAND"},
    {900, "      LIBVORBIS ENCODER"},
    {920, "      SDL2 MIXER"},
    {940, "      THE ORBTIDE TEAM"},
    {980, "CHARACTER DESIGN"},
    {1000, "      THE ORBTIDE TEAM"},
    {1020, "      OUR PICTURE GENERATOR"},
    {1040, "      SIXTEEN RIVALS"},
    {1060, "      ONE BATTLE SHIP"},
    {1080, "      AND A SNOWMAN"},
    {1120, "MANUAL DESIGN"},
    {1140, "      THE ORBTIDE TEAM"},
    {1180, "MAP DESIGN"},
    {1200, "      THE ORBTIDE TEAM"},
    {1220, "      OUR MAP COMPILER"},
    {1240, "      OUR MAP TUNER"},
    {1280, "DIRECTOR"},
    {1300, "      THE ORBTIDE TEAM"},
    {1340, "PRODUCER"},
    {1360, "      THE ORBTIDE TEAM"},
    {1400, "EXECUTIVE PRODUCER"},
    {1420, "      THE ORBTIDE TEAM"},
};

// Each page lists its pictures with x and y, their count, the text column, the lines with their y,
// and the line count. The counts are written by hand and must match the lists: unused places up to
// six are zero-filled, so a count too high would reach a line with null text, and one too low
// would drop an entry. The third page, for example, has 2 pictures, column 24 and 2 lines.
// DrawVsStaffPage numbers pages from 1 to 16, while this array starts at 0.
const StaffPage VsStaffPages[VsStaffPageCount] = {
    {{{1801, 232, 160}}, 1, 24,
     {{10, "ORBTIDE STAFF"}, {50, "THE ORBTIDE TEAM"}, {90, "  EXECUTIVE PRODUCER"}, {110, "THE ORBTIDE TEAM"},
      {150, "  PRODUCER"}, {170, "THE ORBTIDE TEAM"}}, 6},
    {{{1981, 24, 144}, {1107, 88, 192}, {1107, 120, 192}, {1108, 152, 192}, {1107, 184, 192}, {1117, 216, 192}}, 6,
     96,
     {{20, "MANUAL DESIGN"}, {50, "THE ORBTIDE TEAM"}, {80, "SALE,MARKETING&PR"}, {110, "WORD OF MOUTH"},
      {130, "EVERY PLAYER"}, {150, "EVERY FRIEND TOLD"}}, 6},
    {{{1820, 160, 160}, {2072, 200, 128}}, 2, 24, {{30, "SPECIAL THANKS"}, {60, "THE DEBIAN PROJECT"}}, 2},
    {{{1747, 40, 156}, {2027, 104, 108}}, 2, 136,
     {{60, "FREE SOFTWARE"}, {90, "SDL2"}, {110, "SDL2 MIXER"}, {130, "LIBPNG AND ZLIB"}}, 4},
    {{{1838, 32, 16}, {1929, 208, 136}}, 2, 24,
     {{100, "FREE SOFTWARE"}, {130, "LIBVORBIS, LIBOGG"}, {150, "GOOGLETEST"}, {170, "GOOGLE BENCHMARK"}}, 4},
    {{{1818, 176, 16}, {1986, 240, 16}}, 2, 64,
     {{90, "THE ORBTIDE TEAM"}, {110, "GAME DESIGN"}, {140, "THE ORBTIDE TEAM"}, {160, "OUR PLAYTESTERS"}}, 4},
    {{{1793, 50, 156}, {2008, 24, 160}}, 2, 144,
     {{30, "PROGRAM"}, {60, "THE ORBTIDE TEAM"}, {80, "GCC, CMAKE & NINJA"}}, 3},
    {{{1782, 160, 160}, {1901, 251, 77}, {1678, 258, 47}}, 3, 24,
     {{40, "CHARACTER EDITOR"}, {70, "OUR PICTURE GENERATOR"}, {90, "THE ORBTIDE TEAM"}}, 3},
    {{{1968, 80, 96}, {1890, 16, 80}}, 2, 176, {{40, "MANUAL DESIGN"}, {60, "THE ORBTIDE TEAM"}}, 2},
    {{{1837, -8, 0}, {1834, 48, 0}, {1837, 104, 0}, {1834, 160, 0}, {1111, 236, 16}, {1569, 288, 32}}, 6, 96,
     {{90, "SOUND"}, {120, "OUR OWN SYNTHESIZER"}, {140, "THE ORBTIDE BAND"}, {160, "LIBVORBIS ENCODER"}}, 4},
    {{{1892, 128, 160}, {1987, 24, 128}, {1944, 160, 96}}, 3, 96,
     {{10, "SOUND"}, {40, "SDL2 MIXER"}, {60, "THE ORBTIDE TEAM"}, {80, "OUR OWN SYNTHESIZER"}}, 4},
    {{{1858, 104, 160}, {2084, 160, 24}, {2094, 224, 48}, {2092, 152, 72}, {2115, 288, 64}}, 5, 24,
     {{20, "CHARACTER DESIGN"}, {50, "THE ORBTIDE TEAM"}, {70, "SIXTEEN RIVALS"}, {90, "ONE BATTLE SHIP"}}, 4},
    {{{1856, 56, 16}, {1948, 8, 0}}, 2, 96,
     {{100, "CHARACTER DESIGN"}, {130, "OUR PICTURE GENERATOR"}, {150, "AND A SNOWMAN"}}, 3},
    {{{1008, 40, 32}, {2065, 112, 0}, {2063, 168, 0}, {2063, 216, 0}, {2063, 264, 0}}, 5, 96,
     {{100, "MAP DESIGN"}, {130, "THE ORBTIDE TEAM"}, {150, "OUR MAP COMPILER"}, {170, "OUR MAP TUNER"}}, 4},
    {{{1863, 88, 160}, {1956, 136, 144}, {1995, 192, 128}}, 3, 24,
     {{40, "DIRECTOR"}, {70, "THE ORBTIDE TEAM"}, {110, "PRODUCER"}, {140, "THE ORBTIDE TEAM"}}, 4},
    {{{1904, 32, 152}, {2034, 12, 52}, {2037, -8, 85}}, 3, 136,
     {{50, "EXECUTIVE PRODUCER"}, {80, "THE ORBTIDE TEAM"}}, 2},
};
