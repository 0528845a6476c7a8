/*
 * Loads and frees the sounds and pictures that belong to one character. A character number picks a
 * row of the table, and both functions walk that row's voices and picture ranges by its own
 * counts, so a load and an unload with the same number cover the same items. The counts must match
 * the lists beside them: row 14 has three voices and five ranges.
 */
#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/modes.h"

// Voice effects and picture ranges of each character; 0 is the player's.
const CharacterEntry CharacterTable[16] = {
    {{13, 14, 27}, 3, {{1017, 1055}}, 1},
    {{28, 29, 30}, 3, {{1056, 1094}}, 1},
    {{31, 32}, 2, {{1095, 1129}}, 1},
    {{33, 34}, 2, {{1130, 1176}}, 1},
    {{35, 36}, 2, {{1177, 1213}}, 1},
    {{37, 38}, 2, {{1214, 1244}}, 1},
    {{39, 40}, 2, {{1245, 1285}}, 1},
    {{41, 42}, 2, {{1558, 1590}}, 1},
    {{43, 44}, 2, {{1328, 1357}}, 1},
    {{45, 46}, 2, {{1358, 1461}}, 1},
    {{47, 48}, 2, {{1462, 1505}}, 1},
    {{49, 50}, 2, {{1506, 1557}}, 1},
    {{57, 58}, 2, {{1286, 1327}}, 1},
    {{53, 54}, 2, {{1591, 1612}}, 1},
    {{55, 56, 19}, 3, {{1613, 1652}, {1726, 1740}, {2117, 2124}, {760, 791}, {1714, 1717}}, 5},
    {{51, 52}, 2, {{1665, 1725}}, 1},
};

namespace {
// Numbers outside 0..15 give nullptr, which turns both functions below into no-ops; LoadCharacter
// then leaves the music playing too.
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
