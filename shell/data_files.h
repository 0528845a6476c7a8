// Where the game's data pack is found.
#pragma once
#include <string>
#include <vector>

// The places a data pack is looked for, in order, when --data names none:
// the executable's folder, then the installed data folders.
std::vector<std::string> DataRootPlaces();
// The data root: the override when given, else the first of the places
// whose picture index can be read (the first place when none can).
std::string ChooseDataRoot(const std::string& overrideDir);
bool DataFileReadable(const std::string& path);
// What to tell a player when a file of the pack cannot be read in the data
// root: every place the pack was looked for, and how to name another.
std::string UnreadablePackMessage(const std::string& fileName);
