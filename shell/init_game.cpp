/*
 * Brings the shell to its starting state and loads what stays in memory for the whole run.
 * InitGame first resets the flags in ShellState and sets the drawing rectangles, which the loading
 * picture needs. It then presents that picture, loads the sounds, picture ranges and character 0,
 * and ends by presenting a gray screen in its place.
 */
#include "shell/init_game.h"
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "modes/modes.h"
#include "network/network.h"
#include "picture_names.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {
// What stays loaded from start-up to exit.
struct PictureRange {
  int16_t first, last;
};

// Loaded at start-up, in this order.
const int16_t ResidentEffects[19] = {
    Effect::ShotFired,    Effect::Tick,     Effect::BurstAndDrop, Effect::GarbageLands, Effect::CeilingWarning,
    Effect::CeilingDrops, Effect::Burst,    Effect::DropReward,   Effect::Confirm,      Effect::GameStarts,
    Effect::Footstep,     Effect::SideLost, Effect::LauncherTurn, Effect::Ready,        Effect::Go,
    Effect::Defeat,       Effect::Blast,    Effect::FireInFlight, Effect::RoundWon,
};

// Both ends of a range are included, so {167, 176} is ten pictures, one for each countdown digit.
// A range whose ends are equal is loaded as a single picture.
const PictureRange ResidentPictureRanges[10] = {
    {6, 6},                                             // the 8x8 system font
    {81, 123},                                          // 16-pixel font
    {124, 166},                                         // 8-pixel font
    {167, 176},                                         // countdown digits
    {792, 831},  {263, 279},   {926, 988}, {821, 831},  // already inside 792-831: skipped by the archive
    {989, 1016}, {2404, 2428},
};
}  // namespace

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
  // Only the exact value 1 selects 640x480; any other value falls back to 320x240. ScreenRect
  // stays 320x240 in both cases.
  DisplayState.DisplayRect = GameConfig.fullResolution == 1 ? plat::Rect{0, 0, 640, 480} : plat::Rect{0, 0, 320, 240};
  // This has to come before the effects are loaded below, or it would clear the entries they fill.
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
