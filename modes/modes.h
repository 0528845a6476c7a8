// The attract steps and the mode loops the main loop calls.
//
// title_screen.cpp, intro_animation.cpp, attract_scene.cpp, character_idle.cpp: the attract steps.
// demo_puzzle.cpp, demo_vs_cpu.cpp: the demonstrations.
// mode_start.cpp: entering a game mode and locking the menus for it.
// now_loading.cpp: the loading screen and the picture ranges it loads.
// frame_wait.cpp, fire_wait.cpp: waits of the screens.
// puzzle_mode.cpp, puzzle_overlay.cpp, choose_route.cpp, route_graph.cpp, course_complete.cpp: the puzzle game.
// vs_cpu_mode.cpp, vs_map_walk.cpp, encounter_scene.cpp, characters.cpp: the VS CPU game and its characters.
// vs_two_player_mode.cpp, two_player_overlay.cpp: the two-player game.
// game_over_scene.cpp: the game-over scene.
// ranking_display.cpp, ranking_entry.cpp, ranking_rules.cpp: the rankings.
#pragma once
#include <cstdint>

void TitleScreen();
void IntroAnimation();
void DemoPuzzle();
void DemoVsCpu();
void RankingDisplay();
void AttractScene();
void PuzzleMode();
void VsCpuMode();
// Before a VS CPU stage: the walk across the world map (long courses, stages
// 1 to 11) and the meeting with the stage's opponent, which also sets
// PlayerState[1].Character to that opponent.
void VsMapWalk();
void EncounterScene();
void VsTwoPlayerMode();
// The round sequencer of the games between two people (on one machine and
// over the network): once a frame after the sprite pass, before the present.
void TwoPlayerOverlay();

// Characters: pictures and voices per character (0 is the player's).
struct CharacterEntry {
  int16_t voices[3];
  int16_t voiceCount;
  struct Range {
    int16_t first, last;
  } ranges[5];
  int16_t rangeCount;
};
extern const CharacterEntry CharacterTable[16];
void LoadCharacter(int16_t character);
void UnloadCharacter(int16_t character);
// Draws the player's character between the fields (top-left at x, y).
void CharacterIdleAnimation(int16_t x, int16_t y);

// --- operations shared by the mode loops -------------------------------------
// Once a mode has loaded its pictures: the level from the options, and the
// pause menu of a game (no "Game Start", "Return to Demonstration" offered).
void EnterGameMode();
// For a screen nobody may leave (results, endings): "Game Start",
// "Return to Demonstration" and the attract cycle all off.
void LockGameMenus();
// Clears the screen to "NOW LOADING:::" while a screen loads its pictures.
void ShowNowLoading();
// Loads or frees every range of a table of `count` {first, last} picture numbers.
void LoadPictureRanges(const int16_t (*ranges)[2], int count);
void FreePictureRanges(const int16_t (*ranges)[2], int count);
// Plays effect on side's overlay delay frames from now.
void ScheduleSound(int16_t side, int32_t delay, int16_t effect);
// The end-of-frame wait of a round: opens the input of the first openSides
// sides, services the frame until the deadline and lets a held fire of the
// first filteredSides sides through once per cooldown. Returns false when the
// player chose "Return to Demonstration" (the mode leaves at once).
bool FrameWait(uint32_t deadline, int16_t openSides = 1, int16_t filteredSides = 1);
// The step wait of the scripted sequences: services the frame until the
// deadline and tells whether fire was held at any time.
bool WaitSeeingFire(uint32_t deadline);
// The harness's autoplay: the computer opponent plays side 0 in every mode,
// and side 1 in the two-player mode.
extern int32_t AutoplayP1;
extern int32_t AutoplayP2;

// --- puzzle mode ---------------------------------------------------------------
struct PuzzleProgressRecord {
  int16_t RouteNode = 0;
  int16_t StageInGroup = 0;
  int16_t LastRouteChoice = 0;
  int16_t RouteBackgrounds[6] = {};
};
extern PuzzleProgressRecord PuzzleProgress;

struct RouteNodeRow {
  int16_t left, right, x, y;
};
constexpr int RouteNodeCount = 28;
extern const RouteNodeRow RouteGraph[RouteNodeCount];

// The map of the current node and stage under the rule set and course.
int32_t PuzzleMapNumber(int16_t node, int16_t stageInGroup, int16_t ruleSet, int16_t course);
int16_t ChooseRoute(int16_t node);
void PuzzleRoundOverlay();
void CourseCompleteScreen();
// The end of a short course's result screen: what is drawn stays for a long
// look with every menu flag off (no key shortens it); the game counts as "ALL".
void HoldCourseResult();
void GameOverScene();

// --- rankings ------------------------------------------------------------------
struct RankingTable;
// Puts score and round into the table (name blank) when the score reaches the
// fifth row; ties go above. Returns the row taken, or -1 when it does not qualify.
int InsertRankingEntry(RankingTable& table, int32_t score, int16_t round);
void RankingEntryPuzzle();
void RankingEntryVsCpu();

// Name entry: three places picked from NameAlphabet with a moving selection.
constexpr int NameAlphabetSize = 39;
extern const char NameAlphabet[NameAlphabetSize + 1];
struct NameEntryState {
  char name[4] = {' ', ' ', ' ', 0};
  int position = 0;
  int selection = 10;
  bool done() const { return position > 2; }
};
// Fire on the selected character: '<' steps back, '>' ends, others are entered.
void NameEntryFire(NameEntryState& entry);
// A typed character: a letter or digit is entered at once, Backspace ('\b')
// steps back, Enter ('\r') ends; false for anything else.
bool NameEntryType(NameEntryState& entry, char typed);
// Moves the selection by one, wrapping around the alphabet.
void NameEntryStep(NameEntryState& entry, int direction);
