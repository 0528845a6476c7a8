// The two sides' records and the playfield model shared by the rules: the
// grid, the sprite table, the random sources, and every rule operation the
// modes, the drawing and the network layer call. Rule operations work on
// PlayerState[CurrentPlayer] unless they take a side.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/map_format.h"
#include "rules/occupied_area.h"

// --- sizes ------------------------------------------------------------------
constexpr int GridColumns = 20;
constexpr int GridRows = 20;
constexpr int SpriteCount = 512;
constexpr int RandomTableSize = 256;
constexpr int RisingColumns = 7;

// Bubble kinds with a rule of their own.
constexpr int16_t KindStar = 9;
constexpr int16_t KindFire = 10;
constexpr int16_t KindBlock = 11;
constexpr int16_t KindHeavy = 12;
constexpr int16_t KindRandom = 13;
constexpr int16_t KindEffect = 14;
constexpr int16_t LastKind = 21;

// --- program-wide words -----------------------------------------------------
extern int16_t CurrentPlayer;
extern int16_t FieldLayout;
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
  int16_t Kind = 0;      // 0 free slot, 14 effect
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

int16_t RuntimeRand();                     // the runtime's rand(): 0..32767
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
int16_t PlaceBubble(int16_t kind, int16_t column, int16_t row, int16_t behaviour, int16_t picture,
                    int16_t fromTop);
int16_t SpawnSprite(int16_t kind, int16_t x, int16_t y, int16_t behaviour, int16_t picture,
                    int16_t fromTop);
void ResetSpriteMotion(int16_t slot);
void RemoveFromArea(int16_t slot);
void ResetPlayfield();
void ClearGrids();
void SpawnText16Sprites(int16_t x, int16_t y, const char* text);
void SpawnRisingText(int16_t x, int16_t y, const char* text);

// --- launcher and flight ----------------------------------------------------
struct ContactResult {
  bool contact = false;
  int16_t touchedKind = 0;
  int16_t touchedSlot = -1;
  int16_t starSlot = -1;
  int32_t colourFlags[9] = {};
};

struct SimulatedShot {
  int16_t x = 0, y = 0;     // contact point in pixels
  ContactResult contact;
};

void SetShotVelocity(int16_t angle, int32_t& velX, int32_t& velY);
void LauncherStep();
// Up to four sub-steps of the flight; on contact the shot is attached. The
// outcome says whether it came to rest, with the attach count (bubbles burst
// and dropped) and the contact point in pixels.
struct FlightOutcome {
  bool rested = false;
  int16_t count = 0;
  int16_t x = 0, y = 0;
};
// twoField: the two-field update is running (its pictures, no landing).
FlightOutcome ShotFlightStep(bool twoField);
ContactResult FindContact(int16_t x, int16_t y);
void SnapCell(int16_t px, int16_t py);
int16_t NextBubbleKind();
int16_t CountColours(int16_t n);
int16_t ReachableColours();
SimulatedShot ShotSimulate(int16_t angle);
// The sub-step visitor the aiming guide uses: called with the pixel position
// after each sub-step (numbered from 1) of the predicted flight.
using ShotPathVisitor = void (*)(int32_t subStep, int16_t x, int16_t y, void* context);
SimulatedShot ShotSimulatePath(int16_t angle, ShotPathVisitor visitor, void* context);

// --- attach, match, burst, drop ---------------------------------------------
// Returns -1 while a fire bubble flies on.
int16_t AttachShot(const ContactResult& contact, int16_t px, int16_t py, bool twoField);
int16_t ResolveMatch();
int16_t ClearAllOfKind(int16_t kind);
int16_t DropUnsupported();

// --- stage maps --------------------------------------------------------------
extern MapImageRecord MapImage;

// Reads folder/NNN.map into MapImage; a missing or short file gives the empty
// field of defaultLayout instead (reported once per file on standard error).
bool ReadStageMap(const char* folder, int32_t number, int16_t defaultLayout);
int32_t VsMapNumber();
int32_t VsCpuMapNumber();
void LoadPuzzleMap(int32_t number);
void LoadVsMap();
void LoadVsCpuMap();
void PlaceStageBubble1P(int16_t kind, int16_t column, int16_t row);
void PlaceStageBubble2P(int16_t kind, int16_t column, int16_t row);
void InitSide(int16_t launcherX, int16_t launcherY, int16_t leftWall, int16_t rightWall);
// The field-building steps of the loaders without the background pictures
// (the loaders call them; tests, tools and the fuzz target use them alone).
void BuildPuzzleField();
void BuildVsFields(bool markers);

// --- field update, ceiling and round state ----------------------------------
int16_t UpdateField1P();
int16_t UpdateField2P();
void UpdateRoundState();
int16_t LowestOccupiedRow();
void LowerCeiling1P();
void PushDown2P();
void GreyNextRow();
void ReleaseFieldBubbles();
void PlayCharacterVoice(int16_t event);

// --- attacks -----------------------------------------------------------------
void SendAttack(int16_t count, int16_t px, int16_t py);
void TransferAttacks(bool withHandicap);
void ReceiveGarbage();
void RiseGarbage();

// --- computer opponent -------------------------------------------------------
struct CpuStateRecord {
  int16_t Phase = 0;
  int16_t Target = 0;
  int16_t ScanAngle = 0;
  int16_t Candidates[58] = {};
  int16_t CandidateCount = 0;
  int32_t Careless = 0;
  int16_t BestY = 0;
  int16_t BestYAngle = 0;
  int16_t BestUsefulY = 0;
  int16_t BestUsefulAngle = 0;
};
extern CpuStateRecord CpuState[2];

struct CpuEvaluation {
  bool useful = false;
  int16_t y = 0;
};
int16_t CpuThink(int16_t skill, int16_t round);
CpuEvaluation CpuEvaluate(int16_t angle, int16_t kind);
void ApplyPointerAim(int16_t side);

// --- sprite behaviours and side drawing ---------------------------------------
// The state change of one behaviour step for behaviours 16 (attack in flight)
// and 17 (attack arrival); the sprite pass runs it before drawing.
void StepAttackSprite(int16_t slot);
// What one behaviour step of a sprite draws: a picture centred at (x, y).
struct SpriteFrame {
  bool drawn = false;
  int16_t picture = 0;
  int16_t x = 0, y = 0;
};
// One behaviour step of the sprite in `slot`, of the one-player pass
// (twoField false) or the two-field pass. A behaviour the pass has no program
// for leaves the sprite as it is and draws nothing.
SpriteFrame StepSprite(int16_t slot, bool twoField);
// The sprite passes of the one-player layouts (with the lowered ceiling) and
// of the two fields: every live sprite steps and is drawn, slot 0 first.
void AnimateSprites1P();
void AnimateSprites2P();
// Headless sprite pass: runs the rule-relevant state changes of every live
// sprite (attack arrivals count, finished effects free their slots) and
// draws no random numbers, so the colour sequences of runs that draw
// nothing do not depend on animation.
void StepSpritesHeadless();
// Draws PlayerState[CurrentPlayer]'s launcher, character, guide, bubbles,
// score and garbage; counts the field state's timer down.
void DrawPlayerSide();

// --- character poses ----------------------------------------------------------
// One picture of a character's figure, centred at (x, y); a standing piece
// has its feet on y instead (its centre is half its height above).
struct PosePiece {
  int16_t picture = 0;
  int16_t x = 0, y = 0;
  bool standing = false;
};
struct PoseFigure {
  static constexpr int16_t Capacity = 8;
  PosePiece pieces[Capacity];
  int16_t count = 0;
  void Add(int16_t picture, int16_t x, int16_t y, bool standing);
};
// The figure of PlayerState[CurrentPlayer]'s character for this frame, in
// drawing order: the pose picture beside the launcher, the pieces of the
// composite figures (characters 14 and 15) and character 11's extras. It runs
// the pose rules' own steps (PoseFrame, the lost field greying, the pose's
// random draws and sound).
PoseFigure CharacterPose();
// Last height of character 14's body in its moving states, kept for the
// states that hold it still.
extern int16_t BodyY;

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

// --- whole-state helpers ------------------------------------------------------
// Puts every rules record back to its start-up state (tests).
void ResetRulesState();
// Hash of the whole game state (both sides, sprite table, random state) for
// the harness trace, and the playfield as text for the harness state file.
uint64_t HashGameState();
std::string DescribeSidesForState();
