// RIFF WAVE images as the effects are stored.
#pragma once
#include <cstdint>

#include "platform/sound.h"

// Finds the "fmt " and "data" chunks. Each output may be nullptr when it is not
// wanted. Every chunk is checked against the image's length as well as the
// RIFF length, so a damaged image fails instead of being read past its end.
bool ParseWave(const uint8_t* image, uint32_t imageSize, const uint8_t** format, uint32_t* formatSize,
               const uint8_t** data, uint32_t* dataSize);

// Reads a "fmt " chunk of at least 14 bytes. A 14-byte chunk has no sample
// width; it follows from the block size.
plat::WaveFormat ReadWaveFormat(const uint8_t* format, uint32_t formatSize);
