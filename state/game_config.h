// The 212-byte option record with the key bindings and both best-five
// tables, stored byte for byte as the option file, and the registry switches
// beside it.
#pragma once
#include <cstddef>
#include <cstdint>

// The keySet of a player who aims with the mouse: no keys are read for them.
constexpr int32_t PointerKeySet = 4;

struct KeyBinding {
  int32_t keySet;
  int32_t fireKey;
  int32_t leftKey;
  int32_t rightKey;
  int32_t upKey;
  int32_t downKey;
};

struct RankingEntry {
  int32_t score;  // in units of ten
  char name[4];   // three letters and a terminating zero
  int16_t round;
  int16_t reserved;
};

struct RankingTable {
  RankingEntry rows[5];
};

struct GameConfigRecord {
  int16_t ruleSet;
  int16_t level;
  int16_t creditsOption;
  int16_t matchPoint;
  int16_t handicap1P;
  int16_t handicap2P;
  int16_t reserved12;
  int16_t reserved14;
  KeyBinding keyBinding[2];
  int32_t reserved64;
  int16_t reserved68;
  uint8_t padding70[2];
  RankingTable puzzleRanking;
  RankingTable vsCpuRanking;
  int32_t musicOn;
  int32_t soundOn;
  int32_t fullResolution;
  int16_t reserved204;
  uint8_t padding206[2];
  int32_t reserved208;
};

static_assert(sizeof(RankingEntry) == 12);
static_assert(sizeof(GameConfigRecord) == 212);
static_assert(offsetof(GameConfigRecord, keyBinding) == 16);
static_assert(offsetof(GameConfigRecord, puzzleRanking) == 72);
static_assert(offsetof(GameConfigRecord, vsCpuRanking) == 132);
static_assert(offsetof(GameConfigRecord, musicOn) == 192);
static_assert(offsetof(GameConfigRecord, fullResolution) == 200);
static_assert(offsetof(GameConfigRecord, reserved208) == 208);

// A player's controller buttons by the game's button numbers (0: none): the
// fire button, the pause (start) button and a button for each turn, beside
// the stick and the D-pad, which always steer. A controller's own preset: A
// fires, Start pauses, no turn buttons.
struct PadBinding {
  int32_t fireButton = 1;
  int32_t startButton = 9;
  int32_t leftButton = 0;
  int32_t rightButton = 0;
};

struct RegistrySettings {
  int32_t cdRepeat = 0;
  int32_t joy1Enabled = 0;
  int32_t joy2Enabled = 0;
  // Loudness of the effects and of the music, in percent of full (0..100).
  int32_t soundVolume = 100;
  int32_t musicVolume = 100;
  PadBinding padBinding[2];
};

// The option record as the game starts and as a reset leaves it; the key
// codes are filled from the key presets by the shell.
extern const GameConfigRecord DefaultGameConfig;
extern GameConfigRecord GameConfig;
extern RegistrySettings Registry;

constexpr int OptionFileSize = 212;
