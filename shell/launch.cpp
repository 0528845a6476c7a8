/*
 * Turns the arguments into settings, starts the platform and hands over to the game. Help, version
 * and bad arguments are answered before anything is started. The paths, autoplay and recording
 * choices are set before plat::Start; the sound log, harness, replay and editor requests follow
 * it. A failure in one of the start-up steps ends the run with 1.
 */
#include "shell/launch.h"

#include <cstdio>
#include <cstdlib>

#include "audio/audio.h"
#include "modes/modes.h"
#include "modes/synctest.h"
#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "shell/data_files.h"
#include "shell/game_recording.h"
#include "shell/harness.h"
#include "shell/harness_options.h"
#include "shell/main_loop.h"
#include "shell/replay_player.h"
#include "shell/startup.h"
#include "state/shell_state.h"

int RunFromCommandLine(const std::vector<std::string>& args) {
  const ParsedCommandLine parsed = ParseCommandLine(args);
  switch (parsed.action) {
    case CommandLineAction::Help:
      std::fputs(HarnessUsage().c_str(), stdout);
      return 0;
    case CommandLineAction::Version:
      std::printf("tidepop %s\n", TIDEPOP_VERSION);
      return 0;
    case CommandLineAction::Error:
      std::fprintf(stderr, "tidepop: %s\n%s", parsed.error.c_str(), HarnessUsage().c_str());
      return 2;
    case CommandLineAction::Run:
      break;
  }
  const HarnessOptions& options = parsed.options;
  // The override comes before UserConfigDir is asked, so that the settings path can follow it.
  if (!options.homeDir.empty()) plat::SetHomeOverride(options.homeDir);
  plat::SetSettingsFile(plat::UserConfigDir() + "/settings.ini");
  ShellState.DataRoot = ChooseDataRoot(options.dataDir);
  ShellState.OwnMapsOn = 1;
  AutoplayP1 = options.autoplay ? 1 : 0;
  AutoplayP2 = options.autoplayP2 ? 1 : 0;
  SetSynctest(options.synctest);
  // For measurement only, as TIDEPOP_SPIN_WAITS: the same run unrecorded.
  const char* unrecorded = std::getenv("TIDEPOP_UNRECORDED");
  // Only the exact value "1" counts; an unset variable, an empty one or "0" leaves recording on
  // unless synctest is chosen.
  SetRecordingOff(options.synctest || (unrecorded != nullptr && std::string(unrecorded) == "1"));
  SetRecordFile(options.recordFile);

  plat::StartOptions start;
  start.backend = options.headless ? plat::Backend::Headless : plat::Backend::Sdl;
  start.scriptFile = options.scriptFile;
  if (!plat::Start(start)) {
    std::fprintf(stderr, "tidepop: the %s backend cannot start\n", options.headless ? "headless" : "SDL");
    return 1;
  }
  if (!options.soundLogFile.empty() && !SetSoundLogFile(options.soundLogFile.c_str())) return 1;
  if (!StartHarness(options)) return 1;
  if (!options.replayFile.empty()) {
    std::string why;
    // Loaded after the platform has started, because a failure is reported in a message box.
    if (!LoadReplay(options.replayFile, why)) {
      plat::MessageBox(options.replayFile + ": " + why, "Orbtide");
      HarnessExitCode();
      return 1;
    }
    WatchLoadedReplay();
  }
  // Only stores the map's folder and number; MainLoop opens the editor on them before its first
  // pass.
  if (!options.editFolder.empty()) OpenEditorAtStart(options.editFolder, options.editNumber);
  WinMain(parsed.gameCommandLine);
  // Reached only if WinMain comes back, which a started game does not do.
  return 1;
}
