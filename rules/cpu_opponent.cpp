// The computer opponent: one launcher angle tried per frame by simulating the
// shot, then the launcher turned to the choice and fired.
#include <cstddef>  // before the display headers, which use size_t

#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "rules/rules_internal.h"
#include "state/command_codes.h"
#include "state/game_config.h"

namespace {
// Picks and carries out the computer's shots, and separately turns a pointer position into an aim
// command. CpuThink runs a small state machine in CpuState: phase 0 clears the search, phase 1
// tries one angle per call, and phase 2 turns to the chosen angle, fires and goes back to phase 0.
// The scan takes 27 calls, from 5 to 57 in steps of 2, and the launcher wanders between random
// targets meanwhile.
constexpr int16_t FirstScanAngle = 5;
constexpr int16_t LastScanAngle = 57;
// Starting value for the best y, so that any lower result replaces it.
constexpr int16_t NoContactY = 1000;

void StartSearch(CpuStateRecord& cpu, int16_t skill, int16_t round) {
  cpu.Target = RandomRange(FirstScanAngle, LastScanAngle);
  cpu.ScanAngle = FirstScanAngle;
  cpu.Phase = 1;
  for (int16_t& candidate : cpu.Candidates) candidate = 0;
  cpu.CandidateCount = 0;
  cpu.Careless = 0;
  cpu.BestY = NoContactY;
  cpu.BestYAngle = 0;
  cpu.BestUsefulY = NoContactY;
  cpu.BestUsefulAngle = 0;
  // The chance is one in `skill`: skill 1 is careless in each search, skill 4 in a quarter of
  // them, and from round 9 on none is.
  if (round < 9 && RandomRange(1, static_cast<uint16_t>(skill)) <= 1) cpu.Careless = 1;
}

void AddCandidate(CpuStateRecord& cpu, int16_t angle) {
  if (cpu.CandidateCount < static_cast<int16_t>(sizeof cpu.Candidates / sizeof cpu.Candidates[0]))
    cpu.Candidates[cpu.CandidateCount++] = angle;
}

void ScanOneAngle(CpuStateRecord& cpu, const PlayerStateRecord& side, int16_t skill, int16_t round) {
  // A new random target once this one is reached keeps the launcher moving during the scan.
  if (cpu.Target == side.Angle || cpu.Target == side.Angle + 1) cpu.Target = RandomRange(FirstScanAngle, LastScanAngle);
  const CpuEvaluation eval = CpuEvaluate(cpu.ScanAngle, side.LoadedKind);
  if (eval.y < cpu.BestY) {
    cpu.BestY = eval.y;
    cpu.BestYAngle = cpu.ScanAngle;
  }
  if (cpu.Careless != 0) {
    // A careless search ignores whether a shot is useful: below skill 5 any scanned angle may be
    // picked, from 5 up the one with the smallest y.
    if (skill < 5) AddCandidate(cpu, cpu.ScanAngle);
  } else if (eval.useful) {
    if (eval.y < cpu.BestUsefulY) {
      cpu.BestUsefulY = eval.y;
      cpu.BestUsefulAngle = cpu.ScanAngle;
    }
    if (round < 3) AddCandidate(cpu, cpu.ScanAngle);
  }
  if (cpu.ScanAngle < LastScanAngle) {
    cpu.ScanAngle = static_cast<int16_t>(cpu.ScanAngle + 2);
    return;
  }
  cpu.Phase = 2;
  if (cpu.CandidateCount > 0) {
    cpu.Target = cpu.Candidates[RandomRange(0, static_cast<uint16_t>(cpu.CandidateCount - 1))];
  } else {
    if (cpu.BestYAngle != 0) cpu.Target = cpu.BestYAngle;
    // Comes second so that a useful angle overrides the merely smallest y. Angle 0 can stand for
    // none because the scan starts at 5.
    if (cpu.BestUsefulAngle != 0) cpu.Target = cpu.BestUsefulAngle;
  }
}
}  // namespace

CpuStateRecord CpuState[2];

CpuEvaluation CpuEvaluate(int16_t angle, int16_t kind) {
  const SimulatedShot shot = ShotSimulate(angle);
  CpuEvaluation eval;
  eval.y = shot.y;
  // IsColour has to be tested first, as kind is then used as an index.
  eval.useful = (IsColour(kind) && shot.contact.colourFlags[kind] != 0) || shot.contact.starSlot != -1;
  return eval;
}

int16_t CpuThink(int16_t player, int16_t skill, int16_t round) {
  const PlayerStateRecord& side = SideInPlay(player);
  CpuStateRecord& cpu = CpuState[player & 1];
  // Drops a search left over from before the side's frame count restarted.
  if (side.FrameCount <= 1) cpu.Phase = 0;
  if (side.Active == 0) return Command::None;
  if (cpu.Phase == 0) {
    StartSearch(cpu, skill, round);
  } else if (cpu.Phase == 1) {
    ScanOneAngle(cpu, side, skill, round);
  } else if (cpu.Target == side.Angle || cpu.Target == side.Angle + 1) {
    cpu.Phase = 0;
    return Command::Fire;
  }
  if (cpu.Target < side.Angle) return Command::TwoStepsRight;
  if (cpu.Target > side.Angle) return Command::TwoStepsLeft;
  return cpu.Target;
}

void ApplyPointerAim(int16_t side) {
  if (side < 0 || side > 1) return;
  PlayerStateRecord& player = PlayerState[side];
  if (GameConfig.keyBinding[side].keySet != PointerKeySet || player.Command == Command::Fire) return;
  const int32_t width = DisplayState.DisplayRect.right;
  if (width <= 0) return;
  int32_t x = 0, y = 0;
  bool held = false;
  ReadPointer(x, y, held);
  // A pointer beyond the display's edges aims at the edge: outside 0..61
  // the command would become a fire or a turn.
  if (x < 0) x = 0;
  if (x > width) x = width;
  // The left edge gives 61 and the right edge 0; at width 640, x = 320 gives 61 - 30 = 31.
  const int32_t t = 61 - (x * 61 / width);
  player.Command = static_cast<int16_t>(t != player.Angle ? t + Command::SetAngle : Command::None);
}
