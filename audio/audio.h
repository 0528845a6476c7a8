// Sound effects and disc music.
//
// sound_effects.cpp: the effect table, loading and playing effects, the sound set-up.
// music.cpp: the music tracks, their notices and the message pump while one opens.
// sound_log.cpp: the log of sound requests the harness writes.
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
// While one lives, effect requests are dropped unheard and unlogged: the
// computer plays a board for a check, and only the screen on show is heard.
class UnheardEffects {
 public:
  UnheardEffects();
  ~UnheardEffects();
  UnheardEffects(const UnheardEffects&) = delete;
  UnheardEffects& operator=(const UnheardEffects&) = delete;
};

void PlayMusic(int16_t musicNumber, int16_t loop);
void StopMusic();
bool IsMusicPlaying();
// The music-finished notice from the window procedure.
void OnMusicNotify(int32_t code, int32_t device);
// Harness: one line per effect or music request ("<frame> effect <n>").
// False when the file cannot be created; SoundLogWritten is false once a
// line could not be written.
bool SetSoundLogFile(const char* path);
bool SoundLogWritten();

// Opens the track and plays it; 1 when it started. The pause resumes the
// music with it (StartMusic(MusicState.lastMusic, MusicState.lastLoop)).
int32_t StartMusic(int16_t musicNumber, int16_t loop);
// The message pump StartMusic runs while a track opens; the shell installs
// the frame service's at start-up. nullptr: none.
void SetMusicMessagePump(int32_t (*pump)());

struct MusicStateRecord {
  int32_t deviceId = 0;      // the open track player; 0 = none
  int32_t musicStarted = 0;  // set by every StartMusic, cleared by StopMusic
  int16_t lastMusic = 0;
  int32_t lastLoop = 0;  // 1 = replay at the end when the options ask for it
};
extern MusicStateRecord MusicState;

constexpr int MusicNumberCount = 21;
extern const int16_t MusicTrackTable[MusicNumberCount];

// Puts the effect table, lastEffect and MusicState back to their start-up
// state (tests).
void ResetAudioState();
