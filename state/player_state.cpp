// The sides, the sprite table and the words of the stage in play.
#include "state/player_state.h"

int16_t CurrentPlayer = 0;
int16_t FieldLayout = 0;
int16_t Level = StartLevel;
int32_t SlowCeilingMap = 0;
int16_t StageBackground = 0;
int16_t StageBackground2 = 0;
int16_t StageMusic = 0;

Sprite SpriteTable[SpriteCount];
PlayerStateRecord PlayerState[2];
