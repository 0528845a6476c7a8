#include "audio/audio.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "modes/modes.h"
#include "network/network.h"
#include "picture_names.h"
#include "shell/resident_set.h"
#include "shell/startup.h"
#include "state/game_config.h"
#include "state/shell_state.h"

void InitGame() {
  ShellStateRecord& s = ShellState;
  s.StartKeyActive = 0;
  s.PauseAllowed = 0;
  s.JoyPauseRequest = 1;
  ClearJoyPauseMemory();
  s.Paused = 0;
  s.NetworkGameActive = 0;
  s.GuideAlwaysP1 = 0;
  s.GuideAlwaysP2 = 0;
  // The fill count survives on purpose: see the typed codes.
  for (char& c : s.TypedCode.characters) c = 0;
  ResetNetworkKeyBuffers();
  StopMusic();

  DisplayState.ScreenRect = {0, 0, 320, 240};
  DisplayState.DisplayRect = GameConfig.fullResolution == 1 ? plat::Rect{0, 0, 640, 480} : plat::Rect{0, 0, 320, 240};
  ClearSoundEffectTable();

  SetScreenName("loading");
  LoadPicture(Pictures::LoadingScreen);
  DrawPicture(Pictures::LoadingScreen, 0, 0);
  PresentFrame();
  ClearScreenGray();
  for (const int16_t effect : ResidentEffects) LoadSoundEffect(effect);
  for (const PictureRange& range : ResidentPictureRanges) {
    if (range.first == range.last) {
      LoadPicture(range.first);
    } else {
      LoadPictureRange(range.first, range.last);
    }
  }
  LoadCharacter(0);
  ClearScreenGray();
  PresentFrame();
}
