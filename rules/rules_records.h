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

// visit(name, record, InStateHash{} or OutOfStateHash{}, start): start is the
// record's start value, or each element's for a table; the name is the
// record's, for the reports that point at it.
template <typename Visit>
void ForEachRulesRecord(Visit&& visit) {
  visit("PlayerState", PlayerState, InStateHash{}, PlayerStateRecord{});
  visit("SpriteTable", SpriteTable, InStateHash{}, Sprite{});
  visit("RandomState", RandomState, InStateHash{}, RandomStateRecord{});
  visit("RandomTable", RandomTable, InStateHash{}, int16_t{0});
  visit("CurrentPlayer", CurrentPlayer, InStateHash{}, int16_t{0});
  visit("FieldLayout", FieldLayout, InStateHash{}, int16_t{0});
  visit("Level", Level, OutOfStateHash{}, StartLevel);
  visit("SlowCeilingMap", SlowCeilingMap, OutOfStateHash{}, int32_t{0});
  visit("StageBackground", StageBackground, OutOfStateHash{}, int16_t{0});
  visit("StageBackground2", StageBackground2, OutOfStateHash{}, int16_t{0});
  visit("StageMusic", StageMusic, OutOfStateHash{}, int16_t{0});
  visit("RulesScratch", RulesScratch, OutOfStateHash{}, RulesScratchRecord{});
  visit("CpuState", CpuState, OutOfStateHash{}, CpuStateRecord{});
  visit("MapImage", MapImage, OutOfStateHash{}, MapImageRecord{});
  visit("StageMapInPlay", StageMapInPlay, OutOfStateHash{}, StageMapInPlayRecord{});
  visit("BodyY", BodyY, OutOfStateHash{}, int16_t{0});
}

// The random state is one word; a second one would need its own list.
static_assert(sizeof(RandomStateRecord) == sizeof(RandomStateRecord{}.Seed));
