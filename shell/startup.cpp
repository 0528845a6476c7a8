#include "shell/startup.h"
#include "shell/init_game.h"
#include "shell/main_loop.h"

#include "audio/audio.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/events.h"
#include "shell/config_store.h"
#include "shell/data_files.h"
#include "shell/settings_repair.h"
#include "shell/shell_hooks.h"
#include "shell/window_mode.h"
#include "state/shell_state.h"

namespace {

constexpr const char* Caption = "Orbtide";

// The picture archive is the one part of the pack without which nothing can
// be shown, so its absence is reported by name rather than as a blank window.
bool ArchiveFilesReadable() {
  for (const char* name : {"entry.dat", "Pict.dat"}) {
    if (!DataFileReadable(ShellState.DataRoot + "/" + name)) {
      plat::MessageBox(UnreadablePackMessage(name), Caption);
      return false;
    }
  }
  return true;
}

}  // namespace

int CreateMainWindow() {
  plat::SuppressImeWindow();
  if (!ArchiveFilesReadable()) return 0;
  if (!OpenPictureArchive()) {
    plat::MessageBox("entry.dat or Pict.dat in " + ShellState.DataRoot + " is damaged.", Caption);
    return 0;
  }
  // A damaged pack would otherwise run on with black or half-drawn screens.
  if (const int32_t picture = FirstDamagedPicture(); picture >= 0) {
    plat::MessageBox("The pictures in " + ShellState.DataRoot + " are damaged: entry.dat or Pict.dat holds no " +
                         "readable picture " + std::to_string(picture) + ".",
                     Caption);
    ClosePictureArchive();
    return 0;
  }
  return 1;
}

bool IsLobbyCommandLine(const std::string& commandLine) { return commandLine == "lobby"; }

int WinMain(const std::string& commandLine) {
  InstallShellHooks();
  RemoveLeftoverTemporaries();
  // The display set-up needs fullResolution, so the options come first.
  LoadConfig();
  ShellState.LobbyLaunch = IsLobbyCommandLine(commandLine) ? 1 : 0;
  if (!CreateMainWindow()) return 0;
  if (!InitSound()) {
    plat::MessageBox("DirectX 5 init fail.", Caption);
    return 0;
  }
  if (!InitDisplay()) {
    plat::MessageBox("DirectX init fail.", Caption);
    return 0;
  }
  RestoreWindowMode();
  if (!InitInput()) {
    plat::MessageBox("DirectX Init fail.", Caption);
    return 0;
  }
  LoadConfig();
  RepairUnreadSettings();
  plat::ShowCursor(false);
  InitGame();
  MainLoop();
}
