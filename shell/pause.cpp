// The pause: "PAUSE" on the frozen screen, the menu bar over it, and a loop
// that serves the window until something clears Paused.
#include "shell/pause.h"

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "network/network.h"
#include "platform/display.h"
#include "platform/ui/ui_menu_bar.h"
#include "platform/ui/ui_modal.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/game_recording.h"
#include "shell/menu_checks.h"
#include "shell/window_proc.h"
#include "state/game_config.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

plat::Surface PausePicture;

namespace {
// Around "PAUSE" at (120, 104), five 16-pixel glyphs, with a margin.
constexpr plat::Rect PausePlate{112, 98, 208, 126};
// The menu's and the boxes' waits read the game's clock too.
void KeepClockRunning() { FrameTicks(); }
// The pause was started by a controller's pause button.
bool PausedByPad = false;
}  // namespace

void PauseGame() {
  // Paused already set: the network peer started this pause, so no release
  // of a key here belongs to it, and the first one ends it.
  const bool startedByPeer = ShellState.Paused != 0;
  const bool musicWasStarted = MusicState.musicStarted != 0;
  StopMusic();
  // On a plate of its own: the screen under it may be of the text's colour
  // (the title's logo is).
  DrawTextPlate(PausePlate);
  DrawText16(120, 104, "PAUSE");
  PresentFrame();
  WaitTicks(20);

  plat::GetPresentedDisplay(PausePicture);
  SuspendPresentFlip();
  plat::ui::SetBackdrop(&PausePicture);
  plat::ui::SetModalIdle(KeepClockRunning);
  ShellState.Paused = 1;

  plat::ui::AttachMenu(LoadMenuResource(PauseMenuResource), CmdUnPause);
  UpdateAllMenuChecks();
  UpdateMenuItems();
  plat::ui::DrawMenuBar();
  plat::ShowCursor(true);
  // The release of the key that started the pause must not end it at once,
  // unless that release came before the pause did (a quick tap), or no key
  // here started it (the peer did, or a controller's pause button, which has
  // no release to wait for).
  PausedByPad = TakePadPause();
  ShellState.IgnorePauseKeyUp = startedByPeer || PausedByPad || PauseKeyTapOver() ? 0 : 1;
  ShellState.JoyPauseRequest = 0;

  // The menu and the boxes read the machine themselves: a recorded game
  // keeps what they changed, a replayed one puts that in place.
  RunUntaped(TapeBlob::PauseChanges, [] {
    // With a controller in hand there is no other way into the menu.
    if (PausedByPad) plat::ui::TrackMenuByPad();
    while (ShellState.Paused) PauseStep();
  });

  ResumePresentFlip();
  RestoreSurfaces();
  plat::ShowCursor(false);
  plat::ui::DetachMenu();
  plat::ui::SetBackdrop(nullptr);
  plat::ui::SetModalIdle(nullptr);
  plat::PresentDisplaySurface(PausePicture);
  // The piece starts again from its beginning, under the Music switch as it is now.
  if (musicWasStarted) StartMusic(MusicState.lastMusic, static_cast<int16_t>(MusicState.lastLoop));
  PausePicture = plat::Surface();
  // The button that resumed does not also fire.
  IgnorePadButtonsUntilReleased();
  if (ShellState.NetworkGameActive) SendNetworkPauseEnded();
  // Only "Game Start", "Map Editor..." and "Return to Demonstration" may
  // leave a command behind; a click on the frozen screen is no fire.
  const int16_t event = ShellState.MenuEvent;
  if (event != MenuEvent::GameStart && event != MenuEvent::MapEditor && event != MenuEvent::ReturnToDemo) {
    ShellState.MenuEvent = MenuEvent::None;
  }
}

void ShowMenuBox(void (*show)()) {
  const int32_t wasPaused = ShellState.Paused;
  ShellState.Paused = 1;
  plat::ui::SetModalIdle(KeepClockRunning);
  RunUntaped(TapeBlob::BoxChanges, show);
  if (wasPaused != 0) return;
  ShellState.Paused = 0;
  plat::ui::SetModalIdle(nullptr);
}

void PauseStep() {
  // The peer's "exitpse" ends a pause it started.
  ServiceNetworkInPause();
  plat::Message message;
  if (plat::PollMessage(message)) WindowProc(message);
  if (ShellState.Paused) plat::ui::LookAtPadsForMenu();
  if (Registry.joy1Enabled || Registry.joy2Enabled) {
    ReadJoysticks();
    if (ShellState.JoyPauseRequest) {
      ShellState.Paused = 0;
      ShellState.MenuEvent = MenuEvent::None;
    }
  }
  WaitTicks(5);
  if (ShellState.NetworkGameActive) SendNetworkPauseStep();
}
