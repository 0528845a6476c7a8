// Stage maps and the field builders of the loaders.
//
// stage_map.cpp: reading a map and the map numbers.
// stage_loaders.cpp: the loaders.
// stage_fields.cpp: the field builders.
#pragma once
#include <cstdint>
#include <string>

#include "state/map_format.h"

extern MapImageRecord MapImage;

// The map file the round in play was read from, found or not: its folder
// ("MAP", "VS" or "COM") and number; no folder before the first round.
struct StageMapInPlayRecord {
  std::string folder;
  int32_t number = 0;
};
extern StageMapInPlayRecord StageMapInPlay;

// Reads folder/NNN.map into MapImage; a missing or short file gives the empty
// field of defaultLayout instead, and a layout outside 0..2 becomes
// defaultLayout. Either is told once (TellStageMapProblem).
bool ReadStageMap(const char* folder, int32_t number, int16_t defaultLayout);
// Every trouble with a stage map file is told here: once per file in a run,
// in a box naming the file, "The stage map FILE PROBLEM; OUTCOME." (for
// example "cannot be read (it is missing)", "the round starts with an empty
// field"), and on standard error.
void TellStageMapProblem(const std::string& mapFile, const std::string& problem, const std::string& outcome);
// In a game (OwnMapsPlayed) a player's own map of the number comes first;
// a damaged one is told the same way, and ours is played.
bool OwnMapsPlayed();
// The data pack's own map of folder and number, whole, or false.
bool ReadDataPackMap(const char* folder, int32_t number, MapImageRecord& image);
int32_t VsMapNumber();
int32_t VsCpuMapNumber();
void LoadPuzzleMap(int32_t number);
void LoadVsMap();
// The blinking mark of side's round win number `wins` (1 for the first) in
// the VS header: side 0's marks grow to the left from x 136, side 1's to the
// right from 168.
void SpawnRoundWinMark(int16_t side, int16_t wins);
void LoadVsCpuMap();
// The same two loaders on a map given as an image (the map editor's trial;
// the map pieces' pictures are loaded whatever the course).
void LoadPuzzleMapImage(const MapImageRecord& image);
void LoadVsCpuMapImage(const MapImageRecord& image);
void PlaceStageBubble1P(int16_t kind, int16_t column, int16_t row);
void PlaceStageBubble2P(int16_t kind, int16_t column, int16_t row);
void InitSide(int16_t launcherX, int16_t launcherY, int16_t leftWall, int16_t rightWall);
// The field-building steps of the loaders without the background pictures
// (the loaders call them; tests, tools and the fuzz target use them alone).
void BuildPuzzleField();
void BuildVsFields(bool markers);
