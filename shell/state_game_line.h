// The game line of the harness's state file: the words of the game in play
// that the sides do not show.
#pragma once
#include <string>

// "game credits <Credits> course <CourseChoice> ..." with its newline.
std::string DescribeGameForState();
