// The stage a VS CPU round is at, and how well the computer plays it.
#include "modes/encounter_script.h"
#include "modes/vs_cpu.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t ShortCourse = 1, MiddleCourse = 2, HardCourse = 3;
constexpr int16_t ShortCourseFirstIndex = 13, ShortCourseStages = 3, LongCourseStages = 12;
}  // namespace

int16_t VsStageIndex() {
  // The short course has indices of its own after the long ones: its rounds 1 to 3 give 13 to 15
  // (1 + 13 - 1 = 13), while the other courses use rounds 1 to 12 unchanged.
  return static_cast<int16_t>(ShellState.CourseChoice == ShortCourse ? RoundNumber + ShortCourseFirstIndex - 1
                                                                     : RoundNumber);
}

int16_t VsStageOpponent() { return encounter::OpponentOf(VsStageIndex()); }

int16_t VsCpuLevel() {
  // Stage 1 is played at level 3 on the middle course and 5 on the hard one, stage 12 at 14 and
  // 16.
  switch (ShellState.CourseChoice) {
    case MiddleCourse:
      return static_cast<int16_t>(RoundNumber + 2);
    case HardCourse:
      return static_cast<int16_t>(RoundNumber + 4);
    default:
      return RoundNumber;
  }
}

bool VsFinalWin() {
  const ShellStateRecord& s = ShellState;
  if (s.AttractActive != 0) return false;
  return s.CourseChoice == ShortCourse ? RoundNumber >= ShortCourseStages : RoundNumber >= LongCourseStages;
}
