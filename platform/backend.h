// Start-up and shut-down of the platform layer. The backend is chosen once.
#pragma once
#include <string>

namespace plat {

enum class Backend { Sdl, Headless };

struct StartOptions {
  Backend backend = Backend::Sdl;
  std::string scriptFile;  // scripted input (empty: none); in a window on top of the devices
};

// Brings up the chosen backend's event source and clock. Returns false on failure.
bool Start(const StartOptions& options);
Backend CurrentBackend();
bool IsHeadless();
// False when the input can never answer a dialog: a headless run whose
// script (if any) has run out. Always true with a window.
bool InputLeft();
void Stop();

}  // namespace plat
