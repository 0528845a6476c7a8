// The pose rules of the characters as data: for each character and field
// state a picture from a counter of the side, or a rule of its own.
//
// character_pose_table.cpp: the pose rules.
// character_pose_sequences.cpp: the sequence tables.
// character_pose_rules.cpp: evaluating a rule and adding its picture.
// character_pose_named_rules.cpp, character_pose_composite.cpp: the rules of their own.
#pragma once
#include <cstdint>

#include "rules/rules.h"
#include "state/field_state_codes.h"

// The counter a pose follows: FrameCount, the time spent in the pleased
// (24 - timer) or hit state (16 - timer, 18 - timer), minus the timer, or
// PoseFrame.
enum class PoseTerm : uint8_t { Frame, Pleased, Hit, Hit18, MinusTimer, Pose };

struct PoseSequence {
  const int16_t* values;
  int16_t length;
};

struct PoseRule;
// A rule that is not a plain counter adds the figure's pieces itself.
using PoseSpecial = void (*)(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);

// picture = base + (term / divisor) % modulus, or base + sequence[(term /
// divisor) % length]; a picture at capAt or above becomes capTo, drawn with
// the capped offsets. advance: PoseFrame += 1 after it was read.
struct PoseRule {
  int16_t base = 0;
  PoseTerm term = PoseTerm::Frame;
  int16_t divisor = 1;
  int16_t modulus = 0;  // 0: not wrapped
  const PoseSequence* sequence = nullptr;
  int16_t capAt = 0;  // 0: no cap
  int16_t capTo = 0;
  int16_t x = 0, y = 0;
  int16_t cappedX = 0, cappedY = 0;
  bool advance = false;
  PoseSpecial special = nullptr;
  int16_t alternate = 0;  // a second picture base some rules of their own use
};

constexpr int16_t PoseStates = FieldState::Won + 2;  // the field states, then any other state
extern const PoseRule PoseRules[16][PoseStates];

// Sequence tables (character_pose_sequences.cpp).
extern const PoseSequence PoseIdle0, PoseDanger0, PoseCheerful0, PoseLost0;
extern const PoseSequence PoseS2a, PoseS2b, PoseS3, PoseS4a, PoseS4b, PoseS6, PoseS7a, PoseS7b, PoseS7c, PoseS9,
    PoseS10, PoseS11, PoseS12a, PoseS12b, PoseS13, PoseS15a, PoseS15b;
// Character 14's side pieces by (FrameCount / 2) % 8: frame, x and y offset.
extern const int16_t ShipPieceFrame[8], ShipPieceX[8], ShipPieceY[8];

// The rules of their own (character_pose_named_rules.cpp, character_pose_composite.cpp).
struct PosePicture {
  int16_t picture = 0;
  int16_t x = 0, y = 0;
};
PosePicture EvaluatePoseRule(const PoseRule& rule, PlayerStateRecord& side);
void AddPosePicture(const PlayerStateRecord& side, int16_t dir, const PosePicture& pose, PoseFigure& figure);
void AdvancePoseFrame(PlayerStateRecord& side);
void PoseLostThenSway(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PoseHitShifted(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PosePleasedRising(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PosePleasedWithCrown(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PoseLostJittering(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PoseCheerfulLeaning(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PosePleasedWithPiece(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PoseHitRecoil(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void PoseFinalLost(const PoseRule& rule, PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
void ShipFigure(PlayerStateRecord& side, int16_t dir, PoseFigure& figure);
