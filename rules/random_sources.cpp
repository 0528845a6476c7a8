// The runtime generator (never seeded, so every run starts from seed 1) and
// the shared RandomTable that keeps two networked copies in step.
#include "rules/rules_internal.h"

RandomStateRecord RandomState;
int16_t RandomTable[RandomTableSize];

int16_t RuntimeRand() {
  RandomState.Seed = RandomState.Seed * 214013u + 2531011u;
  return static_cast<int16_t>((RandomState.Seed >> 16) & 0x7FFF);
}

namespace {
int16_t ScaleDraw(int32_t low, int32_t high, int32_t value) {
  return static_cast<int16_t>(low + value * (high - low + 1) / 32768);
}
}  // namespace

int16_t RandomRange(uint16_t low, uint16_t high) { return ScaleDraw(low, high, RuntimeRand()); }

void FillRandomTable() {
  for (int16_t& entry : RandomTable) entry = RuntimeRand();
  for (PlayerStateRecord& side : PlayerState) {
    side.TableCursorUp = 0;
    side.TableCursorDown = RandomTableSize - 1;
  }
}

// The cursors are masked on every use: a cursor is only ever 0..255 here, but
// the table must not be read outside itself whatever was stored in them.
int16_t TableRandomUp(int16_t low, int16_t high) {
  PlayerStateRecord& side = PlayerState[CurrentPlayer & 1];
  const int16_t value = RandomTable[side.TableCursorUp & 0xFF];
  side.TableCursorUp = static_cast<int16_t>((side.TableCursorUp + 1) & 0xFF);
  return ScaleDraw(low, high, value);
}

int16_t TableRandomDown(int16_t low, int16_t high) {
  PlayerStateRecord& side = PlayerState[CurrentPlayer & 1];
  const int16_t value = RandomTable[side.TableCursorDown & 0xFF];
  side.TableCursorDown = static_cast<int16_t>((side.TableCursorDown - 1) & 0xFF);
  return ScaleDraw(low, high, value);
}

// Reads the loaded map image, not the side's copy of its colours.
int16_t RandomAllowedColour() {
  return DrawAcceptedColour(MapImage.AllowedColours, [] { return TableRandomUp(1, 8); });
}
