// Players' own maps: maps/MAP/NNN.map, maps/VS/NNN.map and maps/COM/NNN.map
// in the user data folder, in the source form tidepop_mapc reads. A game
// plays one in place of ours of the same number; the map editor saves there.
#pragma once
#include <cstdint>
#include <string>

#include "state/map_format.h"

// The folder's name as a map file names it ("MAP", "VS" or "COM") from the
// game's own form ("\\MAP\\"); empty for anything else.
std::string MapFolderName(const std::string& folder);

// The own map's file, and its name below the user data folder for messages
// ("maps/MAP/001.map").
std::string OwnMapPath(const std::string& folder, int32_t number);
std::string OwnMapName(const std::string& folder, int32_t number);

enum class OwnMapStatus { None, Ok, Damaged };
struct OwnMap {
  OwnMapStatus status = OwnMapStatus::None;
  MapImageRecord image;
  std::string why;  // what is wrong with a damaged one, in words for a box
};
// folder as MapFolderName gives it; number 0..999.
OwnMap ReadOwnMap(const std::string& folder, int32_t number);

// Whether any own map would replace one of ours in a game.
bool AnyOwnMapInUse();

// Writes an own map's text through the safe writer, making the folders it
// needs. False with the reason in `why`.
bool SaveOwnMap(const std::string& folder, int32_t number, const std::string& text, std::string& why);

// Map numbers an own map or one of ours may have.
constexpr int32_t LastMapNumber = 999;
