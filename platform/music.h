// The track player: one audio file (Ogg Vorbis, FLAC or WAVE) at a time, on
// the SDL_mixer device when the sound output is audible, else on a timed
// silent player that lasts the track's length on the clock. Every open gives
// a fresh device number; the end of a play reaches the game as the message
// MusicFinished(code, device) once ServiceMusic has run on the main thread.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int32_t MusicNotifySuccessful = 1;

// Opens the file. lengthMs is the track's length as the caller measured it
// (the timed player plays that long). Returns the device number (> 0), or 0
// with the reason in error.
int32_t OpenMusicFile(const std::string& path, uint32_t lengthMs, std::string& error);
// Plays the opened track once from its start.
bool PlayMusicDevice(int32_t device, std::string& error);
// Stops and closes; no notice follows.
void CloseMusicDevice(int32_t device);
bool MusicDevicePlaying(int32_t device);
// How loud the music plays, in percent of full (clamped to 0..100); it
// applies from the next play on.
void SetMusicVolume(int32_t percent);
int32_t MusicVolume();
// Posts the notice of a play that has ended. The event gathering calls it;
// calling it more often does no harm.
void ServiceMusic();

}  // namespace plat
