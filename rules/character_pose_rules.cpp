// Evaluating a pose rule: the picture its counter reaches, and the picture
// added to the figure beside the launcher.
#include "rules/character_pose_rules.h"
#include "rules/rules_internal.h"

namespace {
int32_t TermValue(PoseTerm term, const PlayerStateRecord& side) {
  const int32_t t = side.FieldStateTimer;
  switch (term) {
    case PoseTerm::Frame:
      return side.FrameCount;
    case PoseTerm::Pleased:
      return 24 - t;
    case PoseTerm::Hit:
      return 16 - t;
    case PoseTerm::Hit18:
      return 18 - t;
    case PoseTerm::MinusTimer:
      return -t;
    case PoseTerm::Pose:
      return side.PoseFrame;
  }
  return 0;
}
}  // namespace

void PoseFigure::Add(int16_t picture, int16_t x, int16_t y, bool standing) {
  if (count >= Capacity) return;
  pieces[count++] = PosePiece{picture, x, y, standing};
}

// The counter stops at its top rather than wrap to a negative frame.
void AdvancePoseFrame(PlayerStateRecord& side) {
  if (side.PoseFrame < INT16_MAX) ++side.PoseFrame;
}

PosePicture EvaluatePoseRule(const PoseRule& rule, PlayerStateRecord& side) {
  int32_t step = TermValue(rule.term, side) / (rule.divisor > 0 ? rule.divisor : 1);
  if (rule.sequence != nullptr)
    step = rule.sequence->values[WrapIndex(step, rule.sequence->length)];
  else if (rule.modulus > 0)
    step = WrapIndex(step, rule.modulus);
  const int32_t picture = rule.base + step;
  const bool capped = rule.capAt != 0 && picture >= rule.capAt;
  if (rule.advance) AdvancePoseFrame(side);
  if (capped) return PosePicture{rule.capTo, rule.cappedX, rule.cappedY};
  return PosePicture{static_cast<int16_t>(picture), rule.x, rule.y};
}

// A pose picture stands beside the launcher, its feet 32 pixels below the
// launcher's centre.
void AddPosePicture(const PlayerStateRecord& side, int16_t dir, const PosePicture& pose, PoseFigure& figure) {
  figure.Add(pose.picture, static_cast<int16_t>(side.LauncherX + pose.x - 40 * dir),
             static_cast<int16_t>(side.LauncherY + pose.y + 32), true);
}
