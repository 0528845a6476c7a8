// Any bytes as an option file: the record the game then runs with must keep
// every field it indexes or counts with inside its range.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/frame_service.h"
#include "shell/config_store.h"
#include "shell/option_file.h"
#include "state/game_config.h"

namespace {
// Aborting makes the fuzzer report the input as a crash, and unlike assert it still works when
// NDEBUG is defined.
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameConfigRecord record{};
  if (!ParseOptionBytes(data, size, record)) {
    // Only a wrong length may be refused: input of exactly OptionFileSize bytes must parse,
    // whatever it holds.
    Require(size != static_cast<size_t>(OptionFileSize));
    return 0;
  }
  Require(record.ruleSet == 1 || record.ruleSet == 2);
  Require(record.level >= 1 && record.level <= 3);
  Require(record.creditsOption >= 1 && record.creditsOption <= 4);
  Require(record.matchPoint >= 1 && record.matchPoint <= 3);
  Require(record.handicap1P >= 1 && record.handicap1P <= 5);
  Require(record.handicap2P >= 1 && record.handicap2P <= 5);
  for (const RankingTable* table : {&record.puzzleRanking, &record.vsCpuRanking}) {
    // A length below the array's size means the terminating zero lies inside the name.
    for (const RankingEntry& row : table->rows) Require(std::strlen(row.name) < sizeof row.name);
  }
  const int16_t credits = CreditsForOption(record.creditsOption);
  Require(credits >= 1 && credits <= 9);
  // ApplyKeySets takes no record, so the parsed one goes into the global first.
  GameConfig = record;
  ApplyKeySets();
  for (const KeyBinding& keys : GameConfig.keyBinding) {
    // The answer is dropped; the lookup itself is the test, for any key code the file left.
    for (const int32_t code : {keys.fireKey, keys.leftKey, keys.rightKey, keys.upKey, keys.downKey}) IsKeyDown(code);
  }
  return 0;
}
