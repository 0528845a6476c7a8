#include "shell/game_start.h"

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "shell/game_recording.h"
#include "shell/selection.h"
#include "state/game_config.h"
#include "state/shell_state.h"

const GameStartRoute GameStartRoutes[6] = {
    {1, 1, 0, false, PuzzleMode}, {1, 2, 1, true, VsCpuMode}, {1, 3, 2, true, VsTwoPlayerMode},
    {2, 1, 0, true, PuzzleMode},  {2, 2, 1, true, VsCpuMode}, {2, 3, 2, true, VsTwoPlayerMode},
};

const GameStartRoute& FindGameStartRoute(int16_t ruleSet, int16_t choice) {
  const int16_t set = ruleSet == 1 ? 1 : 2;
  const int16_t pick = choice >= 1 && choice <= 3 ? choice : 2;
  for (const GameStartRoute& route : GameStartRoutes) {
    if (route.ruleSet == set && route.choice == pick) return route;
  }
  return GameStartRoutes[4];
}

void StartGame() {
  BeginGameRecording();
  ShellStateRecord& s = ShellState;
  s.Credits = static_cast<int16_t>(s.Credits - 1);
  s.RuleSet = GameConfig.ruleSet;
  PlaySoundEffect(Effect::GameStarts);
  const int16_t choice = GameSelectScreen();
  const GameStartRoute& route = FindGameStartRoute(s.RuleSet, choice);
  if (route.takesCourse) s.CourseChoice = CourseSelectScreen(route.choice);
  ReleaseScene();
  FreePictureRange(30, 78);
  s.GameMode = route.gameMode;
  NoteGameModeChosen();
  route.modeLoop();
  s.StartKeyActive = 0;
  s.PauseAllowed = 0;
  EndGameRecording();
}
