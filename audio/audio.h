// Sound effects and disc music.
#pragma once
#include <cstdint>

bool InitSound();
void ShutdownSound();
void ClearSoundEffectTable();
void LoadSoundEffect(int16_t n);
void UnloadSoundEffect(int16_t n);
void PlaySoundEffect(int16_t n);
void PlaySoundEffectLooping(int16_t n);
bool IsEffectPlaying();

void PlayMusic(int16_t musicNumber, int16_t loop);
void StopMusic();
bool IsMusicPlaying();
// The music-finished notice from the window procedure.
void OnMusicNotify(int32_t code, int32_t device);
// Harness: one line per effect or music request ("<frame> effect <n>").
void SetSoundLogFile(const char* path);
