// The map editor: a screen in the game's look where a player changes any map
// of the three folders, or makes a new one, tries it in a round and saves
// it among their own maps (resources/own_maps.h).
#pragma once
#include <cstdint>
#include <string>

// Opens on folder ("MAP", "VS" or "COM") and number (0..999): the player's
// own map of that number when there is one, else ours, else an empty map.
// Returns when the player leaves (Escape, or "Return to Demonstration").
void MapEditor(const std::string& folder, int32_t number);

// The editor as the File menu opens it: on the map edited last in this run,
// else on the first puzzle map.
void MapEditorFromMenu();

// "MAP/001" and the like: a folder and a number of at most three digits.
bool ParseMapName(const std::string& text, std::string& folder, int32_t& number);
