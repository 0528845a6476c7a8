// Placeholder until the sound layer lands: silence, and effects never play.
#include "audio/audio.h"

bool InitSound() { return true; }
void ShutdownSound() {}
void ClearSoundEffectTable() {}
void LoadSoundEffect(int16_t) {}
void UnloadSoundEffect(int16_t) {}
void PlaySoundEffect(int16_t) {}
void PlaySoundEffectLooping(int16_t) {}
bool IsEffectPlaying() { return false; }
void PlayMusic(int16_t, int16_t) {}
void StopMusic() {}
bool IsMusicPlaying() { return false; }
void OnMusicNotify(int32_t, int32_t) {}
void SetSoundLogFile(const char*) {}
