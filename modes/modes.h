// The attract steps and the mode loops the main loop calls.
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
void VsTwoPlayerMode();

// Characters: pictures and voices per character (0 is the player's).
struct CharacterEntry {
  int16_t voices[3];
  int16_t voiceCount;
  struct Range { int16_t first, last; } ranges[5];
  int16_t rangeCount;
};
extern const CharacterEntry CharacterTable[16];
void LoadCharacter(int16_t character);
void UnloadCharacter(int16_t character);
// Draws the player's character between the fields (top-left at x, y).
void CharacterIdleAnimation(int16_t x, int16_t y);

// Round words of the mode loops (the map loaders read RoundNumber and the
// match point in effect).
extern int16_t RoundResult;
extern int32_t RoundOver;
extern int16_t RoundNumber;
extern int16_t MatchPointTarget;
