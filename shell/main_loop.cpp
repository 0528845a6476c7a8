#include "shell/main_loop.h"
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/map_editor.h"
#include "network/net_state.h"
#include "network/network.h"
#include "picture_names.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/events.h"
#include "shell/attract_cycle.h"
#include "shell/config_store.h"
#include "shell/game_recording.h"
#include "shell/game_start.h"
#include "shell/menu_checks.h"
#include "shell/replay_file.h"
#include "state/game_config.h"
#include "state/game_mode_codes.h"
#include "state/shell_state.h"

namespace {

constexpr uint32_t LogoTicks = 100;

void ShowLogo() {
  SetScreenName("logo");
  ClearScreenGray();
  LoadPicture(Pictures::MakerLogoScreen);
  DrawPicture(Pictures::MakerLogoScreen, 0, 0);
  FreePicture(Pictures::MakerLogoScreen);
  DrawCreditLine();
  PresentFrame();
  PlaySoundEffect(Effect::MakerLogo);
  // Deliberately deaf: the logo cannot be skipped. Only a close ends the
  // wait early, so that the window closes at once; the title's first look
  // then takes it.
  const uint32_t shown = FrameTicks();
  uint32_t wake = shown + 1;
  while ((IsEffectPlaying() || FrameTicks() - shown <= LogoTicks) && !plat::CloseWaiting()) SleepUntilTick(wake++);
}

// A box shown since the last title (the start-up's about the settings or the
// option file, the lobby's) was answered with Enter or Space, and a player
// presses once more to be sure: those presses, and whatever is still held,
// must not start a game on the title that follows.
void ForgetPressesForBoxes() {
  static int32_t boxesBefore = 0;
  if (plat::MessageBoxCount() == boxesBefore) return;
  boxesBefore = plat::MessageBoxCount();
  IgnoreKeysUntilReleased();
}

std::string EditorFolderAtStart;
int32_t EditorNumberAtStart = 0;

// The words of the attract cycle: at each pass, and back from the editor.
void PrepareAttractCycle() {
  ShellStateRecord& s = ShellState;
  s.StartKeyActive = 0;
  s.PauseAllowed = 0;
  s.Credits = CreditsForOption(GameConfig.creditsOption);
  s.GameMode = GameMode::Puzzle;
  s.GameStartEnabled = 1;
  s.ReturnToDemoEnabled = 0;
  s.AttractActive = 1;
  UpdateMenuItems();
}

}  // namespace

void OpenEditorAtStart(const std::string& folder, int32_t number) {
  EditorFolderAtStart = folder;
  EditorNumberAtStart = number;
}

void BeginMainLoopPass() {
  PrepareAttractCycle();
  ShowLogo();
}

bool TryLobbyStart() {
  ShellStateRecord& s = ShellState;
  if (!s.LobbyLaunch) return false;
  s.LobbyLaunch = 0;
  if (InitNetworkPlay() != 0) {
    // Each copy records the whole game, from the mode's opening on.
    OpenNetworkMode();
    BeginGameRecording(NetworkSession.isParent ? NetworkHost : NetworkGuest);
    SetOwnRecordingName(GameRecordingPath());
    PlayNetworkMatch();
    EndGameRecording();
    CloseNetworkMode();
    return true;
  }
  plat::SuppressImeWindow();
  plat::ShowCursor(true);
  plat::MessageBox("Abort Network Play Initialize", "Orbtide");
  plat::ShowCursor(false);
  plat::SuppressImeWindow();
  RestoreSurfaces();
  RestoreBackground();
  return false;
}

void MainLoop() {
  if (!EditorFolderAtStart.empty()) MapEditor(EditorFolderAtStart, EditorNumberAtStart);
  for (;;) {
    BeginMainLoopPass();
    if (TryLobbyStart()) continue;
    ForgetPressesForBoxes();
    AttractStep end = RunAttractCycle();
    // Back from the editor the cycle starts again at its title.
    while (end == AttractStep::Editor) {
      MapEditorFromMenu();
      PrepareAttractCycle();
      end = RunAttractCycle();
    }
    if (end == AttractStep::Start) StartGame();
  }
}
