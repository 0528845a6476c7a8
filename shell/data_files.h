// Where the game's data pack is found.
#pragma once
#include <string>

// The data root: the override when given, else the executable's directory,
// or the installed data folder when only that one holds the picture index.
std::string ChooseDataRoot(const std::string& overrideDir);
bool DataFileReadable(const std::string& path);
