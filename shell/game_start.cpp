/*
 * Carries one game from its credit to its finished recording: the recording opens first, the
 * selection screens settle mode and course, and the mode loop runs until it returns.
 */
#include "shell/game_start.h"

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "shell/game_modes.h"
#include "shell/game_recording.h"
#include "shell/selection.h"
#include "state/game_config.h"
#include "state/shell_state.h"

void StartGame() {
  BeginGameRecording();
  ShellStateRecord& s = ShellState;
  s.Credits = static_cast<int16_t>(s.Credits - 1);
  s.RuleSet = GameConfig.ruleSet;
  PlaySoundEffect(Effect::GameStarts);
  const int16_t choice = GameSelectScreen();
  const GameModeEntry& mode = GameModeOfChoice(choice);
  // With no course screen, CourseChoice keeps the value it had.
  if (mode.course[RuleSetIndex(s.RuleSet)].hasCourse) s.CourseChoice = CourseSelectScreen(choice);
  ReleaseScene();
  FreePictureRange(30, 78);
  s.GameMode = mode.gameMode;
  // Must precede the loop: until then the recording's header leaves out mode and scores.
  NoteGameModeChosen();
  mode.modeLoop();
  s.StartKeyActive = 0;
  s.PauseAllowed = 0;
  EndGameRecording();
}
