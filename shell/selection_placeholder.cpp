// Stand-ins until the selection screens exist: they confirm at once what an
// untouched screen confirms when its time runs out.
#include "shell/selection.h"

int16_t GameSelectScreen() { return 2; }
int16_t CourseSelectScreen(int16_t) { return 2; }
