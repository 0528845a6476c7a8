// The picture numbers, their sizes and keys. Sizes follow where the screens
// place each picture (see docs/pictures.md, which is written from this table).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/pictures/art_characters.h"
#include "tools/pictures/picture_table.h"

namespace pictures {
namespace {

// K and O fill the keyed field of a row. A keyed row makes WriteArchive store the key flag and
// colour and move near-magenta pixels off the key.
constexpr bool K = true;   // keyed: drawn over other pictures
// An opaque row stores zero for both the flag and the colour, and its pixels are encoded as drawn,
// magenta ones included.
constexpr bool O = false;  // opaque
// The game-choice highlight's border, and the room its labels keep clear for it.
constexpr int32_t ChoiceBorder = 3;

// The how-to-play captions, one per step of the two demonstration rounds.
constexpr const char* Captions =
    "TILT LEFT OR RIGHT\nTO AIM THE LAUNCHER.|PRESS THE BUTTON\nTO SHOOT.|JOIN 3 OR MORE\nOF ONE COLOUR...|"
    "...AND THEY BURST!|BUBBLES LEFT HANGING\nFALL OFF FOR\nBIG POINTS.|CLEAR EVERY BUBBLE\nTO CLEAR THE STAGE!|"
    "BOUNCE SHOTS\nOFF THE WALLS!";

// The rows written by hand. Values fill the fields of PictureRange in order, so a row that needs
// highlightBorder must also spell out tint, text and name before it, as 50 does with 0, nullptr,
// nullptr. Named sets the name afterwards. A Label range needs one frame of text per picture:
// 799..805 has seven pictures, and the bar at the end of "0|1|2|3|4|5|" makes the empty seventh.
// The numbers 280..447, 479..694, 813..820 and 1017..1740 are left out here and must be supplied
// by Build.
const PictureRange Fixed[] = {
    Named("MakerLogoScreen", {0, 0, 320, 240, O, Art::MakerLogo, "maker's logo screen"}),
    Named("IntroBackground",
          {1, 1, 320, 240, O, Art::IntroBackground, "intro and attract scene background (bands wrap left to right)"}),
    {2, 2, 320, 240, O, Art::StageBackground, "stage background, route node 19"},
    {3, 3, 1, 1, O, Art::Gap, "loaded by the title, never drawn"},
    Named("TitleEmblem", {4, 4, 96, 64, K, Art::TitleAnimation, "title emblem"}),
    Named("SmallMakerLogo", {5, 5, 112, 40, K, Art::Label, "small maker logo", 0x58C8E0, "KORVANE"}),
    Named("SystemFontSheet", {6, 6, 128, 48, K, Art::SystemFont, "system font sheet, 8x8 cells, codes 32-127"}),
    Named("GameOverSign", {7, 7, 192, 64, K, Art::Board, "GAME OVER sign"}),
    Named("RankingTile", {8, 8, 32, 32, O, Art::Tile, "ranking background tile"}),
    Named("GameOverTile", {9, 9, 32, 32, O, Art::Tile, "game-over background tile"}),
    Named("NameEntryCursor", {10, 10, 16, 8, K, Art::Panel, "name-entry cursor", 0xF0C020}),
    {11, 11, 320, 240, O, Art::StageBackground, "stage background, route node 20"},
    Named("LoadingScreen", {12, 12, 320, 240, O, Art::Loading, "loading screen"}),
    {13, 13, 320, 240, O, Art::StageBackground, "stage background, route node 21"},
    Named("IntroFrames", {14, 29, 208, 80, K, Art::IntroFrame, "intro animation, 16 frames"}),
    Named("SelectionTileTidemere", {30, 30, 32, 32, O, Art::Tile, "selection background tile, Tidemere rules"}),
    {31, 44, 1, 1, O, Art::Gap, "loaded by the selection screens, never drawn"},
    {45, 46, 32, 48, K, Art::SelectionFigure, "player figure, idle pair (45 also jumps)"},
    {47, 48, 32, 48, K, Art::SelectionFigure, "player 2 figure, idle pair (47 also jumps)"},
    {49, 49, 32, 48, K, Art::SelectionFigure, "computer opponent figure"},
    {50, 50, 96, 152, K, Art::Frame, "game-choice highlight frame", 0, nullptr, nullptr, ChoiceBorder},
    {51, 51, 192, 64, K, Art::Frame, "course-row highlight frame"},
    {52, 52, 64, 88, K, Art::Panel, "game-choice panel"},
    {53, 53, 160, 48, K, Art::CoursePlate, "course plate (the body 40 high: TIME stands under the third)"},
    {54, 73, 32, 32, K, Art::PointerFigure, "walking and pointing figure, 20 frames"},
    {74, 77, 16, 16, K, Art::ChoiceArrow, "arrows left, up, right, down"},
    {78, 80, 1, 1, O, Art::Gap, "loaded by the selection screens, never drawn"},
    {81, 123, 16, 16, K, Art::Font16, "16-pixel font, codes 48-90 (\";\" shows \"!\", \"<\" back, \">\" end)"},
    {124, 166, 8, 8, K, Art::Font8,
     "8-pixel font, codes 48-90 (\":\" shows \".\", \"=\" points mark, \"?\" burst puff)"},
    Named("CountdownDigits", {167, 176, 48, 48, K, Art::Countdown, "CONTINUE countdown digits 0-9"}),
    {177, 177, 1, 1, K, Art::Gap, "second 8-pixel font, space (never drawn)"},
    {178, 235, 8, 10, K, Art::FontAlt8, "second 8-pixel font, codes 33-90 (a dark rim all round)"},
    {236, 246, 320, 240, O, Art::Scenery, "encounter backgrounds (ground line at y 224)"},
    {247, 258, 320, 240, O, Art::StageBackground, "stage backgrounds, route nodes 1-12"},
    {259, 259, 320, 240, K, Art::FieldFrame, "field frame over the stage, wide field (walls at x 24 and 296)"},
    {260, 260, 320, 240, K, Art::FieldFrame, "field frame over the stage, narrow field (walls at x 96 and 224)"},
    {261, 261, 320, 240, K, Art::FieldFrame, "field frame over the stage, how-to-play field (walls at x 24 and 152)"},
    {262, 262, 320, 240, O, Art::StageBackground, "background of the demonstration and how-to-play rounds"},
    {263, 266, 16, 16, K, Art::FireBubble, "fire bubble and its blink frames"},
    {267, 269, 1, 1, K, Art::Gap, "never drawn"},
    {270, 270, 16, 16, K, Art::HeavyBlock, "heavy block"},
    {271, 275, 16, 16, K, Art::Star, "star, 5-frame cycle"},
    Named("Pop", {276, 277, 24, 24, K, Art::Pop, "pop"}),
    {278, 278, 16, 16, K, Art::Block, "block"},
    Named("GreyBubble", {279, 279, 16, 16, K, Art::GreyBubble, "grey bubble"}),
    // 280..447: one-player bubbles, expanded below
    {448, 448, 240, 160, O, Art::Ending, "puzzle ending: treasure"},
    {449, 449, 240, 120, O, Art::Ending, "puzzle ending: wedding"},
    {450, 450, 200, 160, O, Art::Ending, "puzzle ending: medal of honour"},
    {451, 451, 80, 80, K, Art::Ending, "puzzle ending: the medal"},
    {452, 452, 240, 160, O, Art::Ending, "puzzle ending: king"},
    {453, 453, 240, 160, O, Art::Ending, "puzzle ending: friends"},
    {454, 455, 240, 160, O, Art::Ending, "puzzle ending: relax, two frames"},
    {456, 478, 16, 16, K, Art::MapPiece, "map pieces, kinds 15-21 (2, 3, 2, 6, 4, 2 and 4 frames)"},
    // 479..694: two-field bubbles, expanded below
    Named("EmptyWinSlot", {695, 695, 16, 12, K, Art::WinMarker, "empty round-win slot"}),
    Named("WinMarker", {696, 702, 16, 12, K, Art::WinMarker, "round-win marker, blinking"}),
    {703, 706, 1, 1, K, Art::Gap, "loaded with the versus overlay, never drawn"},
    Named("AttackBubble", {707, 710, 16, 16, K, Art::AttackBubble, "attack bubble in flight"}),
    {711, 711, 8, 8, K, Art::GaugeMark, "garbage gauge mark, one bubble"},
    {712, 712, 12, 12, K, Art::GaugeMark, "garbage gauge mark, seven bubbles"},
    Named("MatchBannerPlayer", {713, 713, 96, 24, K, Art::Label, "match banner: PLAYER", 0x40A0F0, "PLAYER"}),
    Named("MatchBannerWins",
          {714, 714, 160, 24, K, Art::Label, "match banner: WINS THE MATCH!", 0x40A0F0, "WINS THE MATCH!"}),
    Named("MatchBannerSide", {715, 716, 24, 24, K, Art::Label, "match banner side number 1, 2", 0xF0C020, "1|2"}),
    {717, 717, 32, 8, K, Art::Panel, "centre pedestal (two-player maps)", 0x807060},
    {718, 718, 64, 16, K, Art::Panel, "match-wins counter plate", 0x304070},
    Named("BubbleAppearing", {719, 723, 16, 16, K, Art::BubbleAppear, "bubble appearing"}),
    Named("WinLetters", {724, 727, 32, 32, K, Art::Label, "win letters", 0xF0C020, "W|I|N|!"}),
    Named("LoseLetters", {728, 731, 32, 32, K, Art::Label, "lose letters", 0x5070D0, "L|O|S|E"}),
    Named("AttackArrival", {732, 737, 24, 24, K, Art::ArrivalBurst, "attack-arrival burst"}),
    {738, 738, 320, 240, O, Art::Scenery, "VS ending closing picture"},
    {739, 744, 320, 240, O, Art::StageBackground, "stage backgrounds, route nodes 13-18"},
    {745, 745, 320, 160, K, Art::VsEndingStrip, "VS ending foreground strip"},
    {746, 753, 24, 24, K, Art::RisingBubble, "VS ending rising bubbles (drawn centred), their skins' colours turning"},
    {754, 755, 64, 48, K, Art::Label, "hard course extra, blinking", 0xF04030, "HARD\nCOURSE\nCLEAR!|"},
    {756, 756, 320, 560, O, Art::VsEndingBackdrop, "VS ending tall picture"},
    Named("VsCourseCompleteBackground", {757, 757, 320, 240, O, Art::Scenery, "VS short-course result background"}),
    Named("ScoreTile", {758, 758, 32, 32, O, Art::Tile, "puzzle score-screen tile"}),
    Named("CourseCompleteBackground",
          {759, 759, 320, 240, O, Art::StageBackground, "puzzle course-complete background"}),
    {760, 760, 48, 32, K, Art::Character, "battle ship launcher body"},
    {761, 791, 48, 48, K, Art::Character, "battle ship cannon, 31 directions"},
    Named("GoSign", {792, 797, 128, 64, K, Art::GoSign, "GO, 6 frames"}),
    Named("LauncherBase", {798, 798, 128, 56, K, Art::Panel, "launcher base panel", 0x607080}),
    {799, 805, 16, 16, K, Art::Label, "auto-fire countdown, left side: 0-5 and the dark blink phase", 0xF05030,
     "0|1|2|3|4|5|"},
    {806, 812, 16, 16, K, Art::Label, "auto-fire countdown, right side: 0-5 and the dark blink phase", 0xF05030,
     "0|1|2|3|4|5|"},
    {821, 829, 32, 32, K, Art::GearLeft, "launcher gear, left side, 9 steps"},
    {830, 831, 24, 24, K, Art::LauncherPart, "launcher parts, left side: housing, next-bubble cup"},
    {832, 840, 32, 32, K, Art::GearRight, "launcher gear, right side, 9 steps"},
    {841, 842, 24, 24, K, Art::LauncherPart, "launcher parts, right side: housing, next-bubble cup"},
    Named("NarrowCeilingBottom", {843, 843, 128, 31, K, Art::Ceiling, "lowered ceiling, narrow field: bottom piece"}),
    Named("NarrowCeilingSlice", {844, 844, 128, 14, K, Art::Ceiling, "lowered ceiling, narrow field: slice"}),
    Named("NarrowCeilingFirstDrop", {845, 845, 128, 17, K, Art::Ceiling, "lowered ceiling, narrow field: first drop"}),
    Named("WideCeilingBottom", {846, 846, 272, 31, K, Art::Ceiling, "lowered ceiling, wide field: bottom piece"}),
    Named("WideCeilingSlice", {847, 847, 272, 14, K, Art::Ceiling, "lowered ceiling, wide field: slice"}),
    Named("WideCeilingFirstDrop", {848, 848, 272, 17, K, Art::Ceiling, "lowered ceiling, wide field: first drop"}),
    {849, 852, 32, 32, K, Art::RouteFigure, "map figure walking left"},
    {853, 855, 32, 32, K, Art::RouteFigure, "map figure standing, facing left"},
    {856, 856, 32, 32, K, Art::RouteFigure, "map figure turning"},
    {857, 860, 32, 32, K, Art::RouteFigure, "map figure walking right"},
    {861, 863, 32, 32, K, Art::RouteFigure, "map figure standing, facing right"},
    {864, 866, 32, 32, K, Art::RouteFigure, "world-map figure moving right"},
    {867, 869, 32, 32, K, Art::RouteFigure, "world-map figure moving left"},
    Named("RouteStartMark", {870, 870, 32, 32, K, Art::NodeMark, "route start mark"}),
    {871, 897, 32, 32, K, Art::NodeMark, "route node marks 1-27"},
    {898, 898, 1, 1, K, Art::Gap, "loaded with the route map, never drawn"},
    {899, 909, 80, 48, K, Art::BranchArrowLeft, "route left-branch arrow, 11 frames"},
    {910, 920, 80, 48, K, Art::BranchArrowRight, "route right-branch arrow, 11 frames"},
    Named("RouteTargetCursor", {921, 921, 32, 32, K, Art::Frame, "route target cursor"}),
    {922, 923, 128, 104, K, Art::PathSegment, "route path segments, left and right"},
    Named("RouteMap", {924, 924, 872, 492, O, Art::RouteMap, "puzzle route map"}),
    // World (0, 0) lies 16 pixels in from the left and 24 down: the walks'
    // cameras look that far past the island's own 832x520.
    Named("WorldMap", {925, 925, 848, 544, O, Art::WorldMap, "VS CPU world map"}),
    {926, 987, 64, 64, K, Art::LauncherArrow, "launcher arrow, 62 directions (957 straight up)"},
    {988, 988, 1, 1, K, Art::Gap, "resident, never drawn"},
    {989, 1016, 32, 40, K, Art::Character, "mascot idle animation"},
    // 1017..1740: character poses, expanded below
    Named("PlayerFigure", {1741, 1923, 48, 64, K, Art::Encounter, "player figure in the encounter scenes"}),
    {1924, 2083, 64, 96, K, Art::Encounter, "opponents in the encounter scenes"},
    {2084, 2084, 160, 136, K, Art::Encounter, "battle ship"},
    {2085, 2113, 48, 32, K, Art::Encounter, "battle ship doors, hatch and lights"},
    {2114, 2114, 192, 32, K, Art::Label, "WARNING sign", 0xF03020, "WARNING"},
    {2115, 2115, 32, 48, K, Art::Encounter, "battle ship tail piece"},
    Named("WarningPlate",
          {2116, 2116, 224, 14, K, Art::Encounter, "plate under each typed line of the battle ship's warning"}),
    {2117, 2124, 64, 64, K, Art::Explosion, "battle ship defeat explosion"},
    Named("TitleTiles", {2125, 2240, 64, 60, O, Art::TitleTile, "title background tiles, 4 phases of 29, each darker"}),
    {2241, 2285, 128, 96, K, Art::TitleAnimation, "title animation, left half, frames 1-45"},
    {2286, 2293, 128, 96, K, Art::TitleAnimation, "title animation, frames 46-53 (both halves)"},
    {2294, 2338, 128, 96, K, Art::TitleAnimation, "title animation, right half, frames 1-45"},
    {2339, 2341, 48, 48, K, Art::Stick, "how-to-play stick: neutral, left, right"},
    {2342, 2343, 1, 1, K, Art::Gap, "loaded by the ranking display, never drawn"},
    {2344, 2344, 160, 224, K, Art::Board, "how-to-play side panel"},
    {2345, 2346, 48, 48, K, Art::Button, "how-to-play button: up, pressed"},
    {2347, 2354, 1, 1, K, Art::Gap, "loaded by the ranking display, never drawn"},
    Named("SelectionTileOrbtide",
          {2355, 2355, 32, 32, O, Art::Tile, "selection background tile, Orbtide rules; network wait tile"}),
    {2356, 2362, 32, 80, K, Art::Cartoon, "attract cartoon hopper (feet on the ground line when centred at y 176)"},
    {2363, 2363, 16, 16, K, Art::Cartoon, "attract cartoon effect mark"},
    {2364, 2374, 32, 48, K, Art::Cartoon, "attract cartoon walker: walking in, watching"},
    {2375, 2375, 320, 32, K, Art::Cartoon, "attract cartoon ground: a sandbar, drawn at y 208 (ground line 212)"},
    {2376, 2376, 1, 1, K, Art::Gap, "loaded by the attract cartoon, never drawn"},
    {2377, 2387, 32, 48, K, Art::Cartoon, "attract cartoon walker: reaction, walking off"},
    {2388, 2388, 96, 48, K, Art::Cloud, "cloud"},
    Named("RankingFaces", {2389, 2403, 32, 32, K, Art::RankingFace, "ranking faces"}),
    Named("TitleLogo", {2404, 2404, 224, 128, K, Art::TitleLogo, "title logo", 0xFF6A18, "ORBTIDE"}),
    {2405, 2405, 144, 24, K, Art::Label, "how-to-play heading", 0x40C0F0, "HOW TO PLAY"},
    {2406, 2412, 152, 56, K, Art::Label, "how-to-play captions", 0xE0E8FF, Captions},
    {2413, 2413, 80, 32, K, Art::Label, "course extra: puzzle course 1", 0x60E060, "5 STAGES\nGUIDE ON"},
    {2414, 2416, 136, 32, K, Art::Label, "course labels 1-3", 0xF0C020, "EASY|NORMAL|HARD"},
    {2417, 2417, 32, 24, K, Art::Label, "selection label VS", 0xF04030, "VS", nullptr, ChoiceBorder},
    {2418, 2418, 224, 32, K, Art::Label, "game-selection heading", 0x40C0F0, "SELECT GAME"},
    {2419, 2420, 1, 1, K, Art::Gap, "resident, never drawn"},
    {2421, 2421, 80, 32, K, Art::Label, "course extra: VS CPU course 1", 0x60E060, "3 STAGES\nGUIDE ON"},
    {2422, 2422, 1, 1, K, Art::Gap, "resident, never drawn"},
    {2423, 2423, 224, 32, K, Art::Label, "course-selection heading", 0x40C0F0, "SELECT COURSE"},
    {2424, 2425, 96, 32, K, Art::Label, "labels of choice 1 (puzzle)", 0xF0C020, "ONE PLAYER|PUZZLE", nullptr,
     ChoiceBorder},
    {2426, 2426, 96, 24, K, Art::Label, "label PLAYER", 0xF0C020, "PLAYER", nullptr, ChoiceBorder},
    {2427, 2427, 96, 24, K, Art::Label, "label COMPUTER", 0xF0C020, "COMPUTER", nullptr, ChoiceBorder},
    {2428, 2428, 136, 32, K, Art::Label, "third course line, Orbtide two-player", 0xF0C020, "STAGE MAPS"},
};

// Bubble colours 1..8; colour 7 is the neutral white one the game reuses.
constexpr uint32_t BubbleColours[8] = {0xE02828, 0x2868E0, 0x28B040, 0xE0C020, 0xA040D0, 0x20B8C8, 0xE8E8F0, 0xF07820};

// Numbers inside the character ranges that no pose reaches. (1162, 1410 and
// 1431 lie one timer step beyond the poses and are drawn all the same.)
constexpr int32_t PoseHoles[][2] = {
    {1034, 1035}, {1073, 1074}, {1106, 1106}, {1109, 1109}, {1118, 1118}, {1121, 1121}, {1128, 1128}, {1222, 1222},
    {1259, 1259}, {1263, 1266}, {1306, 1306}, {1335, 1337}, {1341, 1343}, {1348, 1349}, {1356, 1356}, {1387, 1387},
    {1392, 1392}, {1411, 1415}, {1432, 1436}, {1490, 1490}, {1515, 1515}, {1525, 1525}, {1528, 1529}, {1542, 1542},
    {1562, 1563}, {1576, 1578}, {1582, 1582}, {1589, 1590}, {1597, 1597}, {1600, 1602}, {1614, 1615}, {1626, 1626},
    {1629, 1630}, {1633, 1640}, {1642, 1642}, {1653, 1664}, {1669, 1669}, {1718, 1725},
};
// Holes among the encounter figures (never loaded, or loaded and never drawn).
constexpr int32_t EncounterHoles[][2] = {
    {1780, 1781}, {1783, 1791}, {1803, 1808}, {1809, 1809}, {1829, 1829},
    {1842, 1842}, {1864, 1866}, {1877, 1889}, {1925, 1925},
};
// Each character's own numbers inside 1017..1740.
struct CharacterRange {
  // Both ends are included. The size is not stored, because Build gives each of these ranges
  // 48x64; a pose of another size needs a later cut.
  int32_t first, last;
  // Only the pointer is copied into the table, so the text must live as long as the program, as a
  // string literal does.
  const char* what;
};
// In order of picture number, not of character: char 14 has two rows, 1613..1652 and 1726..1740.
// The rows follow each other without a break except for 1653..1664, which belongs to no character.
// Build first turns those twelve numbers into gaps and then gives 1653..1659 to stage backgrounds
// and a field frame.
constexpr CharacterRange Characters[] = {
    {1017, 1055, "char 0 poses (the player)"},
    {1056, 1094, "char 1 poses (player 2)"},
    {1095, 1129, "char 2 poses"},
    {1130, 1176, "char 3 poses"},
    {1177, 1213, "char 4 poses"},
    {1214, 1244, "char 5 poses"},
    {1245, 1285, "char 6 poses"},
    {1286, 1327, "char 12 poses"},
    {1328, 1357, "char 8 poses"},
    {1358, 1461, "char 9 poses"},
    {1462, 1505, "char 10 poses"},
    {1506, 1557, "char 11 poses"},
    {1558, 1590, "char 7 poses"},
    {1591, 1612, "char 13 poses"},
    {1613, 1652, "char 14 pieces (battle ship)"},
    {1665, 1725, "char 15 poses and pieces"},
    {1726, 1740, "char 14 hit pieces"},
};

// Pictures inside those ranges whose place makes them a different size.
struct SizedRange {
  // Both ends are included, and the size replaces that of the wider row the range is cut from, for
  // example 64x96 for the opponents.
  int32_t first, last, width, height;
  // Takes the place of the wider row's description, so it also appears as a line of its own in the
  // picture list.
  const char* what;
};
// The order of these rows matters, since each is cut out of the result of those before it and the
// later one wins. 1934..1981 is first made 64x80, then 1934..1944 becomes 96x96 and 1969 becomes
// 64x16, which leaves 64x80 for 1945..1968 and 1970..1981. Moving the long row below the other two
// would wipe them out. All the numbers lie in encounter rows of the fixed list, and Build makes
// each piece keyed with Art::Encounter.
constexpr SizedRange Resized[] = {
    {1899, 1902, 16, 16, "snow puff where something lands"},
    {1934, 1981, 64, 80, "robot (stage 6), wizard (stage 4), octopus (stage 3)"},
    {1934, 1944, 96, 96, "stage 10 crab, growing (stands on the ground line)"},
    {1969, 1969, 64, 16, "stage 4 wizard's magic carpet"},
    {1982, 1986, 64, 64, "stage 9 snowman"},
    {1998, 2024, 64, 64, "stage 2 jellyfish"},
    {2025, 2031, 64, 112, "stage 13 knight"},
    {2032, 2035, 64, 48, "stage 7 imp riding its cloud (its feet hidden in the cloud)"},
    {2036, 2036, 64, 12, "stage 7 imp's shadow on the ground"},
    {2037, 2037, 64, 32, "stage 7 imp's cloud"},
    {2038, 2054, 16, 16, "stage 7 tricks the imp throws: star, sweet, flame, bomb"},
    {2055, 2065, 48, 64, "stage 8 penguin and its ice block"},
    {2074, 2083, 32, 32, "stage 14 frog's bubble"},
    {2098, 2103, 32, 32, "battle ship flames"},
    // The scene puts their top from 8 rows below to 56 rows above the
    // hatch's frame as the figure rises: tall enough to reach into the hatch
    // from the highest place.
    {2104, 2108, 32, 86, "battle ship's pilot in the open hatch"},
    {2109, 2113, 32, 16, "battle ship spray where its jets hit the ground"},
};

// Adds the rows of all eight colours, each colour taking a block of per numbers from base on. The
// value of per must equal what one block lists: 4 + 7 + 6 + 4 = 21 for the one-player set, 8 + 7 +
// 1 + 3 + 4 + 4 = 27 for the two-field set. Eight blocks then fill 280..447 and 479..694 exactly.
// A block whose length differs from per leaves holes or overlaps, and the check at the end of
// Build stops the program.
void AddBubbleSets(std::vector<PictureRange>& out, int32_t base, int32_t per, bool twoField) {
  for (int32_t k = 0; k < 8; ++k) {
    // First number of this colour's block: in the one-player set, k = 2 gives 280 + 21 * 2 = 322.
    const int32_t b = base + per * k;
    // Index k holds the tint of colour k + 1, so the order of BubbleColours decides which block of
    // numbers gets which colour.
    const uint32_t tint = BubbleColours[k];
    if (twoField) {
      // For the first colour b is 479: idle 479..486, burst 487..493, garbage 494, gap 495..497,
      // fragments 498..501, gap 502..505. The second colour then starts at 506.
      out.push_back({b, b + 7, 16, 16, K, Art::BubbleIdle, "two-field bubble idle", tint});
      out.push_back({b + 8, b + 14, 24, 24, K, Art::BubbleBurst, "two-field bubble burst", tint});
      out.push_back({b + 15, b + 15, 16, 16, K, Art::BubbleGarbage, "rising garbage bubble", tint});
      // Undrawn numbers still need a row, because the table has to cover every number without a
      // break.
      out.push_back({b + 16, b + 18, 1, 1, K, Art::Gap, "never drawn"});
      out.push_back({b + 19, b + 22, 8, 8, K, Art::BubbleFragment, "two-field bubble fragment", tint});
      out.push_back({b + 23, b + 26, 1, 1, K, Art::Gap, "never drawn"});
    } else {
      // For k = 2 the block runs idle 322..325, burst 326..332, landing 333..338 and fragments
      // 339..342, and the next colour starts at 343.
      out.push_back({b, b + 3, 16, 16, K, Art::BubbleIdle, "bubble idle blink", tint});
      out.push_back({b + 4, b + 10, 24, 24, K, Art::BubbleBurst, "bubble burst", tint});
      out.push_back({b + 11, b + 16, 16, 16, K, Art::BubbleLanding, "bubble landing", tint});
      out.push_back({b + 17, b + 20, 8, 8, K, Art::BubbleFragment, "bubble fragment", tint});
    }
  }
}

// Splits the ranges of out so that [first, last] becomes its own row.
void Carve(std::vector<PictureRange>& out, const PictureRange& piece) {
  // The result is collected in a second list, so out can be walked undisturbed and is replaced
  // only at the end. Cutting 1034..1035 out of 1017..1055 gives 1017..1033, 1034..1035 and
  // 1036..1055. The piece may also span several rows, and a row that lies wholly inside it
  // disappears, since neither remainder below applies.
  std::vector<PictureRange> next;
  for (const PictureRange& r : out) {
    // Both ends belong to a range, so a row is untouched only if it ends before the piece starts
    // or starts after the piece ends.
    if (r.last < piece.first || r.first > piece.last) {
      next.push_back(r);
      continue;
    }
    // The part below the piece is a copy with a new end, so it keeps the size, the art and the
    // name. The name's "Last" constant follows that new end: the cut at 1780 leaves PlayerFigure
    // on 1741..1779.
    if (r.first < piece.first) {
      PictureRange left = r;
      left.last = piece.first - 1;
      next.push_back(left);
    }
    // Tested apart from the left side, because a piece in the middle of a row leaves a remainder
    // on both sides. If the right part kept the name too, WritePictureNames would meet it twice
    // and refuse to write the header.
    if (r.last > piece.last) {
      PictureRange right = r;
      right.first = piece.last + 1;
      right.name = nullptr;  // the name stays with the row's first picture
      next.push_back(right);
    }
  }
  // Added once, after the loop, however many rows it cut; inside the loop, a piece spanning two
  // rows would be entered twice.
  next.push_back(piece);
  // The piece stands at the end of the list and has to move to its place. No two rows share a
  // first number as long as the rows did not overlap before, so the order is fully determined.
  std::sort(next.begin(), next.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out = next;
}

// Builds the table in layers: fixed rows, bubbles, dots and a filler for the characters, then cuts
// that go from the general to the particular. Each cut overrides what lies under it, so the order
// of the steps is part of the data. At the end the whole list is checked, because a wrong number
// in any layer would otherwise shift or hide pictures.
std::vector<PictureRange> Build() {
  // Works on a copy, as the hand-written rows are constant and the cuts below replace and split
  // them.
  std::vector<PictureRange> out(std::begin(Fixed), std::end(Fixed));
  AddBubbleSets(out, 280, 21, false);
  AddBubbleSets(out, 479, 27, true);
  // One row per dot rather than one range, because a row holds a single tint and each dot has its
  // own: 813 takes the first colour, 820 the last.
  for (int32_t k = 0; k < 8; ++k) {
    out.push_back({813 + k, 813 + k, 6, 6, K, Art::GuideDot, "aiming-guide dot (colour 7 also for other shots)",
                   BubbleColours[k]});
  }
  // Lays a filler under the whole character block. The character rows and the pose holes together
  // cover all of it, so no card is left in the finished table; a number dropped from both lists
  // would show up as a card instead of breaking the order.
  out.push_back({1017, 1740, 48, 64, K, Art::Card, "characters"});
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const CharacterRange& ch : Characters) {
    Carve(out, PictureRange{ch.first, ch.last, 48, 64, K, Art::Character, ch.what});
  }
  // Comes after the fixed rows are in place and before the encounter holes, so that a hole can
  // still be cut out of a resized range.
  for (const SizedRange& s : Resized) {
    Carve(out, PictureRange{s.first, s.last, s.width, s.height, K, Art::Encounter, s.what});
  }
  // CharacterPieceSizes hands back the first entry and sets pieces to their number, so the call
  // has to come before the loop. These cuts follow the character rows, whose 48x64 they replace
  // for the numbers they name.
  int32_t pieces = 0;
  const PieceSize* piece = CharacterPieceSizes(pieces);
  for (int32_t k = 0; k < pieces; ++k) {
    Carve(out, PictureRange{piece[k].first, piece[k].last, piece[k].width, piece[k].height, K, Art::Character,
                            piece[k].what});
  }
  // Holes come after all the sizes, so an unused number ends as a 1x1 gap even where a character
  // row or a piece covered it. Cut earlier, a hole would be buried again by the wider range that
  // includes it.
  for (const auto& h : PoseHoles) Carve(out, PictureRange{h[0], h[1], 1, 1, K, Art::Gap, "never drawn"});
  for (const auto& h : EncounterHoles) Carve(out, PictureRange{h[0], h[1], 1, 1, K, Art::Gap, "never drawn"});
  // These two cuts must follow the pose holes, which include 1653..1664 and would turn the
  // backgrounds back into gaps. Afterwards 1653..1658 are backgrounds, 1659 is the frame, and
  // 1660..1664 remain gaps.
  Carve(out, PictureRange{1653, 1658, 320, 240, O, Art::StageBackground, "stage backgrounds, route nodes 22-27"});
  Carve(out, PictureRange{1659, 1659, 320, 240, K, Art::FieldFrame,
                          "field frame over the stage, two fields (walls at x 24, 152, 168 and 296)"});
  // Every number exactly once, in order.
  int32_t expected = 0;
  // Each row has to start right after the one before it: after 14..29 the next must start at 30. A
  // later start means a hole and an earlier one an overlap; the second test catches a row whose
  // ends are swapped.
  for (const PictureRange& r : out) {
    if (r.first != expected || r.last < r.first) {
      std::fprintf(stderr, "picture table: row %d..%d breaks the order at %d\n", r.first, r.last, expected);
      // Stops the whole program, so no archive, list or header is written from a broken table.
      std::abort();
    }
    expected = r.last + 1;
  }
  // One past the last picture, 2428. The loop above cannot notice rows missing at the end or added
  // beyond it. To add pictures, change this together with IndexRows in pack.cpp and the upper
  // limit of WriteSheet in main.cpp.
  if (expected != 2429) {
    std::fprintf(stderr, "picture table ends at %d\n", expected);
    std::abort();
  }
  return out;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so references to its rows
// stay valid and callers may hold on to them. A faulty table therefore shows itself at the first
// lookup, not at start-up.
const std::vector<PictureRange>& PictureTable() {
  static const std::vector<PictureRange> table = Build();
  return table;
}

// Walks the rows from the start and returns the one that encloses n: 20 gives the row 14..29. The
// result describes the whole range, so a caller that needs the frame within it has to subtract
// first, here 20 - 14 = 6.
const PictureRange& RangeOf(int32_t n) {
  const auto& table = PictureTable();
  for (const PictureRange& r : table) {
    if (n >= r.first && n <= r.last) return r;
  }
  // Reached only for n outside 0..2428, since the rows cover everything between. Such a number,
  // negative ones included, gets the last row instead of an error, so callers must keep to the
  // range themselves, as the loop in WriteArchive does.
  return table.back();
}

}  // namespace pictures
