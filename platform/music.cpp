// One open track at a time; the device number tells a stale notice from the
// current one.
#include "platform/music.h"

#include "platform/core/music_player.h"
#include "platform/events.h"
#include "platform/sound.h"

namespace plat {
namespace {

// Never destroyed at exit, like the sound layer it plays on.
MusicPlayer* player = nullptr;
bool playerAudible = false;
int32_t openDevice = 0;
int32_t lastDevice = 0;
int32_t musicVolume = 100;

MusicPlayer& Player() {
  const bool audible = SoundOutputAudible();
  if (!player || playerAudible != audible) {
    delete player;
    player = audible ? CreateSdlMusicPlayer() : CreateTimedMusicPlayer();
    playerAudible = audible;
  }
  return *player;
}

}  // namespace

void SetMusicVolume(int32_t percent) { musicVolume = percent < 0 ? 0 : (percent > 100 ? 100 : percent); }
int32_t MusicVolume() { return musicVolume; }

int32_t OpenMusicFile(const std::string& path, uint32_t lengthMs, std::string& error) {
  if (openDevice != 0) CloseMusicDevice(openDevice);
  if (!Player().Open(path, lengthMs, error)) return 0;
  openDevice = ++lastDevice;
  return openDevice;
}

bool PlayMusicDevice(int32_t device, std::string& error) {
  if (device == 0 || device != openDevice) {
    error = "The device is not open.";
    return false;
  }
  return Player().Play(error);
}

void CloseMusicDevice(int32_t device) {
  if (device == 0 || device != openDevice) return;
  Player().Close();
  openDevice = 0;
}

bool MusicDevicePlaying(int32_t device) { return device != 0 && device == openDevice && Player().Playing(); }

void ServiceMusic() {
  if (openDevice != 0 && player && player->TakeFinished()) {
    PostMessage({MessageType::MusicFinished, MusicNotifySuccessful, openDevice});
  }
}

}  // namespace plat
