// The program-wide records of the rules, listed once with their start values:
// ResetRulesState puts each back to its start, HashGameState takes those the
// state hash covers, in this order. A side or a sprite is walked field by
// field (state/record_fields.h).
#pragma once
#include <cstdint>
#include <type_traits>

#include "rules/rules.h"
#include "state/record_fields.h"

// Whether the state hash takes a record, known when the walk is compiled.
using InStateHash = std::true_type;
using OutOfStateHash = std::false_type;

// visit(record, InStateHash{} or OutOfStateHash{}, start): start is the
// record's start value, or each element's for a table.
template <typename Visit>
void ForEachRulesRecord(Visit&& visit) {
  visit(PlayerState, InStateHash{}, PlayerStateRecord{});
  visit(SpriteTable, InStateHash{}, Sprite{});
  visit(RandomState, InStateHash{}, RandomStateRecord{});
  visit(RandomTable, InStateHash{}, int16_t{0});
  visit(CurrentPlayer, InStateHash{}, int16_t{0});
  visit(FieldLayout, InStateHash{}, int16_t{0});
  visit(Level, OutOfStateHash{}, StartLevel);
  visit(SlowCeilingMap, OutOfStateHash{}, int32_t{0});
  visit(StageBackground, OutOfStateHash{}, int16_t{0});
  visit(StageBackground2, OutOfStateHash{}, int16_t{0});
  visit(StageMusic, OutOfStateHash{}, int16_t{0});
  visit(RulesScratch, OutOfStateHash{}, RulesScratchRecord{});
  visit(CpuState, OutOfStateHash{}, CpuStateRecord{});
  visit(MapImage, OutOfStateHash{}, MapImageRecord{});
  visit(StageMapInPlay, OutOfStateHash{}, StageMapInPlayRecord{});
  visit(BodyY, OutOfStateHash{}, int16_t{0});
}

// The random state is one word; a second one would need its own list.
static_assert(sizeof(RandomStateRecord) == sizeof(RandomStateRecord{}.Seed));
