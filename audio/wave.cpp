/*
 * Reads RIFF WAVE images held in memory. ParseWave walks the chunks and returns pointers into the
 * caller's image, so the image must outlive them; ReadWaveFormat then turns the format bytes into
 * fields. Numbers are put together byte by byte, so neither alignment nor the host's byte order
 * matters.
 */
#include "audio/wave.h"

#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Five fields of 2 + 2 + 4 + 4 + 2 bytes, ending with the block size.
constexpr uint32_t MinimumFormatSize = 14;

}  // namespace

bool ParseWave(const uint8_t* image, uint32_t imageSize, const uint8_t** format, uint32_t* formatSize,
               const uint8_t** data, uint32_t* dataSize) {
  // A refused image leaves every output cleared, whatever was found before.
  auto fail = [&] {
    if (format) *format = nullptr;
    if (formatSize) *formatSize = 0;
    if (data) *data = nullptr;
    if (dataSize) *dataSize = 0;
    return false;
  };
  // Clears the outputs first, so the early returns just below can return a plain false.
  fail();
  if (image == nullptr || imageSize < 12) return false;
  if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return false;

  const bool wantFormat = format != nullptr || formatSize != nullptr;
  const bool wantData = data != nullptr || dataSize != nullptr;
  bool haveFormat = false, haveData = false;
  // The walk ends at the RIFF length or at the image's end, whichever is first.
  uint64_t end = 8 + static_cast<uint64_t>(Le32(image + 4));
  if (end > imageSize) end = imageSize;

  // 64 bits wide, so a damaged length near 4 GiB cannot wrap the bounds check below.
  uint64_t chunk = 12;
  while (chunk + 8 <= end) {
    const uint8_t* header = image + chunk;
    const uint64_t length = Le32(header + 4);
    if (chunk + 8 + length > imageSize) return fail();
    const uint8_t* body = header + 8;
    if (std::memcmp(header, "fmt ", 4) == 0 && wantFormat && !haveFormat) {
      if (length < MinimumFormatSize) return fail();
      if (format) *format = body;
      if (formatSize) *formatSize = static_cast<uint32_t>(length);
      haveFormat = true;
      // The chunks may come in either order, and the first of each kind counts.
      if (haveData || !wantData) return true;
    } else if (std::memcmp(header, "data", 4) == 0 && wantData && !haveData) {
      if (data) *data = body;
      if (dataSize) *dataSize = static_cast<uint32_t>(length);
      haveData = true;
      if (haveFormat || !wantFormat) return true;
    }
    // An odd chunk is followed by a pad byte that its length leaves out.
    chunk += 8 + length + (length & 1);
  }
  return fail();
}

plat::WaveFormat ReadWaveFormat(const uint8_t* format, uint32_t formatSize) {
  plat::WaveFormat result;
  if (format == nullptr || formatSize < MinimumFormatSize) return result;
  result.formatTag = Le16(format);
  result.channels = Le16(format + 2);
  result.samplesPerSec = Le32(format + 4);
  result.avgBytesPerSec = Le32(format + 8);
  result.blockAlign = Le16(format + 12);
  if (formatSize >= 16) {
    result.bitsPerSample = Le16(format + 14);
  } else if (result.channels != 0) {
    // Two channels with a block of 4 bytes give 4 * 8 / 2 = 16 bits.
    result.bitsPerSample = static_cast<uint16_t>(result.blockAlign * 8 / result.channels);
  }
  return result;
}
