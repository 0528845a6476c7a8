#include "shell/selection_layout.h"

namespace {
using S = SelectShow;
using P = SelectPic;

constexpr SelectItem GameFixed[] = {
    {S::Always, P::Fixed, 52, 24, 56, false, false},     {S::Always, P::Fixed, 52, 128, 56, false, false},
    {S::Always, P::Fixed, 52, 232, 56, false, false},    {S::Always, P::Fixed, 2418, 48, 0, false, false},
    {S::Always, P::Fixed, 2424, 8, 80, false, false},    {S::Always, P::Fixed, 2425, 8, 112, false, false},
    {S::Always, P::Fixed, 2426, 112, 72, false, false},  {S::Always, P::Fixed, 2417, 144, 96, false, false},
    {S::Always, P::Fixed, 2427, 112, 120, false, false}, {S::Always, P::Fixed, 2426, 216, 72, false, false},
    {S::Always, P::Fixed, 2417, 248, 96, false, false},  {S::Always, P::Fixed, 2426, 216, 120, false, false},
};

constexpr SelectItem GameCursor1[] = {
    {S::Even, P::Fixed, 50, 8, 48, false, false},     {S::Always, P::Walker, 0, 40, 32, false, false},
    {S::Phase, P::Fixed, 76, 104, 104, false, false}, {S::Always, P::Fixed, 45, 40, 152, true, false},
    {S::Always, P::I, 5, 124, 152, false, false},     {S::Always, P::Fixed, 49, 164, 152, false, true},
    {S::Always, P::I, 2, 228, 152, false, false},     {S::Always, P::J, 8, 268, 152, false, false},
};
// Cursor 2's character row is also the row that slides away.
constexpr SelectItem GameCursor2[] = {
    {S::Even, P::Fixed, 50, 112, 48, false, false},   {S::Always, P::Walker, 0, 144, 32, false, false},
    {S::Phase, P::Fixed, 74, 96, 104, false, false},  {S::Phase, P::Fixed, 76, 208, 104, false, false},
    {S::Always, P::I, 0, 40, 152, false, false},      {S::Always, P::Fixed, 45, 124, 152, true, false},
    {S::Always, P::Fixed, 49, 164, 152, true, false}, {S::Always, P::I, 2, 228, 152, false, false},
    {S::Always, P::J, 8, 268, 152, false, false},
};
constexpr SelectItem GameCursor3[] = {
    {S::Even, P::Fixed, 50, 216, 48, false, false},   {S::Always, P::Walker, 0, 248, 32, false, false},
    {S::Phase, P::Fixed, 74, 200, 104, false, false}, {S::Always, P::I, 0, 40, 152, false, false},
    {S::Always, P::I, 5, 124, 152, false, false},     {S::Always, P::Fixed, 49, 164, 152, false, true},
    {S::Always, P::Fixed, 45, 228, 152, true, false}, {S::Always, P::Fixed, 47, 268, 152, true, false},
};

constexpr SelectItem CourseFixed[] = {
    {S::Always, P::Fixed, 53, 80, 40, false, false},   {S::Always, P::Fixed, 53, 80, 104, false, false},
    {S::Always, P::Fixed, 53, 80, 168, false, false},  {S::Always, P::Fixed, 2423, 48, 0, false, false},
    {S::Always, P::Fixed, 2414, 92, 48, false, false}, {S::Always, P::Fixed, 2415, 92, 112, false, false},
    {S::Always, P::Third, 0, 92, 176, false, false},
};
constexpr SelectItem CourseCursor1[] = {
    {S::Even, P::Fixed, 51, 64, 32, false, false},
    {S::Always, P::Walker, 0, 48, 48, false, false},
    {S::Phase, P::Fixed, 77, 152, 96, false, false},
    {S::Always, P::Extra, 0, 224, 16, false, false},
};
constexpr SelectItem CourseCursor2[] = {
    {S::Even, P::Fixed, 51, 64, 96, false, false},
    {S::Always, P::Walker, 0, 48, 112, false, false},
    {S::Phase, P::Fixed, 75, 152, 80, false, false},
    {S::Phase, P::Fixed, 77, 152, 160, false, false},
};
constexpr SelectItem CourseCursor3[] = {
    {S::Even, P::Fixed, 51, 64, 160, false, false},
    {S::Always, P::Walker, 0, 48, 176, false, false},
    {S::Phase, P::Fixed, 75, 152, 144, false, false},
};

template <int N>
constexpr SelectItems Items(const SelectItem (&items)[N], int skip = 0) {
  return {items + skip, N - skip};
}
}  // namespace

const int16_t BounceTable[16] = {0, 2, 3, 4, 5, 6, 6, 7, 7, 7, 6, 6, 5, 4, 3, 2};
const SelectItems GameScreenFixed = Items(GameFixed);
const SelectItems GameScreenByCursor[3] = {Items(GameCursor1), Items(GameCursor2), Items(GameCursor3)};
const SelectItems CharacterRow = Items(GameCursor2, 4);
const SelectItems CourseScreenFixed = Items(CourseFixed);
const SelectItems CourseScreenByCursor[3] = {Items(CourseCursor1), Items(CourseCursor2), Items(CourseCursor3)};

const CourseScreenRow CourseScreens[2][3] = {
    {{false, 2416, 0}, {true, 2416, 2421}, {true, 2416, 0}},
    {{true, 2416, 2413}, {true, 2416, 2421}, {true, 2428, 0}},
};
