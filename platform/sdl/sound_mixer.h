// The one SDL_mixer device shared by the effect voices and the music player.
#pragma once

namespace plat {

// Opens the audio subsystem and the mixer unless they are open already;
// error names the reason on failure.
bool OpenMixerDevice(const char*& error);
void CloseMixerDevice();

}  // namespace plat
