// The pose rule of every character in every field state: 0 normal, 1 danger,
// 2 cheerful, 3 pleased, 4 hit, 5 lost, 6 won, then any other state.
#include "rules/character_pose_rules.h"

namespace {
using T = PoseTerm;

// The base of the other builders, which take a rule by value and return a changed copy, so they
// can be nested inside a constant table. With a modulus the picture cycles: Counter(1036,
// T::Frame, 3, 2) gives 1036 at frame 7 (7 / 3 = 2, wrapped to 0) and 1037 at frame 10. With
// modulus 0 it keeps climbing with its term, so the rule needs a term that ends in time, a cap or
// a function of its own.
constexpr PoseRule Counter(int16_t base, PoseTerm term, int16_t divisor, int16_t modulus) {
  PoseRule r;
  r.base = base;
  r.term = term;
  r.divisor = divisor;
  r.modulus = modulus;
  return r;
}
// The modulus stays 0 because EvaluatePoseRule wraps by the sequence's length and does not look at
// the modulus then. With base 0 the sequence holds whole picture numbers; with another base it
// holds offsets, which lets characters 0 and 1 share tables with bases 39 apart.
constexpr PoseRule Seq(int16_t base, PoseTerm term, int16_t divisor, const PoseSequence& sequence) {
  PoseRule r = Counter(base, term, divisor, 0);
  // Only the address is kept, so the sequence must outlive the rule; a temporary would not do.
  r.sequence = &sequence;
  return r;
}
// Modulus 1 turns every step into 0. With modulus 0 the picture would climb with FrameCount
// instead.
constexpr PoseRule Still(int16_t picture) { return Counter(picture, T::Frame, 1, 1); }
// `at` is the first picture replaced, not the last one shown. Character 3's pleased rule starts at
// 1155 and caps at 1162: timer 6 gives 18 / 3 = 6 and picture 1161, timer 3 gives 1162, which
// becomes 1161 again. An `at` of 0 means no cap.
constexpr PoseRule Capped(PoseRule r, int16_t at, int16_t to) {
  r.capAt = at;
  r.capTo = to;
  return r;
}
// Offsets in every case; CappedShift then sets the ones of a capped picture.
constexpr PoseRule Shifted(PoseRule r, int16_t x, int16_t y) {
  // The capped pair is set too, so the figure does not jump sideways when the cap is reached.
  // Applied outside CappedShift, this would undo it.
  r.x = r.cappedX = x;
  r.y = r.cappedY = y;
  return r;
}
// Must wrap Shifted, not sit inside it. Character 3's lost pose stands 8 pixels across until
// PoseFrame 14 reaches 1142, then shows 1176 at offset 0, 16.
constexpr PoseRule CappedShift(PoseRule r, int16_t x, int16_t y) {
  r.cappedX = x;
  r.cappedY = y;
  return r;
}
// EvaluatePoseRule steps PoseFrame after reading it, so the pose moves on by evaluation:
// evaluating twice in one frame runs it at double speed.
constexpr PoseRule Advancing(PoseRule r) {
  r.advance = true;
  return r;
}
// The function receives the whole rule, so base, cap and sequence still count if it calls
// EvaluatePoseRule. That function ignores `special`, so whoever reads the table has to check it
// first.
constexpr PoseRule Own(PoseRule r, PoseSpecial special, int16_t alternate = 0) {
  r.special = special;
  r.alternate = alternate;
  return r;
}
// Each picture lasts two evaluations and nothing wraps, so a use needs Capped or a function that
// replaces the pictures past the end, as PoseLostJittering does from 1319.
constexpr PoseRule LostCounter(int16_t base) { return Advancing(Counter(base, T::Pose, 2, 0)); }

// Fits ShipFigure to the PoseSpecial signature. The rule is not used, since ShipFigure picks its
// pieces from side.FieldState.
void PoseShip(const PoseRule&, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  ShipFigure(side, dir, figure);
}
constexpr PoseRule Ship = Own(Still(0), PoseShip);
}  // namespace

// Rows are indexed by character and columns by field state, so the order is part of the data. An
// entry left out at the end of a row would compile as a default rule with base 0. Character 9's
// hit rule counts up from below its base: timer 16 gives 1431 - 16 = 1415 and timer 1 gives 1430.
const PoseRule PoseRules[16][PoseStates] = {
    // 0: the player
    {Seq(1017, T::Frame, 4, PoseIdle0), Seq(1026, T::Frame, 3, PoseDanger0), Seq(1021, T::Frame, 4, PoseCheerful0),
     Counter(1036, T::Frame, 3, 2), Counter(1038, T::Frame, 1, 2),
     Own(Advancing(Seq(1050, T::Pose, 3, PoseLost0)), PoseLostThenSway, 1054), Counter(1040, T::Frame, 2, 10),
     Still(1017)},
    // 1: the second player
    {Seq(1056, T::Frame, 4, PoseIdle0), Seq(1065, T::Frame, 3, PoseDanger0), Seq(1060, T::Frame, 4, PoseCheerful0),
     Counter(1075, T::Frame, 3, 2), Counter(1077, T::Frame, 1, 2),
     Own(Advancing(Seq(1089, T::Pose, 3, PoseLost0)), PoseLostThenSway, 1093), Counter(1079, T::Frame, 2, 10),
     Still(1056)},
    // 2
    {Seq(0, T::Frame, 3, PoseS2a), Counter(1110, T::Frame, 3, 2), Counter(1107, T::Frame, 4, 2),
     Counter(1119, T::Frame, 2, 2), Counter(1122, T::Frame, 1, 2), Still(1129), Seq(1124, T::Frame, 1, PoseS2b),
     Still(1095)},
    // 3
    {Seq(0, T::Frame, 3, PoseS3), Counter(1144, T::Frame, 2, 4), Counter(1150, T::Frame, 3, 5),
     Capped(Counter(1155, T::Pleased, 3, 0), 1162, 1161),
     Own(Capped(Counter(1162, T::Hit18, 3, 0), 1168, 1167), PoseHitShifted),
     CappedShift(Shifted(Capped(LostCounter(1135), 1142, 1176), 8, 0), 0, 16),
     Shifted(Counter(1168, T::Frame, 3, 8), 8, 0), Still(1130)},
    // 4
    {Seq(0, T::Frame, 1, PoseS4a), Counter(1188, T::Frame, 5, 4), Seq(0, T::Frame, 2, PoseS4b),
     Capped(Counter(1194, T::Pleased, 2, 0), 1198, 1197), Counter(1198, T::Frame, 2, 2),
     Capped(LostCounter(1204), 1208, 1208), Counter(1200, T::Frame, 2, 4), Still(1177)},
    // 5
    {Counter(1214, T::Frame, 2, 3), Counter(1223, T::Frame, 3, 4), Counter(1217, T::Frame, 2, 5),
     Counter(1227, T::Pleased, 2, 4), Capped(Counter(1231, T::Hit, 2, 0), 1237, 1236),
     Capped(LostCounter(1241), 1244, 1244), Counter(1237, T::Frame, 2, 4), Still(1214)},
    // 6
    {Counter(1245, T::Frame, 3, 8), Counter(1260, T::Frame, 4, 3), Counter(1253, T::Frame, 3, 6),
     Seq(0, T::Pleased, 2, PoseS6), Counter(1270, T::Frame, 1, 2),
     CappedShift(Capped(LostCounter(1278), 1284, 1284), 0, 4),
     Capped(Counter(1272, T::Frame, 2, 7), 1278, 1245),  // its last frame is the first idle picture
     Still(1245)},
    // 7
    {Seq(0, T::Frame, 3, PoseS7a), Seq(0, T::Frame, 2, PoseS7b), Counter(1564, T::Frame, 2, 4),
     Own(Still(1575), PosePleasedRising), Counter(1580, T::Frame, 2, 2), Still(1579), Seq(0, T::Frame, 3, PoseS7c),
     Still(1558)},
    // 8
    {Counter(1328, T::Frame, 2, 3), Counter(1338, T::Frame, 2, 3), Counter(1331, T::Frame, 3, 4),
     Capped(Counter(1344, T::Pleased, 2, 0), 1348, 1347), Still(1357), Still(1355), Counter(1350, T::Frame, 1, 5),
     Still(1328)},
    // 9
    {Seq(0, T::Frame, 2, PoseS9), Counter(1388, T::Frame, 2, 4), Counter(1362, T::Frame, 1, 25),
     Capped(Counter(1398, T::Pleased, 2, 0), 1414, 1358), Shifted(Counter(1431, T::MinusTimer, 1, 0), -8, 0),
     Shifted(Capped(LostCounter(1445), 1462, 1461), -8, 0), Counter(1437, T::Frame, 2, 8), Still(1358)},
    // 10
    {Seq(0, T::Frame, 2, PoseS10), Counter(1474, T::Frame, 2, 4), Counter(1469, T::Frame, 2, 5),
     Capped(Counter(1483, T::Pleased, 3, 0), 1488, 1487), Counter(1488, T::Frame, 1, 2),
     Capped(LostCounter(1499), 1506, 1505), Counter(1491, T::Frame, 2, 8), Still(1462)},
    // 11
    {Seq(0, T::Frame, 3, PoseS11), Counter(1522, T::Frame, 2, 3), Counter(1545, T::Frame, 3, 3),
     Own(Still(1516), PosePleasedWithCrown), Counter(1543, T::Frame, 1, 2),
     Shifted(Capped(LostCounter(1548), 1557, 1557), 0, 16), Counter(1531, T::Frame, 2, 5), Still(1506)},
    // 12
    {Seq(0, T::Frame, 3, PoseS12a), Counter(1295, T::Frame, 2, 2), Counter(1293, T::Frame, 3, 2),
     Counter(1300, T::Frame, 3, 4), Counter(1304, T::Frame, 2, 2), Own(LostCounter(1315), PoseLostJittering),
     Counter(1311, T::Frame, 3, 4), Still(1298)},
    // 13
    {Seq(0, T::Frame, 4, PoseS13), Counter(1603, T::Frame, 2, 3),
     Own(Counter(1592, T::Frame, 2, 5), PoseCheerfulLeaning), Capped(Counter(1608, T::Pleased, 3, 0), 1611, 1610),
     Capped(Counter(1611, T::Hit, 2, 0), 1613, 1612), Counter(1603, T::Frame, 2, 3), Counter(1598, T::Frame, 2, 2),
     Still(1591)},
    // 14: a composite figure in every state
    {Ship, Ship, Ship, Ship, Ship, Ship, Ship, Ship},
    // 15
    {Seq(0, T::Frame, 3, PoseS15a), Seq(0, T::Frame, 2, PoseS15b), Counter(1670, T::Frame, 3, 3),
     Own(Counter(1680, T::Pleased, 2, 0), PosePleasedWithPiece), Own(Counter(1689, T::Hit, 2, 0), PoseHitRecoil),
     Own(Still(0), PoseFinalLost), Capped(LostCounter(1695), 1703, 1701), Still(1665)},
};
