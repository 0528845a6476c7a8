#include "shell/game_start.h"

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "shell/selection.h"
#include "state/game_config.h"
#include "state/game_mode_codes.h"
#include "state/shell_state.h"

const GameStartRoute GameStartRoutes[6] = {
    {1, 1, GameMode::Puzzle, false, PuzzleMode},        {1, 2, GameMode::VsCpu, true, VsCpuMode},
    {1, 3, GameMode::TwoPeople, true, VsTwoPlayerMode}, {2, 1, GameMode::Puzzle, true, PuzzleMode},
    {2, 2, GameMode::VsCpu, true, VsCpuMode},           {2, 3, GameMode::TwoPeople, true, VsTwoPlayerMode},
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
  route.modeLoop();
  s.StartKeyActive = 0;
  s.PauseAllowed = 0;
}
