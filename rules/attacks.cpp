// Attacks between the two fields: sending attack bubbles, counting their
// arrivals into the other side's pending garbage, and the garbage rising.
#include "audio/effect_numbers.h"
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"
#include "state/game_config.h"

namespace {
constexpr int16_t GarbageStartRow = 11;

// Adds in 32 bits and caps at 32767, so a large attack can't wrap to a negative count: 32760 plus
// 20 gives 32767.
int16_t AddPending(int32_t pending, int32_t arrived) {
  const int32_t sum = pending + (arrived > 0 ? arrived : 0);
  return static_cast<int16_t>(sum > INT16_MAX ? INT16_MAX : sum);
}

bool AllColumnsRising(const PlayerStateRecord& side) {
  for (const RisingEntry& entry : side.RisingGarbage)
    if (entry.Kind == 0) return false;
  return true;
}
}  // namespace

void SendAttack(int16_t sender, int16_t count, int16_t px, int16_t py) {
  PlayerStateRecord& side = SideInPlay(sender);
  // Each bubble beyond three is worth one and a half attack bubbles, so m counts halves. With
  // count 4, m is 3: one bubble flies and AttackHalf becomes 1. A second count of 4 uses that half
  // and sends two. A count of 3 sends none.
  const int32_t m = (count - 3) * 3;
  int32_t extra = 0;
  if (side.AttackHalf == 1 && m % 2 != 0) {
    extra = 1;
    side.AttackHalf = 0;
  } else {
    side.AttackHalf = static_cast<int16_t>(m % 2);
  }
  const int32_t n = extra + m / 2;
  for (int32_t i = 0; i < n; ++i) {
    // Starting at 8 keeps the divisor above zero, and each further bubble takes one step longer,
    // so they arrive one after another. Sender 0 aims at x 176: from x 80 with d 8, VelX is 12.
    const int32_t d = i + 8;
    const int16_t y = static_cast<int16_t>(py + RandomRange(0, 16) - 8);
    const int16_t x = static_cast<int16_t>(px + RandomRange(0, 16) - 8);
    const int16_t slot = SpawnSprite(KindEffect, x, y, Behaviour::AttackInFlight, Pictures::AttackBubble, 1);
    Sprite& s = SpriteTable[slot];
    s.VelX = static_cast<int16_t>((176 - 32 * sender - x) / d);
    s.VelY = static_cast<int16_t>((184 - y) / d);
    s.Timer = static_cast<int16_t>(d);
  }
}

void TransferAttacks(bool withHandicap) {
  PlayerStateRecord& left = PlayerState[0];
  PlayerStateRecord& right = PlayerState[1];
  if (withHandicap) {
    // Multiplying before dividing keeps the fraction: 4 sent at handicap 5 arrive as 6, and
    // handicap 3 changes nothing.
    left.IncomingAttack = AddPending(left.IncomingAttack, right.OutgoingAttack * GameConfig.handicap1P / 3);
    right.IncomingAttack = AddPending(right.IncomingAttack, left.OutgoingAttack * GameConfig.handicap2P / 3);
  } else {
    left.IncomingAttack = AddPending(left.IncomingAttack, right.OutgoingAttack);
    right.IncomingAttack = AddPending(right.IncomingAttack, left.OutgoingAttack);
  }
  // Cleared only after both sides have read them, so each attack counts once.
  left.OutgoingAttack = 0;
  right.OutgoingAttack = 0;
}

void ReceiveGarbage(int16_t receiver) {
  PlayerStateRecord& side = SideInPlay(receiver);
  // At most one full row enters per call; the remainder stays pending.
  if (side.IncomingAttack >= RisingColumns) {
    for (RisingEntry& entry : side.RisingGarbage) {
      entry.Kind = RandomAllowedColour();
      entry.Row = GarbageStartRow;
    }
    side.IncomingAttack = static_cast<int16_t>(side.IncomingAttack - RisingColumns);
    side.FieldState = FieldState::Hit;
    side.FieldStateTimer = 16;
    PlayCharacterVoice(receiver, 2);
  } else {
    // With every column still rising no bubble can enter: the rest stays
    // pending. A turn of the whole table without a free column ends too.
    int32_t misses = 0;
    while (side.IncomingAttack > 0 && !AllColumnsRising(side) && misses < RandomTableSize) {
      // A table received from a peer may hold any value: a column outside
      // 0..6 counts as a busy one.
      const int16_t column = TableRandomDown(0, 6);
      if (column < 0 || column >= RisingColumns || side.RisingGarbage[column].Kind != 0) {
        ++misses;
        continue;
      }
      misses = 0;
      side.RisingGarbage[column].Kind = RandomAllowedColour();
      side.RisingGarbage[column].Row = GarbageStartRow;
      --side.IncomingAttack;
    }
    // A timer already running is left alone, whereas a full row restarts it at 16.
    if (side.FieldStateTimer == 0) {
      side.FieldState = FieldState::Hit;
      side.FieldStateTimer = 16;
    }
  }
  RulesPlayEffect(Effect::GarbageLands);
}

// In an empty column an entry from row 11 moves up for eleven calls and is placed at row 0 on the
// twelfth.
void RiseGarbage(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  for (int16_t c = 0; c < RisingColumns; ++c) {
    RisingEntry& entry = p.RisingGarbage[c];
    if (entry.Kind == 0) continue;
    if (entry.Row < 0 || entry.Row >= GridRows) {  // never set so; dropped rather than indexed
      entry.Kind = 0;
      continue;
    }
    // Testing row 0 first keeps the index from reaching -1.
    if (entry.Row == 0 || p.Grid[c][entry.Row - 1] != 0) {
      const int16_t kind = entry.Kind >= 1 && entry.Kind <= LastKind ? entry.Kind : 1;
      const int16_t slot = PlaceBubble(kind, c, entry.Row, Behaviour::AtRest, KindPicture2P[kind], 0);
      // A negative slot must not index the table; the column is freed either way.
      if (slot >= 0) SpriteTable[slot].Timer = RandomRange(0, 7);
      entry.Kind = 0;
    }
    // Also runs after placing, which may leave -1, but Kind 0 skips the entry until ReceiveGarbage
    // sets a new row.
    --entry.Row;
  }
}
