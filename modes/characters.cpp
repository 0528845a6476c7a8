#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/modes.h"

namespace {
const CharacterEntry* Entry(int16_t character) {
  if (character < 0 || character > 15) return nullptr;
  return &CharacterTable[character];
}
}  // namespace

void LoadCharacter(int16_t character) {
  const CharacterEntry* entry = Entry(character);
  if (!entry) return;
  StopMusic();
  for (int16_t i = 0; i < entry->voiceCount; ++i) LoadSoundEffect(entry->voices[i]);
  for (int16_t i = 0; i < entry->rangeCount; ++i) LoadPictureRange(entry->ranges[i].first, entry->ranges[i].last);
}

void UnloadCharacter(int16_t character) {
  const CharacterEntry* entry = Entry(character);
  if (!entry) return;
  for (int16_t i = 0; i < entry->voiceCount; ++i) UnloadSoundEffect(entry->voices[i]);
  for (int16_t i = 0; i < entry->rangeCount; ++i) FreePictureRange(entry->ranges[i].first, entry->ranges[i].last);
}
