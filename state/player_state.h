// The two sides' records, the shared sprite table and the words of the
// stage in play: what the rules, the drawing, the input and the network
// copies all read and write. Rule operations work on
// PlayerState[CurrentPlayer] unless they take a side.
#pragma once
#include <cstdint>

#include "state/map_format.h"
#include "state/occupied_area.h"

// --- sizes ------------------------------------------------------------------
constexpr int GridColumns = 20;
constexpr int GridRows = 20;
constexpr int SpriteCount = 512;
constexpr int RisingColumns = 7;

// --- program-wide words -----------------------------------------------------
extern int16_t CurrentPlayer;
extern int16_t FieldLayout;
// The options' level the rules start with, until a mode sets GameConfig's.
constexpr int16_t StartLevel = 2;
extern int16_t Level;
extern int32_t SlowCeilingMap;
extern int16_t StageBackground;
extern int16_t StageBackground2;
extern int16_t StageMusic;

// --- sprites ----------------------------------------------------------------
struct Sprite {
  int16_t Owner = 0;
  int16_t X = 0, Y = 0;
  int16_t Column = 0, Row = 0;
  int16_t Kind = 0;  // 0 free slot, 14 effect
  int16_t Picture = 0;
  int16_t Behaviour = 0;
  int16_t Timer = 0;
  int16_t AccelX = 0, AccelY = 0;
  int16_t VelX = 0, VelY = 0;
};
extern Sprite SpriteTable[SpriteCount];

// --- sides ------------------------------------------------------------------
struct RisingEntry {
  int16_t Row = 0;
  int16_t Kind = 0;
};

struct PlayerStateRecord {
  int32_t Score = 0;
  int32_t FrameCount = 0;
  int32_t LastShotFrame = 0;
  int32_t StartTick = 0;
  int16_t LauncherX = 0, LauncherY = 0;
  int16_t LoadedKind = 0;
  int16_t NextKind = 0;
  int16_t LastDrawnKind = 0;
  int16_t Angle = 31;
  int16_t DrawCount = 0;
  int16_t Character = 0;
  int16_t FieldState = 0;
  int16_t FieldStateTimer = 0;
  int16_t PoseFrame = 0;
  ForcedEntry ForcedKinds[ForcedEntryCount];
  int32_t KindPresent[12] = {};
  int32_t AllowedColours[8] = {};
  int32_t InputOpen = 0;
  int32_t Active = 0;
  int32_t GuideOn = 0;
  int32_t ShotX = 0, ShotY = 0;
  int32_t ShotVelX = 0, ShotVelY = 0;
  int16_t AttachColumn = 0, AttachRow = 0;
  int16_t LastFreeX = 0, LastFreeY = 0;
  // 0 none, 1 fire, 2 left, 3 right, 4 up, 5 down, 11 start; -5/-4 two steps
  // right/left; 10..72 set Angle to Command - 10 (73..79 are ignored).
  int16_t Command = 0;
  int32_t LeftBound = 0, RightBound = 0;
  int16_t CeilingDrop = 0;
  int16_t CeilingCountdown = 0;
  OccupiedAreaSet OccupiedArea;
  int32_t ClearFrame = 0, LoseFrame = 0, ContinueEnd = 0, RoundEndFrame = 0;
  int32_t TimeBonus = 0;
  int32_t DelayedSoundFrame = 0;
  int16_t DelayedSound = 0;
  int16_t Grid[GridColumns][GridRows] = {};
  int16_t GridSprite[GridColumns][GridRows] = {};
  int16_t RoundsWon = 0;
  int16_t MatchesWon = 0;
  int16_t IncomingAttack = 0;
  int16_t OutgoingAttack = 0;
  int16_t AttackHalf = 0;
  int16_t TableCursorUp = 0;
  int16_t TableCursorDown = 255;
  int16_t FireCooldown = 0;
  int32_t GuideBlink = 0;
  RisingEntry RisingGarbage[RisingColumns];
};

extern PlayerStateRecord PlayerState[2];
