/*
 * Plays one map as a single round of the puzzle game or of the game against the computer,
 * depending on its folder, and then puts the caller's mode words back. Both round functions keep
 * one order: set the mode words, load pictures, enter the game mode, hand over the map, clear the
 * round-over words, play, then release the scene and the pictures. They overwrite ShellState and
 * RoundNumber freely, because TryMapInRound copies both beforehand.
 */
#include "modes/map_trial.h"

#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "modes/vs_cpu.h"
#include "resources/map_source.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/game_mode_codes.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int32_t FirstShortCourseMap = 13, LastShortCourseMap = 15, LongCourseStages = 12;
constexpr int32_t HardCourseMaps = 100;

// PlayVsCpuRound is given a loader without parameters, so the map waits here, and has to be filled
// in before the round starts.
MapImageRecord TrialImage;
void LoadTrialImage() { LoadVsCpuMapImage(TrialImage); }

// The stage of the game against the computer that plays COM map `number`:
// its course, rule set and round (VsCpuMapNumber the other way round).
void PlaceOnComStage(int32_t number) {
  ShellStateRecord& s = ShellState;
  s.RuleSet = GameConfig.ruleSet;
  s.CourseChoice = 2;
  // A number outside the three ranges below, such as 0 or 50, keeps these defaults: round 1 of
  // course 2.
  RoundNumber = 1;
  if (number >= FirstShortCourseMap && number <= LastShortCourseMap) {
    s.CourseChoice = 1;
    // Map 14 gives 14 - 13 + 1, round 2.
    RoundNumber = static_cast<int16_t>(number - FirstShortCourseMap + 1);
  } else if (number > HardCourseMaps && number <= HardCourseMaps + LongCourseStages) {
    // Maps 101 to 112 force rule set 2 whatever the options say; map 105 becomes round 5.
    s.RuleSet = 2;
    s.CourseChoice = 3;
    RoundNumber = static_cast<int16_t>(number - HardCourseMaps);
  } else if (number >= 1 && number <= LongCourseStages) {
    RoundNumber = static_cast<int16_t>(number);
  }
}

bool TryPuzzleRound(const MapImageRecord& image, int32_t number) {
  ShellStateRecord& s = ShellState;
  s.GameMode = GameMode::Puzzle;
  s.RuleSet = GameConfig.ruleSet;
  s.CourseChoice = 2;
  RoundNumber = 1;
  // PuzzleRoundOverlay picks its player by CurrentPlayer, while the round's frame works on side 0,
  // so the two must agree.
  CurrentPlayer = 0;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  SlowCeilingMap = number == 502 || number == 530 ? 1 : 0;
  LoadPuzzlePictures();
  EnterGameMode();
  SetScreenName("puzzle");
  LoadPuzzleMapImage(image);
  // The first round of a game shows the guide.
  PlayerState[0].GuideOn = 1;
  // PlayPuzzleRoundFrames loops while this is 0; a value left from an earlier round would end the
  // trial before its first frame.
  RoundOver = 0;
  RoundResult = RoundEnd::PlayOn;
  PlayMusic(StageMusic, 1);
  const bool played = PlayPuzzleRoundFrames();
  StopMusic();
  ReleaseScene();
  FreePuzzlePictures();
  return played;
}

bool TryVsCpuRound(const MapImageRecord& image, const std::string& folder, int32_t number) {
  ShellState.GameMode = GameMode::VsCpu;
  if (folder == "COM") {
    PlaceOnComStage(number);
  } else {
    ShellState.RuleSet = GameConfig.ruleSet;
    ShellState.CourseChoice = 2;
    RoundNumber = 1;
  }
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  // Asked for only once the rule set, course and round are set, and kept so that the unload names
  // the character that was loaded.
  const int16_t opponent = VsStageOpponent();
  PlayerState[1].Character = opponent;
  LoadVsModePictures();
  EnterGameMode();
  LoadCharacter(opponent);
  TrialImage = image;
  RoundOver = 0;
  RoundResult = RoundEnd::PlayOn;
  const bool played = PlayVsCpuRound(LoadTrialImage);
  StopMusic();
  ReleaseScene();
  UnloadCharacter(opponent);
  FreeVsModePictures();
  return played;
}
}  // namespace

bool TryMapInRound(const MapImageRecord& image, const std::string& folder, int32_t number) {
  ShellStateRecord& s = ShellState;
  const ShellStateRecord before = s;
  // RoundNumber lies outside ShellStateRecord, so the copy above does not cover it.
  const int16_t roundNumber = RoundNumber;
  s.AttractActive = 0;
  s.EscapeIsKey = 0;
  s.StartKeyActive = 0;
  // No continue: the round's end is the end of the trial.
  s.Credits = 0;
  const bool played = TwoFieldFolder(folder) ? TryVsCpuRound(image, folder, number) : TryPuzzleRound(image, number);
  const int16_t menuEvent = s.MenuEvent;
  // The words the editor runs with; the pause's and the input's stay as the
  // round left them.
  s.GameMode = before.GameMode;
  s.RuleSet = before.RuleSet;
  s.CourseChoice = before.CourseChoice;
  s.Credits = before.Credits;
  s.AttractActive = before.AttractActive;
  s.EscapeIsKey = before.EscapeIsKey;
  s.PauseAllowed = before.PauseAllowed;
  s.StartKeyActive = before.StartKeyActive;
  s.GameStartEnabled = before.GameStartEnabled;
  s.ReturnToDemoEnabled = before.ReturnToDemoEnabled;
  s.MenuEvent = menuEvent;
  RoundNumber = roundNumber;
  return played;
}
