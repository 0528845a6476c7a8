// The character beside each launcher: its pose rule by field state, read
// from the side's counters.
#include "rules/character_pose_rules.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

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

PoseFigure CharacterPose(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  const int16_t dir = (CurrentPlayer & 1) == 0 ? 1 : -1;
  PoseFigure figure;
  if (p.FieldState == FieldState::Lost) GreyNextRow(side);  // one row of the lost field per frame
  if (p.Character < 0 || p.Character > 15) return figure;
  const int16_t state =
      p.FieldState >= FieldState::Normal && p.FieldState <= FieldState::Won ? p.FieldState : PoseStates - 1;
  const PoseRule& rule = PoseRules[p.Character][state];
  if (rule.special != nullptr)
    rule.special(rule, p, dir, figure);
  else
    AddPosePicture(p, dir, EvaluatePoseRule(rule, p), figure);
  // Character 11's companion floats above its head in every state.
  if (p.Character == 11)
    figure.Add(static_cast<int16_t>(1536 + WrapIndex(p.FrameCount, 6)), static_cast<int16_t>(p.LauncherX - 40 * dir),
               static_cast<int16_t>(p.LauncherY - 12), true);
  return figure;
}
