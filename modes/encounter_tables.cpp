// Every encounter scene, row by row: the player's figure slides in from the
// left and stands, the opponent comes in from the right, and both act.
#include <iterator>

#include "audio/effect_numbers.h"
#include "modes/encounter_script.h"
#include "picture_names.h"

namespace encounter {
namespace {

// The player's slide-in and stand, common to every scene but stage 8's.
constexpr Row SlideIn = Draw(0, 12, C(Pictures::PlayerFigure), Lin(-48, 12), C(160));
// Takes over at step 13 from the slide-in, whose x reaches -48 + 12 * 12 = 96 at step 12, the x
// used here. last is the step before the scene's own player rows begin.
constexpr Row Stand(int16_t last) { return Draw(13, last, C(Pictures::PlayerFigure), C(96), C(160)); }

// The length comes from the array's type, so a row added to a table is counted without a number to
// keep in step. An array that has decayed to a pointer doesn't compile here.
template <size_t N>
constexpr int16_t Count(const Row (&)[N]) {
  return static_cast<int16_t>(N);
}
template <size_t N>
constexpr int16_t Count(const PictureSpan (&)[N]) {
  return static_cast<int16_t>(N);
}

// The hover bob of floating things, and its mirror (for "minus the bob").
constexpr int16_t HoverBob[8] = {0, 1, 2, 1, 0, -1, -2, -1};
// A separate table is needed because Eval adds a sequence entry as it is and applies scale only to
// terms without a sequence. Each entry must stay the negative of the one in HoverBob.
constexpr int16_t SinkBob[8] = {0, -1, -2, -1, 0, 1, 2, 1};

// --- stages 1 and 15: the fish puffs itself up ----------------------------------
constexpr int16_t PlayerReaction[41] = {1765, 1765, 1765, 1765, 1767, 1767, 1767, 1765, 1765, 1765, 1766,
                                        1767, 1768, 1769, 1770, 1771, 1772, 1773, 1774, 1775, 1776, 1777,
                                        1778, 1779, 1778, 1779, 1778, 1779, 1778, 1779, 1778, 1777, 1777,
                                        1777, 1778, 1779, 1778, 1779, 1778, 1779, 1778};
// Held three steps each from step 72, so step 90 reaches index 18 / 3 = 6, the last entry, and the
// row ends before the table would wrap.
constexpr int16_t FishPuff[7] = {1928, 1929, 1929, 1929, 1930, 1931, 1931};
// Both ends of a span are included: the last fish row alternates between 1932 and 1933, the end of
// the second span.
constexpr PictureSpan Pictures1[] = {{1765, 1779}, {1924, 1933}};
// Step draws each row that covers the step, so the windows of one figure have to meet without gap
// or overlap: the fish's run 15-27, 28-71, 72-90, 91-150. A gap would make the figure vanish for
// those steps, an overlap would draw it twice. The player's 41 reactions at three steps each fill
// 30 to 150 exactly, with the last one shown on step 150 alone.
constexpr Row Rows1[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(1924), Lin(460, -12), C(128)),
    Draw(30, 150, Seq(PlayerReaction, 3, 30), C(96), C(160)),
    Draw(28, 71, Cycle(1926, 1, 2), C(160), C(128)),
    Draw(72, 90, Seq(FishPuff, 3, 72), C(160), C(128)),
    Draw(91, 150, Cycle(1932, 2, 2), C(160), C(128)),
};

// --- stage 2: the jellyfish grows and shrinks, the player backs off -------------
constexpr int16_t JellyBlink[8] = {2023, 2024, 1998, 1998, 1998, 1998, 1998, 1998};
constexpr PictureSpan Pictures2[] = {{1809, 1819}, {1998, 2024}};
// The entry ends at 476 - 12 * 27 = 152, where the jellyfish then stays. Growth runs from 1998 to
// 1998 + 21 / 2 = 2008 at step 49, and after a hold the second run goes on from 2008 to 2008 + 50
// / 3 = 2024 at step 111. The player backs off in jumps of 4 pixels every 9 steps, from 88 at step
// 99 to 88 - 4 * 6 = 64 at step 153. Nine steps are also one round of the three walking pictures.
constexpr Row Rows2[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(1998), Lin(476, -12), C(160)),
    Draw(28, 49, Lin(1998, 1, 28, 2), C(152), C(160)),
    Draw(50, 60, C(2008), C(152), C(160)),
    Draw(61, 111, Lin(2008, 1, 61, 3), C(152), C(160)),
    Draw(112, 160, Seq(JellyBlink, 3), C(152), C(160)),
    Draw(30, 59, Cycle(1810, 4, 2), C(96), C(160)),
    Draw(60, 89, Cycle(1818, 4, 2), C(96), C(160)),
    Draw(90, 98, Lin(1812, 1, 90, 3), C(96), C(160)),
    Draw(99, 160, Cycle(1815, 3, 3), Lin(88, -4, 99, 9), C(160)),
};

// --- stage 3: the octopus ------------------------------------------------------
constexpr int16_t OctopusBlink[6] = {1981, 1979, 1979, 1979, 1979, 1979};
constexpr PictureSpan Pictures3[] = {{1771, 1776}, {1843, 1849}, {1970, 1981}};
// The octopus slides to 476 - 12 * 27 = 152 and stays there. Its pictures run from 1972 to 1972 +
// 17 / 2 = 1980 at step 59, before the blink takes over. The player's runs follow each other in
// the same way: 1771 to 1776 by step 60, then 1844 to 1847 by step 72, then 1848 and 1849 in turn.
constexpr Row Rows3[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, Cycle(1970, 2, 2), Lin(476, -12), C(144)),
    Draw(28, 41, Cycle(1970, 2, 2), C(152), C(144)),
    Draw(42, 59, Lin(1972, 1, 42, 2), C(152), C(144)),
    Draw(60, 120, Seq(OctopusBlink, 3), C(152), C(144)),
    Draw(30, 42, C(1843), C(96), C(160)),
    Draw(43, 60, Lin(1771, 1, 43, 3), C(96), C(160)),
    Draw(61, 72, Lin(1844, 1, 61, 3), C(96), C(160)),
    Draw(73, 120, Cycle(1848, 3, 2), C(96), C(160)),
};

// --- stage 4: the wizard lifts the player off the ground -----------------------
constexpr int16_t WizardSpell[9] = {1961, 1962, 1963, 1964, 1962, 1963, 1964, 1962, 1963};
constexpr PictureSpan Pictures4[] = {{1875, 1876}, {1890, 1898}, {1961, 1969}};
// The wizard is made of two items, and both entries end where the next rows stand: 500 - 324 = 176
// and 484 - 324 = 160. During 90-134 only the upper item moves, to (128, 96), while 1969 stays
// put. The player is lifted to (64, 112) for 100-134 and is back on the ground at 135. The last
// row overlaps the one above it on purpose of order: at 145-162 its pictures 1893 to 1898 come
// after 1892 in the item list, at the same place.
constexpr Row Rows4[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(1969), Lin(500, -12), C(208)),
    Draw(15, 27, Cycle(1961, 2, 3), Lin(484, -12), C(144)),
    Draw(28, 200, C(1969), C(176), C(208)),
    Draw(28, 41, Cycle(1961, 2, 3), C(160), C(144)),
    Draw(42, 89, Seq(WizardSpell, 2), C(160), C(144)),
    Draw(90, 134, Cycle(1965, 2, 4, 90), C(128), C(96)),
    Draw(135, 200, Cycle(1961, 2, 3), C(160), C(144)),
    Draw(30, 99, Cycle(1875, 5, 2), C(96), C(160)),
    Draw(100, 134, Cycle(1890, 1, 2), C(64), C(112)),
    Draw(135, 200, C(1892), C(96), C(160)),
    Draw(145, 162, Lin(1893, 1, 145, 3), C(96), C(160)),
};

// --- stage 5: the cat dances ---------------------------------------------------
constexpr int16_t CatDance[20] = {1993, 1994, 1995, 1996, 1997, 1993, 1994, 1995, 1996, 1997,
                                  1993, 1994, 1995, 1996, 1997, 1990, 1990, 1991, 1991, 1992};
// Where each dance picture stands: the leaps sit higher, some frames reach further left.
constexpr int16_t DanceX(int16_t p) { return p == 1993 || (p >= 1995 && p <= 1997) ? 144 : 160; }
constexpr int16_t DanceY(int16_t p) { return p == 1993 || p == 1994 ? 112 : 128; }
struct DancePlaces {
  // As long as CatDance, because the three sequences wrap by their own lengths and have to wrap
  // together.
  int16_t x[20], y[20];
};
// Works the places out from CatDance at compile time, so a changed dance picture brings its own x
// and y along and no table has to be edited by hand.
constexpr DancePlaces PlacesOf() {
  DancePlaces d{};
  for (int i = 0; i < 20; ++i) {
    d.x[i] = DanceX(CatDance[i]);
    d.y[i] = DanceY(CatDance[i]);
  }
  return d;
}
// Kept at namespace scope because the rows store pointers into it, and a constexpr table can only
// point at objects with static storage.
constexpr DancePlaces Dance = PlacesOf();
constexpr PictureSpan Pictures5[] = {{1852, 1863}, {1987, 1997}};
// In the dance row the picture, x and y use the same divisor and offset, so they share one index.
// Step 80 gives entry 0, picture 1993 at (144, 112); step 97 gives entry 17, picture 1991 at (160,
// 128). Changing the divisor or offset in one of the three would put pictures at each other's
// places. The 20 entries run through four times by step 159, and step 160 starts a fifth round.
constexpr Row Rows5[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, Cycle(1987, 2, 3), Lin(484, -12), C(128)),
    Draw(28, 41, Cycle(1987, 2, 3), C(160), C(128)),
    Draw(42, 79, Cycle(1990, 2, 3), C(160), C(128)),
    Draw(80, 160, Seq(CatDance, 1, 80), Seq(Dance.x, 1, 80), Seq(Dance.y, 1, 80)),
    Draw(30, 47, C(1852), C(96), C(160)),
    Draw(48, 79, Lin(1853, 1, 48, 4), C(96), C(160)),
    Draw(80, 160, Cycle(1862, 1, 2), C(96), C(160)),
};

// --- stage 6: the robot winds up and spins ---------------------------------------
constexpr int16_t RobotStop[10] = {1959, 1959, 1959, 1959, 1959, 1960, 1959, 1959, 1959, 1959};
// Needs a table because 1850 lies outside the run 1832 to 1833, and that is also why the spans
// below list 1850 on its own.
constexpr int16_t WatchSpin[3] = {1832, 1850, 1833};
// Runs up to 1837 and back down, leaving out the second 1834: the wrap to entry 0 supplies it, so
// neither end is held twice as long.
constexpr int16_t Dizzy[6] = {1834, 1835, 1836, 1837, 1836, 1835};
constexpr PictureSpan Pictures6[] = {{1850, 1850}, {1830, 1842}, {1945, 1960}};
// The spin shows eight pictures from 1949, a new one on each step of 37-116, which makes ten full
// turns. During 117-136 each picture lasts two steps, so the robot slows down. Both rows give
// their first step as offset, so each begins at 1949; counted from 0, step 37 would begin at 37
// mod 8 = 5, picture 1954. Steps 137-144 then show 1957 and 1958 for four steps each.
constexpr Row Rows6[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(1945), Lin(484, -12), C(144)),
    Draw(28, 36, Cycle(1946, 3, 3), C(160), C(144)),
    Draw(37, 116, Cycle(1949, 1, 8, 37), C(160), C(144)),
    Draw(117, 136, Cycle(1949, 2, 8, 117), C(160), C(144)),
    Draw(137, 144, Lin(1957, 1, 137, 4), C(160), C(144)),
    Draw(145, 200, Seq(RobotStop), C(160), C(144)),
    Draw(30, 39, Lin(1830, 1, 30, 5), C(96), C(160)),
    Draw(40, 91, Seq(WatchSpin, 3), C(96), C(160)),
    Draw(92, 135, Seq(Dizzy, 3), C(96), C(160)),
    Draw(136, 138, C(1838), C(96), C(160)),
    Draw(139, 200, Cycle(1839, 1, 3), C(96), C(160)),
};

// --- stage 7: the imp hops over the player and throws a shower of tricks --------
// b = 16 + HoverBob[t mod 8]: the body at 80 - b, its cloud at 112 - b, and
// on a hop at y - b - 80 and y - b - 48.
constexpr Term Hover(int16_t at) { return Seq(SinkBob, 1, 0, at); }
// With Height at 160, Hop(-96) equals Hover(64), so a hop starts and lands without a jump. Each
// hop sets Speed to -30 and Height to 160, then adds 4 to Speed and Speed to Height on each of 14
// steps. The first step gives -26 and 134, the seventh -2 and 62, the top, and the fourteenth 26
// and 160 again. Another gravity or window length would need a new starting speed.
constexpr Term Hop(int16_t at) { return Seq(SinkBob, 1, 0, at).Plus(Height); }
constexpr PictureSpan Pictures7[] = {{1867, 1874}, {1903, 1923}, {2032, 2054}};
// Row order matters: Set stands above Add, and Add above the rows that draw with the variable, or
// a hop would start from stale values. Sideways, the body goes from 384 - 8 * 28 = 160 to 56 at
// step 41 and returns from 56 at step 42 to 160 at step 55. The shower reuses Speed and Height.
// Its four x terms all give 240 at step 56 and then part at 2, 4, -2 and -4 pixels a step, while
// the shared Height rises from 182 to 110 at steps 64 and 65 and then falls.
constexpr Row Rows7[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(2036), Lin(500, -12), C(212)),
    Draw(15, 27, C(2032), Lin(484, -12), Hover(64)),
    Draw(15, 27, C(2037), Lin(468, -12), Hover(96)),
    Set(28, 28, Speed, C(-30)),
    Set(28, 28, Height, C(160)),
    Add(28, 41, Speed, C(4)),
    Add(28, 41, Height, Of(Speed)),
    Draw(28, 41, C(2036), Lin(400, -8), C(212)),
    Draw(28, 41, Cycle(2033, 5, 2, 28), Lin(384, -8), Hop(-96)),
    Draw(28, 41, C(2037), Lin(368, -8), Hop(-64)),
    Set(42, 42, Speed, C(-30)),
    Set(42, 42, Height, C(160)),
    Add(42, 55, Speed, C(4)),
    Add(42, 55, Height, Of(Speed)),
    Draw(42, 55, C(2036), Lin(-264, 8), C(212)),
    Draw(42, 55, Cycle(2033, 5, 2, 42), Lin(-280, 8), Hop(-96)),
    Draw(42, 55, C(2037), Lin(-296, 8), Hop(-64)),
    Draw(56, 59, C(2036), C(176), C(212)),
    Draw(56, 59, C(2035), C(160), Hover(64)),
    Draw(56, 59, C(2037), C(144), Hover(96)),
    Set(56, 56, Speed, C(-20)),
    Set(56, 56, Height, C(200)),
    Draw(60, 110, C(2036), C(176), C(212)),
    Draw(60, 110, C(2034), C(160), Hover(64)),
    Draw(60, 110, C(2037), C(144), Hover(96)),
    Add(56, 90, Speed, C(2)),
    Add(56, 90, Height, Of(Speed)),
    Draw(56, 90, Lin(2038, 1, 56, 6), Lin(128, 2), Of(Height)),
    Draw(56, 90, Cycle(2044, 1, 2), Lin(16, 4), Of(Height)),
    Draw(56, 90, Lin(2048, 1, 56, 5), Lin(352, -2), Of(Height)),
    Draw(56, 90, Cycle(2046, 1, 2), Lin(464, -4), Of(Height)),
    Draw(30, 39, C(1867), C(96), C(160)),
    Draw(40, 45, Lin(1903, 1, 40, 2), C(72), C(160)),
    Draw(46, 81, Lin(1903, 1, 40, 2), C(72), C(184)),
    Draw(82, 83, C(1868), C(96), C(160)),
    Draw(84, 91, Lin(1869, 1, 84, 2), C(96), C(144)),
    Draw(92, 110, Cycle(1873, 5, 2), C(96), C(160)),
};

// --- stage 8: the penguin raises an ice block and pushes the player back ---------
constexpr int16_t Watching[4] = {1850, 1850, 1850, 1831};
constexpr int16_t Pushing[17] = {1794, 1795, 1796, 1797, 1798, 1799, 1800, 1799, 1800,
                                 1799, 1798, 1797, 1796, 1801, 1802, 1801, 1802};
// Four entries of four steps make a round of 16, the same round as the condition on the Slide row.
// Both count from step 90, so the push falls on entry 0; changing one timing alone would part the
// shove from the movement.
constexpr int16_t Shoving[4] = {2063, 2063, 2062, 2064};
constexpr PictureSpan Pictures8[] = {{1850, 1850}, {1831, 1831}, {1771, 1774},
                                     {1792, 1802}, {1899, 1902}, {2055, 2065}};
// The player stands at 80 here, since -64 + 12 * 12 = 80, so this scene has its own entry rows.
// Slide is set to 80 before step 90, which makes the block's 48 + 80 = 128 and the penguin's 96 +
// 80 = 176 match their fixed places before the push. The Add acts on the first 4 of every 16
// steps: Slide is 78 at step 90, 72 at step 93, and holds until 106. By step 220 it is down to 10.
// Player, block and penguin all read it, so their distances stay the same.
constexpr Row Rows8[] = {
    Draw(0, 12, C(Pictures::PlayerFigure), Lin(-64, 12), C(160)),
    Draw(13, 29, C(Pictures::PlayerFigure), C(80), C(160)),
    Draw(30, 75, Seq(Watching, 5), C(80), C(160)),
    Draw(76, 83, Lin(1771, 1, 76, 2), C(80), C(160)),
    Set(84, 89, Slide, C(80)),
    Draw(84, 89, Lin(1792, 1, 84, 3), C(80), C(160)),
    Add(90, 220, Slide, C(-2)).When(Cycle(0, 4, 4, 90), 0),
    Draw(90, 220, Seq(Pushing, 4), Of(Slide), C(160)),
    Draw(15, 27, C(2055), Lin(500, -12), C(160)),
    Draw(28, 47, Cycle(2055, 3, 2), C(176), C(160)),
    Draw(48, 69, Cycle(2057, 2, 2), C(176), C(160)),
    Draw(70, 75, Lin(2059, 1, 70, 3), C(176), C(160)),
    Draw(76, 87, C(2065), C(128), C(160)),
    Draw(76, 87, Lin(1899, 1, 76, 3), C(136), C(168)),
    Draw(76, 78, C(2061), C(176), C(144)),
    Draw(79, 87, Lin(2061, -1, 76, 3), C(176), C(160)),
    Draw(88, 89, C(2065), C(128), C(160)),
    Draw(88, 89, C(2064), C(176), C(160)),
    Draw(90, 220, C(2065), C(48).Plus(Slide), C(160)),
    Draw(90, 220, Seq(Shoving, 4, 90), C(96).Plus(Slide), C(160)),
};

// --- stage 9: snow falls, gathers into the snowman, the player backs off ----------
constexpr int16_t Flakes[3] = {1319, 1320, 1321};
// Five pieces in a cross, each a little jittered; g = (t - 15) / 16 picks the kind.
#define TIDEPOP_SNOW_GROUP(g)                                                                           \
  Draw(15 + 16 * (g), 30 + 16 * (g), Seq(Flakes, 1, 0, 3 * (g)), C(176), Lin(-124, 4)).Jittered(),      \
      Draw(15 + 16 * (g), 30 + 16 * (g), Seq(Flakes, 1, -1, 3 * (g)), C(160), Lin(-108, 4)).Jittered(), \
      Draw(15 + 16 * (g), 30 + 16 * (g), Seq(Flakes, 1, -2, 3 * (g)), C(192), Lin(-108, 4)).Jittered(), \
      Draw(15 + 16 * (g), 30 + 16 * (g), Seq(Flakes, 1, 0, 3 * (g)), C(176), Lin(-92, 4)).Jittered(),   \
      Draw(15 + 16 * (g), 30 + 16 * (g), Seq(Flakes, 1, -1, 3 * (g)), C(176), Lin(-76, 4)).Jittered()
// One entry in sixteen differs, which makes the blink a brief one between long stretches of 1986.
constexpr int16_t SnowmanBlink[16] = {1986, 1986, 1986, 1986, 1986, 1985, 1986, 1986,
                                      1986, 1986, 1986, 1986, 1986, 1986, 1986, 1986};
constexpr PictureSpan Pictures9[] = {{1742, 1746}, {1771, 1774}, {1815, 1817},
                                     {1899, 1902}, {1982, 1986}, {1319, 1327}};
// All three snow groups use the same height terms, so the fall runs on unbroken from step 15 to 62
// while the flake pictures change from group to group. The top piece gets to -124 + 4 * 62 = 124,
// the y at which 1982 appears on step 63. From 67 the snowman sinks on from -144 + 4 * 67 = 124 to
// 160 at step 76, the height it keeps. The player's retreat takes 4 pixels every 9 steps, from 88
// down to 64 at step 135.
constexpr Row Rows9[] = {
    SlideIn,
    Stand(39),
    TIDEPOP_SNOW_GROUP(0),
    TIDEPOP_SNOW_GROUP(1),
    TIDEPOP_SNOW_GROUP(2),
    Draw(63, 66, C(1982), C(160), C(124)),
    Draw(63, 66, Lin(1901, 1, 63, 2), C(168), C(132)),
    Draw(67, 76, Lin(1982, 1, 67, 3), C(160), Lin(-144, 4)),
    Draw(77, 135, Seq(SnowmanBlink), C(160), C(160)),
    Draw(39, 63, Lin(1742, 1, 39, 5), C(96), C(160)),
    Draw(64, 71, Lin(1771, 1, 64, 2), C(96), C(160)),
    Draw(72, 80, C(1774), C(96), C(160)),
    Draw(81, 135, Cycle(1815, 3, 3), Lin(88, -4, 81, 9), C(160)),
};
#undef TIDEPOP_SNOW_GROUP

// --- stage 10: the crab grows huge, the player jumps with fright -----------------
constexpr int16_t Fright[2] = {1751, 1750};
// Read by the same index as Fright, so 1751 is drawn at 112 and 1750 at 96. The two tables need
// equal lengths and the same timing in the row.
constexpr int16_t FrightY[2] = {112, 96};
constexpr PictureSpan Pictures10[] = {{1747, 1755}, {1934, 1944}};
// Place::OnLine takes the picture's height off y, so 224 is the line under the crab: while 1934 to
// 1944 go by, frames of different heights keep their lower edge there. A plain y would need a
// value for each frame. The entry ends at 452 - 12 * 27 = 128, the x of all later crab rows.
constexpr Row Rows10[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(1934), Lin(452, -12), C(224), Place::OnLine),
    Draw(28, 36, C(1934), C(128), C(224), Place::OnLine),
    Draw(37, 58, Lin(1934, 1, 37, 2), C(128), C(224), Place::OnLine),
    Draw(59, 100, Cycle(1941, 2, 4), C(128), C(224), Place::OnLine),
    Draw(30, 49, Lin(1747, 1, 30, 10), C(96), C(160)),
    Draw(50, 52, C(1749), C(96), C(160)),
    Draw(53, 60, Seq(Fright), C(80), Seq(FrightY)),
    Draw(61, 63, C(1752), C(96), C(128)),
    Draw(64, 66, C(1753), C(80), C(128)),
    Draw(67, 69, C(1754), C(96), C(160)),
    Draw(70, 100, C(1755), C(96), C(160)),
};

// --- stage 11: the battle ship comes down, and its pilot looks out ---------------
constexpr const char* Warning[4] = {"    A HUGE BATTLE SHIP", " CODE NO. -   CA20 - 100100",
                                    "MECHANICAL PROTOTYPE ORBLET", "    IS APPROACHING FAST"};
// Six entries of three steps fill 172-189 exactly, in step with the pictures 2086 to 2091 in the
// same row.
constexpr int16_t HatchDrop[6] = {32, 32, 40, 32, 32, 40};  // the hatch frames' tops below the hull's
// Counted from step 188 although its row starts at 190, so 2093 shows for one step only and 2094
// follows at 191.
constexpr int16_t HatchTop[10] = {2093, 2094, 2095, 2094, 2093, 2093, 2096, 2097, 2096, 2093};
constexpr int16_t HatchFigure[8] = {2104, 2105, 2106, 2107, 2108, 2107, 2106, 2105};
// Entry for entry the heights of HatchFigure; both are read with three steps per entry from 190,
// so they have to be changed together.
constexpr int16_t HatchFigureTop[8] = {48, 16, 8, -16, -16, -16, 8, 16};  // 32 + the rise
// Reads ShipY as it stands at the row's turn. The Set rows for ShipY therefore come above the rows
// using this, or the parts would trail the hull's path by a step.
constexpr Term OnShip(int16_t below) { return C(below).Plus(ShipY); }
constexpr PictureSpan Pictures11[] = {{1742, 1746}, {1853, 1863}, {2084, 2116}};
// ShipY runs from 304 - 26 = 278 at step 13 to 40 at step 132, and the hover starts at 40 +
// HoverBob[0] = 40, so there is no jump. The siren's condition holds once every 24 steps: 13, 37,
// 61, 85 and 109. The typed lines take 30 steps each from step 13, which is why the plates appear
// at 13, 43, 73 and 103; their tops lie 20 apart like the lines. Place::RightEdge keeps the hatch
// and its figure ending at x 224 whatever their widths.
constexpr Row Rows11[] = {
    SlideIn,
    Draw(13, 132, Lin(1746, -1, 13, 24), C(96), C(160)),
    Draw(133, 176, C(1742), C(96), C(160)),
    Draw(177, 194, Lin(1853, 1, 177, 3), C(96), C(160)),
    Draw(195, 224, C(1858), C(96), C(160)),
    Draw(225, 233, Lin(1859, 1, 225, 3), C(96), C(160)),
    Draw(234, 280, Cycle(1862, 2, 2), C(96), C(160)),
    Effect(13, 132, ::Effect::ShipSiren).When(Cycle(0, 1, 24, 13), 0),
    // Coming down.
    Set(13, 132, ShipY, Lin(304, -2)),
    Draw(13, 132, C(2084), C(160), Of(ShipY)),
    Draw(13, 132, C(2093), C(224), OnShip(24)),
    Draw(13, 132, C(2085), C(176), OnShip(40)),
    Draw(13, 132, C(2115), C(288), OnShip(40)),
    Draw(13, 132, Cycle(2109, 1, 5, 0), C(192), C(224)),
    Draw(13, 132, Cycle(2109, 1, 5, -3), C(224), C(224)),
    Draw(13, 132, Cycle(2109, 1, 5, -1), C(256), C(224)),
    Draw(13, 132, Cycle(2109, 1, 5, -2), C(288), C(224)),
    Draw(13, 132, C(2114), C(160), C(48), Place::Centred).When(Cycle(0, 12, 2, 13), 0),
    // Each line is typed on a plate of its own, over the ship coming down.
    Draw(13, 132, C(Pictures::WarningPlate), C(44), C(77)),
    Draw(43, 132, C(Pictures::WarningPlate), C(44), C(97)),
    Draw(73, 132, C(Pictures::WarningPlate), C(44), C(117)),
    Draw(103, 132, C(Pictures::WarningPlate), C(44), C(137)),
    Typed(13, 132, 48, 80, 20, 30),
    // Hovering.
    Set(133, 280, ShipY, Seq(HoverBob, 1, 133, 40)),
    Draw(133, 280, C(2084), C(160), Of(ShipY)),
    Draw(133, 280, C(2115), C(288), OnShip(40)),
    Draw(133, 280, Cycle(2098, 1, 3), C(186), OnShip(136)),
    Draw(133, 280, Cycle(2101, 1, 3), C(264), OnShip(136)),
    Draw(133, 171, Cycle(2096, 2, 2), C(224), OnShip(24)),
    Draw(133, 171, C(2085), C(176), OnShip(40)),
    Draw(172, 189, C(2093), C(224), OnShip(24)),
    Draw(172, 189, Lin(2086, 1, 172, 3), C(224), Seq(HatchDrop, 3, 172).Plus(ShipY), Place::RightEdge),
    Draw(190, 280, Seq(HatchTop, 3, 188), C(224), OnShip(24)),
    Draw(190, 280, Seq(HatchFigure, 3, 190), C(224), Seq(HatchFigureTop, 3, 190).Plus(ShipY), Place::RightEdge),
};

// --- stage 13: the knight's sword stroke knocks the player down ------------------
constexpr PictureSpan Pictures13[] = {{1875, 1876}, {1756, 1764}, {2025, 2031}};
// The stroke has a row for each picture because x and y change with it, out of step with the
// picture numbers. The player starts to react at 51, the last step of 2029, the highest point of
// the stroke. The fall runs from 1756 to 1759 at x 96, then from step 63 at x 80 up to 1760 + 14 /
// 3 = 1764, which is held to the end.
constexpr Row Rows13[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(2025), Lin(484, -12), C(112)),
    Draw(28, 39, C(2025), C(160), C(112)),
    Draw(40, 42, C(2026), C(160), C(112)),
    Draw(43, 45, C(2027), C(160), C(112)),
    Draw(46, 48, C(2028), C(144), C(112)),
    Draw(49, 51, C(2029), C(144), C(96)),
    Draw(52, 54, C(2030), C(144), C(104)),
    Draw(55, 57, C(2031), C(160), C(112)),
    Draw(58, 100, C(2025), C(160), C(112)),
    Draw(30, 50, Cycle(1875, 4, 2), C(96), C(160)),
    Draw(51, 62, Lin(1756, 1, 51, 3), C(96), C(160)),
    Draw(63, 77, Lin(1760, 1, 63, 3), C(80), C(160)),
    Draw(78, 100, C(1764), C(80), C(160)),
};

// --- stage 14: the frog blows a bubble that bursts over the player ---------------
constexpr PictureSpan Pictures14[] = {{1875, 1876}, {1850, 1861}, {1820, 1828}, {2066, 2083}};
// The frog's run ends at 2066 + 17 / 3 = 2071, the picture it holds while the bubble goes from
// 2074 to 2074 + 29 / 3 = 2083 at step 75. The bubble is placed by its centre, so frames of
// different sizes stay around (144, 176). Its row comes after the player's, which puts it later in
// the item list. On step 75 the player's next pictures begin, and the frog changes at 76.
constexpr Row Rows14[] = {
    SlideIn,
    Stand(29),
    Draw(15, 27, C(2066), Lin(476, -12), C(128)),
    Draw(28, 45, Lin(2066, 1, 28, 3), C(152), C(128)),
    Draw(30, 41, Lin(1850, 1, 30, 4), C(96), C(160)),
    Draw(42, 59, Cycle(1875, 4, 2), C(96), C(160)),
    Draw(60, 71, Lin(1853, 1, 60, 3), C(96), C(160)),
    Draw(72, 74, C(1861), C(96), C(160)),
    Draw(75, 92, Cycle(1820, 3, 2), C(96), C(160)),
    Draw(93, 113, Lin(1822, 1, 93, 3), C(96), C(160)),
    Draw(114, 150, Cycle(1827, 3, 2), C(96), C(160)),
    Draw(46, 75, C(2071), C(152), C(128)),
    Draw(46, 75, Lin(2074, 1, 46, 3), C(144), C(176), Place::Centred),
    Draw(76, 150, C(2073), C(152), C(128)),
};

// n picks the tables and stage is a number of its own, so two stages can share one scene. The
// braces fill Script by position: ship is given before message here but stands last in the record.
// lines must be the number of strings in message, since the typed row reads up to that many.
#define TIDEPOP_SCRIPT(stage, opponent, background, last, n, ship, message, lines)                                    \
  Script {                                                                                                            \
    stage, opponent, background, last, Pictures##n, Count(Pictures##n), Rows##n, Count(Rows##n), message, lines, ship \
  }
// The fourth value is the scene's last step and equals the latest end among its rows, so a
// lengthened row needs this number raised too. The opponent is also listed in Opponents below, and
// the two have to agree.
constexpr Script Scripts[] = {
    TIDEPOP_SCRIPT(1, 2, 236, 150, 1, false, nullptr, 0),
    TIDEPOP_SCRIPT(2, 9, 237, 160, 2, false, nullptr, 0),
    TIDEPOP_SCRIPT(3, 6, 242, 120, 3, false, nullptr, 0),
    TIDEPOP_SCRIPT(4, 5, 240, 200, 4, false, nullptr, 0),
    TIDEPOP_SCRIPT(5, 8, 243, 160, 5, false, nullptr, 0),
    TIDEPOP_SCRIPT(6, 4, 239, 200, 6, false, nullptr, 0),
    TIDEPOP_SCRIPT(7, 11, 241, 110, 7, false, nullptr, 0),
    TIDEPOP_SCRIPT(8, 7, 245, 220, 8, false, nullptr, 0),
    TIDEPOP_SCRIPT(9, 12, 244, 135, 9, false, nullptr, 0),
    TIDEPOP_SCRIPT(10, 3, 238, 100, 10, false, nullptr, 0),
    TIDEPOP_SCRIPT(11, 14, 246, 280, 11, true, Warning, 4),
    TIDEPOP_SCRIPT(13, 10, 236, 100, 13, false, nullptr, 0),
    TIDEPOP_SCRIPT(14, 13, 237, 150, 14, false, nullptr, 0),
    // The short course's last stage meets the fish again, at night.
    TIDEPOP_SCRIPT(15, 2, 242, 150, 1, false, nullptr, 0),
};
#undef TIDEPOP_SCRIPT

// Opponents by stage index 0..15 (stage 12 has no scene).
constexpr int16_t Opponents[16] = {0, 2, 9, 6, 5, 8, 4, 11, 7, 12, 3, 14, 15, 10, 13, 2};

}  // namespace

// The pointer leads into the constant table, so the caller neither owns nor frees it. Stage 12 and
// numbers outside 1 to 15 give nullptr.
const Script* ScriptFor(int16_t stage) {
  for (const Script& s : Scripts) {
    if (s.stage == stage) return &s;
  }
  return nullptr;
}

// Gives 0 outside 1 to 15. Stage 12 does have an opponent, 15, although ScriptFor returns nullptr
// for it, so one answer can't stand in for the other.
int16_t OpponentOf(int16_t stage) {
  return stage >= 1 && stage < static_cast<int16_t>(std::size(Opponents)) ? Opponents[stage] : 0;
}

}  // namespace encounter
