/*
 * Supplies the pictures and positions of both selection screens, and the bounce heights. The
 * drawing code walks a list from first to last, so a later row is painted over an earlier one.
 */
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

// The Third row carries 0 because its picture is taken from the chosen mode's course row when it
// is drawn.
constexpr SelectItem CourseFixed[] = {
    {S::Always, P::Fixed, 53, 80, 40, false, false},   {S::Always, P::Fixed, 53, 80, 104, false, false},
    {S::Always, P::Fixed, 53, 80, 168, false, false},  {S::Always, P::Fixed, 2423, 48, 0, false, false},
    {S::Always, P::Fixed, 2414, 92, 48, false, false}, {S::Always, P::Fixed, 2415, 92, 112, false, false},
    {S::Always, P::Third, 0, 92, 176, false, false},
};
// Picture 77 is listed for cursors 1 and 2, where Down can still move, and 75 for cursors 2 and 3,
// where Up can.
constexpr SelectItem CourseCursor1[] = {
    {S::Even, P::Fixed, 51, 64, 32, false, false},
    {S::Always, P::Walker, 0, 48, 48, false, false},
    {S::Phase, P::Fixed, 77, 152, 96, false, false},
    {S::Always, P::Extra, 0, 224, 16, false, false},
};
// The slide ends with picture 51 at 64, 96 and the walker at 48, 112 (240 * 80 / 240 + 32); other
// positions here would make them jump when the course screen takes over.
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
}  // namespace

// Pixels taken off y, indexed by a frame counter that wraps at 16: at index 7 an item at y 56 is
// drawn at 49.
const int16_t BounceTable[16] = {0, 2, 3, 4, 5, 6, 6, 7, 7, 7, 6, 6, 5, 4, 3, 2};
const SelectItems GameScreenFixed = Items(GameFixed);
const SelectItems CourseScreenFixed = Items(CourseFixed);
const SelectItems CourseScreenByCursor[CourseCount] = {Items(CourseCursor1), Items(CourseCursor2),
                                                       Items(CourseCursor3)};
