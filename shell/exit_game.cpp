#include "shell/exit_game.h"

#include <cstdio>
#include <cstdlib>

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "network/network.h"
#include "platform/display.h"
#include "platform/process_end.h"
#include "platform/ui/ui_menu_bar.h"
#include "shell/config_store.h"
#include "shell/game_recording.h"
#include "shell/harness.h"
#include "shell/replay_watching.h"
#include "state/shell_state.h"

void ExitGame() {
  // A recorded game closed in its middle: the recording ends here. A
  // replay's recorded close ends the replay.
  CutGameRecording();
  if (WatchingReplay()) EndReplayAtRecordedExit();
  // A close or quit still queued must not start the exit a second time
  // from inside the pumps below, and nothing may enter the menu once the
  // exit has begun (the Alt of an Alt+F4 comes up after the close).
  BeginShutdownDispatch();
  plat::ui::DetachMenu();
  StopMusic();
  PumpMessages();
  ClosePictureArchive();
  ShutdownDisplay();
  ShutdownSound();
  ShutdownInput();
  CloseNetworkSession();
  PumpMessages();
  plat::ShowCursor(true);
  SaveConfig();
  // Everything is released by now; ending here, like a process exit, keeps
  // the destructors of program-wide records from running against devices
  // that are already gone. Open records (trace, sound log) are flushed.
  plat::EndProcess(HarnessExitCode());
}
