// The character beside each launcher: its pose rule by field state, read
// from the side's counters.
#include "rules/character_pose_rules.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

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
