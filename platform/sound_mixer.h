// The one SDL_mixer device shared by the effect voices and the music player.
#pragma once

namespace plat {

// Opens the audio subsystem and the mixer at the first call; later calls
// report the first result. error names the reason on failure.
bool OpenMixerDevice(const char*& error);
bool MixerDeviceOpen();
void CloseMixerDevice();

}  // namespace plat
