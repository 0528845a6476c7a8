// The playfield model: the grid and its cells, bubble kinds, the random
// sources both networked copies share, and the sounds the rules ask for.
//
// random_sources.cpp: the random sources.
// kind_tables.cpp: the constant tables.
// grid_geometry.cpp: cells and pixels, the field bounds.
// sprite_table.cpp: placing and removing bubbles and sprites.
// rules_sound.cpp: the sounds the rules ask for.
#pragma once
#include <cstdint>
#include <vector>

#include "state/player_state.h"

constexpr int RandomTableSize = 256;

// Bubble kinds with a rule of their own.
constexpr int16_t KindStar = 9;
constexpr int16_t KindFire = 10;
constexpr int16_t KindBlock = 11;
constexpr int16_t KindHeavy = 12;
constexpr int16_t KindRandom = 13;
constexpr int16_t KindEffect = 14;
constexpr int16_t LastKind = 21;

// Scratch of the rule operations, valid only during one operation.
struct RulesScratchRecord {
  int16_t ColMin = 0, ColMax = 0, RowMin = 0, RowMax = 0;
  int32_t Visited[GridColumns][GridRows] = {};
  int16_t MatchKind = 0;
  int16_t MatchList[SpriteCount] = {};
  int16_t MatchCount = 0;
};
extern RulesScratchRecord RulesScratch;

// --- random sources ---------------------------------------------------------
struct RandomStateRecord {
  uint32_t Seed = 1;  // the runtime generator's state
};
extern RandomStateRecord RandomState;
// Filled from the runtime generator; decides every draw two networked copies share.
extern int16_t RandomTable[RandomTableSize];

int16_t RuntimeRand();  // the runtime's rand(): 0..32767
int16_t RandomRange(uint16_t low, uint16_t high);
void FillRandomTable();
int16_t TableRandomUp(int16_t low, int16_t high);
int16_t TableRandomDown(int16_t low, int16_t high);
int16_t RandomAllowedColour();

// --- constant tables (kind_tables.cpp) -------------------------------------
extern const int16_t KindPicture1P[LastKind + 1];
extern const int16_t KindPicture2P[LastKind + 1];
extern const int32_t DropScore[21];
extern const int16_t Sine[33];
extern const int16_t NeighbourDx[6];
extern const int16_t NeighbourDy[6];

// --- playfield model --------------------------------------------------------
void CellToPixel(int16_t& column, int16_t& row);
void PixelToCell(int16_t& x, int16_t& y);
// Row shift (0/1, or -1 for a negative row in the one-player layouts) of CurrentPlayer.
int16_t RowParity(int16_t row);
void SetFieldBounds();
void ClearVisited();
int16_t PlaceBubble(int16_t kind, int16_t column, int16_t row, int16_t behaviour, int16_t picture, int16_t fromTop);
int16_t SpawnSprite(int16_t kind, int16_t x, int16_t y, int16_t behaviour, int16_t picture, int16_t fromTop);
void ResetSpriteMotion(int16_t slot);
void RemoveFromArea(int16_t slot);
void ResetPlayfield();
void ClearGrids();
void SpawnText16Sprites(int16_t x, int16_t y, const char* text);
void SpawnRisingText(int16_t x, int16_t y, const char* text);

// --- sounds the rules ask for -------------------------------------------------
// Every effect request of the rules goes through here; a test can read them.
void RulesPlayEffect(int16_t n);
void RulesPlayEffectLooping(int16_t n);
struct RulesSoundRequest {
  int16_t effect = 0;
  bool looping = false;
};
std::vector<RulesSoundRequest>& RulesSoundLog();
void SetRulesSoundLogging(bool on);

// a % n taken into 0..n-1, for indices from counters that may be negative.
inline int32_t WrapIndex(int32_t a, int32_t n) {
  const int32_t r = a % n;
  return r < 0 ? r + n : r;
}
