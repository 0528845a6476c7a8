// The pose rules that are more than a counter: two-part sequences, offsets
// that follow the picture, and extra pieces drawn with the pose.
#include "rules/character_pose_rules.h"
#include "rules/rules_internal.h"

void PoseLostThenSway(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  if (side.PoseFrame < 36) {
    AddPosePicture(side, dir, EvaluatePoseRule(rule, side), figure);
    return;
  }
  const PosePicture sway{static_cast<int16_t>(rule.alternate + WrapIndex(side.FrameCount / 3, 2)), 0, 0};
  AddPosePicture(side, dir, sway, figure);
}

// Character 3 staggers one way, then the other.
void PoseHitShifted(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  PosePicture pose = EvaluatePoseRule(rule, side);
  if (pose.picture == 1164 || pose.picture == 1165) pose.x = 8;
  if (pose.picture == 1166 || pose.picture == 1167) pose.x = -8;
  AddPosePicture(side, dir, pose, figure);
}

// Character 7 jumps up and lands for its last frames.
void PosePleasedRising(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  const int16_t t = side.FieldStateTimer;
  const PosePicture pose = t < 12 ? PosePicture{static_cast<int16_t>(1588 - t / 4), 0, 0}
                                  : PosePicture{rule.base, 0, static_cast<int16_t>(t - 12)};
  AddPosePicture(side, dir, pose, figure);
}

// Character 11 throws something up high while it cheers.
void PosePleasedWithCrown(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  int32_t q = 1517 + (24 - side.FieldStateTimer) / 3;
  if (q > 1521) q = 1521;
  figure.Add(static_cast<int16_t>(q), static_cast<int16_t>(side.LauncherX - 40 * dir),
             static_cast<int16_t>(side.LauncherY + 32 - 80), true);
  AddPosePicture(side, dir, PosePicture{rule.base, 0, 0}, figure);
}

// Character 12 trembles once it has given up.
void PoseLostJittering(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  PosePicture pose = EvaluatePoseRule(rule, side);
  if (pose.picture >= 1319) pose.picture = PoseS12b.values[WrapIndex(side.FrameCount, PoseS12b.length)];
  pose.y = RandomRange(0, 1);
  AddPosePicture(side, dir, pose, figure);
}

void PoseCheerfulLeaning(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  PosePicture pose = EvaluatePoseRule(rule, side);
  if (pose.picture >= 1593) pose.x = -8;
  AddPosePicture(side, dir, pose, figure);
}

// Character 15 brings out a piece beside itself in the second half.
void PosePleasedWithPiece(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  PosePicture pose = EvaluatePoseRule(rule, side);
  if (pose.picture < 1683) {
    AddPosePicture(side, dir, pose, figure);
    return;
  }
  const int16_t piece = pose.picture + 1 > 1688 ? 1688 : static_cast<int16_t>(pose.picture + 1);
  figure.Add(piece, static_cast<int16_t>(side.LauncherX - 8 * dir), static_cast<int16_t>(side.LauncherY + 32), true);
  AddPosePicture(side, dir, PosePicture{1683, -4, 0}, figure);
}

void PoseHitRecoil(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  PosePicture pose = EvaluatePoseRule(rule, side);
  if (pose.picture > 1694) pose.picture = static_cast<int16_t>(pose.picture - 2);
  AddPosePicture(side, dir, pose, figure);
}
