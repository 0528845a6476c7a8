// The 920-byte stage map: layout, pictures, music, colours, forced next
// bubbles and up to 140 start bubbles, little-endian. Shared by the game and
// the map compiler, so it depends on nothing else.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ForcedEntryCount = 10;
constexpr int MapBubbleCount = 140;
constexpr int MapFileSize = 920;

struct ForcedEntry {
  int16_t Kind = 0;
  int16_t DrawNumber = 0;
};

struct MapBubble {
  int16_t Kind = 0, Column = 0, Row = 0;
};

struct MapImageRecord {
  int16_t Layout = 0;
  int16_t Background = 0;
  int16_t Background2 = 0;
  int16_t Music = 0;
  int32_t AllowedColours[8] = {};
  ForcedEntry ForcedKinds[ForcedEntryCount];
  MapBubble Bubbles[MapBubbleCount];
};

// False (and out untouched) when fewer than 920 bytes are given.
bool DecodeMapImage(const uint8_t* bytes, size_t size, MapImageRecord& out);
void EncodeMapImage(const MapImageRecord& image, uint8_t out[MapFileSize]);
