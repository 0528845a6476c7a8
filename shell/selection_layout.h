// What the game and course selection screens draw, as data.
#pragma once
#include <cstdint>

enum class SelectShow : uint8_t { Always, Even, Phase };
// Fixed picture; the walking figure 54 + anim; I(k) = 45 + ((anim + k) mod 20) / 10;
// J(k) = 47 + ...; the course screen's extra and third-line pictures.
enum class SelectPic : uint8_t { Fixed, Walker, I, J, Extra, Third };

struct SelectItem {
  SelectShow show;
  SelectPic pic;
  int16_t n;  // the picture, or k of I(k) and J(k)
  int16_t x, y;
  bool bounce;  // jumps by BounceTable[bounce]
  bool jitter;  // shakes by rand() mod 2 to the right
};

struct SelectItems {
  const SelectItem* items;
  int count;
};

// A table of items, from its skip-th on.
template <int N>
constexpr SelectItems Items(const SelectItem (&items)[N], int skip = 0) {
  return {items + skip, N - skip};
}

// What the course screen shows for a mode under a rule set.
struct CourseScreenRow {
  bool hasCourse;
  int16_t thirdLine;
  int16_t extra;  // 0: none
};

extern const int16_t BounceTable[16];
extern const SelectItems GameScreenFixed;
extern const SelectItems CourseScreenFixed;
constexpr int16_t CourseCount = 3;
extern const SelectItems CourseScreenByCursor[CourseCount];
