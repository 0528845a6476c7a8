// The files that stand for the disc's audio tracks: music/trackNN.ogg below the
// data root, or a .flac or .wav of the same name that a player put there.
#pragma once
#include <cstdint>
#include <string>

// "music/track13.ogg" and so on: the name the game ships.
std::string TrackFileName(int16_t track);
// The first of .ogg, .flac, .wav that exists below root; false when none does.
bool FindTrackFile(const std::string& root, int16_t track, std::string& path);
// Length of an Ogg Vorbis, FLAC or WAVE file in milliseconds, from its
// headers; 0 when the file is unreadable or damaged.
uint32_t MeasureTrackMs(const std::string& path);
// The same from the bytes of a file's start and end (the end may overlap the
// start for a short file).
uint32_t MeasureTrackBytesMs(const uint8_t* head, size_t headSize, const uint8_t* tail, size_t tailSize);
