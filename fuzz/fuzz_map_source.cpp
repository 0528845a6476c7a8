// Any text as a player's own map: the reader refuses it or gives an image
// that the writer writes back as a text the reader reads to the same image.
// The first byte picks the folder the map is read for.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "resources/map_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const folders[] = {"MAP", "VS", "COM", ""};
  const std::string folder = size > 0 ? folders[data[0] % 4] : "MAP";
  const std::string text(reinterpret_cast<const char*>(data), size);
  const MapSourceResult read = CompileMapSource(text, folder);
  if (!read.ok) return 0;
  const MapSourceResult again = CompileMapSource(WriteMapSource(read.image, "again"), folder);
  uint8_t first[MapFileSize], second[MapFileSize];
  EncodeMapImage(read.image, first);
  EncodeMapImage(again.image, second);
  if (!again.ok || std::memcmp(first, second, sizeof first) != 0) std::abort();
  return 0;
}
