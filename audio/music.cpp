// Music numbers played as the files that stand for the disc's tracks. Each
// play opens the track player afresh and each stop closes it, so a notice
// from a player closed since is told apart by its device number.
#include "platform/music.h"

#include <bitset>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/audio_lock.h"
#include "audio/sound_effects.h"
#include "audio/sound_log.h"
#include "audio/track_files.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "state/game_config.h"
#include "state/shell_state.h"

MusicStateRecord MusicState;

// Music number -> disc track. 13, 14 and 15 repeat the tracks of 10, 11 and 12.
const int16_t MusicTrackTable[MusicNumberCount] = {
    2, 3, 4, 5, 11, 9, 10, 6, 7, 12, 13, 14, 15, 13, 14, 15, 16, 17, 18, 8, 21,
};

namespace {
int32_t (*MessagePump)() = nullptr;

// Opening a track takes a while; the window keeps answering meanwhile.
void PumpWhileStarting() {
  if (MessagePump) MessagePump();
}
}  // namespace

void SetMusicMessagePump(int32_t (*pump)()) { MessagePump = pump; }

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// A track is never started again from inside its own start: the start pumps
// messages, and the end notice of a track of a few milliseconds may be among
// them, with a repeat behind it. Notices that arrive while a track starts are
// kept and go back to the message queue once the start is over, to be
// handled at the next look like any other message.
struct StartingTrack {
  StartingTrack() { starting = true; }
  ~StartingTrack() {
    starting = false;
    for (const plat::Message& notice : kept) plat::PostMessage(notice);
    kept.clear();
  }
  static inline bool starting = false;
  static inline std::vector<plat::Message> kept;
};

constexpr int TrackCount = 100;
// A track that cannot play is reported once per run, not at every play.
std::bitset<TrackCount> reportedTracks;
int16_t openTrack = 0;

bool ValidMusicNumber(int16_t m) { return m >= 0 && m < MusicNumberCount; }

void ReportTrackError(int16_t track, const char* caption, const std::string& text) {
  if (track < 0 || track >= TrackCount || reportedTracks.test(static_cast<size_t>(track))) return;
  reportedTracks.set(static_cast<size_t>(track));
  plat::MessageBox(text, caption);
}

void CloseDevice() {
  plat::CloseMusicDevice(MusicState.deviceId);
  MusicState.deviceId = 0;
  openTrack = 0;
}

// Steps 4 to 8 of a start: open the track's file and play it.
int32_t OpenAndPlay(int16_t track) {
  Guard guard(AudioLock());
  if (MusicState.deviceId != 0) CloseDevice();
  std::string path;
  // A player's own piece in the user data folder plays instead of the
  // shipped one: an installed pack is not theirs to change.
  const std::string playersRoot = plat::UserDataDir();
  if (!FindTrackFile(playersRoot, track, path) && !FindTrackFile(ShellState.DataRoot, track, path)) {
    ReportTrackError(track, "CD Open Error",
                     "The music file " + TrackFileName(track) + " was not found in " + playersRoot + " or " +
                         ShellState.DataRoot + " (a .flac or .wav file of the same name also plays).");
    return 0;
  }
  std::string error;
  const uint32_t lengthMs = plat::SoundOutputAudible() ? 0 : MeasureTrackMs(path);
  const int32_t device = plat::OpenMusicFile(path, lengthMs, error);
  if (device == 0) {
    ReportTrackError(track, "CD Open Error", "The music file " + path + " cannot be played: " + error);
    return 0;
  }
  MusicState.deviceId = device;
  openTrack = track;
  if (!plat::PlayMusicDevice(device, error)) {
    ReportTrackError(track, "CD Play Error", "The music file " + path + " cannot be played: " + error);
    CloseDevice();
    return 0;
  }
  return 1;
}

}  // namespace

void StopMusic() {
  Guard guard(AudioLock());
  MusicState.musicStarted = 0;
  if (GameConfig.musicOn) CloseDevice();
}

int32_t StartMusic(int16_t musicNumber, int16_t loop) {
  const StartingTrack start;
  {
    Guard guard(AudioLock());
    LogSoundRequest("music", musicNumber);
    MusicState.musicStarted = 1;
    MusicState.lastLoop = loop;
    MusicState.lastMusic = musicNumber;
    if (!GameConfig.musicOn) return 0;
    // A number past the table (a damaged map) plays nothing.
    if (!ValidMusicNumber(musicNumber)) return 0;
  }
  PumpWhileStarting();
  PumpWhileStarting();
  if (!OpenAndPlay(MusicTrackTable[musicNumber])) return 0;
  PumpWhileStarting();
  return 1;
}

void PlayMusic(int16_t musicNumber, int16_t loop) {
  StopMusic();
  StartMusic(musicNumber, loop);
}

void OnMusicNotify(int32_t code, int32_t device) {
  if (StartingTrack::starting) {
    StartingTrack::kept.push_back({plat::MessageType::MusicFinished, code, device});
    return;
  }
  int16_t music = 0;
  int32_t loop = 0;
  {
    Guard guard(AudioLock());
    if (device == 0 || device != MusicState.deviceId) return;
    music = MusicState.lastMusic;
    loop = MusicState.lastLoop;
  }
  if (loop != 0 && Registry.cdRepeat) {
    PlayMusic(music, static_cast<int16_t>(loop));
  } else {
    StopMusic();
  }
}

bool IsMusicPlaying() {
  Guard guard(AudioLock());
  plat::ServiceMusic();
  if (!MusicState.musicStarted || !GameConfig.musicOn) return false;
  if (!ValidMusicNumber(MusicState.lastMusic) || MusicState.deviceId == 0) return false;
  return openTrack == MusicTrackTable[MusicState.lastMusic] && plat::MusicDevicePlaying(MusicState.deviceId);
}

void ResetAudioState() {
  Guard guard(AudioLock());
  ClearSoundEffectTable();
  lastEffect = 0;
  CloseDevice();
  MusicState = MusicStateRecord{};
  reportedTracks.reset();
}
