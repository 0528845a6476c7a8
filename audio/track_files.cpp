/*
 * Finds the file that stands for a track and works out its length without decoding it.
 * MeasureTrackMs opens the file and chooses by name: a .wav has its chunks walked on disk, while
 * other files have a block read from each end and are told apart by their first bytes. The sample
 * count and rate found there become milliseconds. Any failure on the way comes out as a length of
 * 0.
 */
#include "audio/track_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "audio/wave.h"
#include "platform/file_io.h"

namespace {

// The order is the preference: an .ogg hides a .flac or .wav of the same name in the same folder.
constexpr const char* TrackExtensions[] = {".ogg", ".flac", ".wav"};
constexpr size_t HeadBytes = 1 << 16;
constexpr size_t TailBytes = 1 << 16;

// Reads little-endian, last byte first: 44 AC 00 00 gives 0xAC44 = 44100.
uint64_t LeN(const uint8_t* p, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

uint32_t ToMs(uint64_t frames, uint64_t rate) {
  if (rate == 0 || frames == 0) return 0;
  // Keeps frames * 1000 within 64 bits. Lengths too big for the result are held at its maximum
  // rather than wrapped; 441000 frames at 44100 give 10000 ms.
  if (frames > (uint64_t{1} << 44)) return 0xFFFFFFFFu;
  const uint64_t ms = frames * 1000 / rate;
  return ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(ms);
}

// The identification header follows the first page's segment table; the
// length is the granule position of the last page that has one.
uint32_t OggMs(const uint8_t* head, size_t headSize, const uint8_t* tail, size_t tailSize) {
  if (headSize < 27) return 0;
  // A page header is 27 bytes and its last byte counts the segment table entries that follow, so
  // with one entry the packet starts at 28.
  const size_t packet = 27 + static_cast<size_t>(head[26]);
  if (packet + 16 > headSize || head[packet] != 1 || std::memcmp(head + packet + 1, "vorbis", 6) != 0) return 0;
  const uint64_t rate = LeN(head + packet + 12, 4);
  if (tailSize < 14) return 0;
  // Searches backwards from the last place where 14 bytes still fit: the mark, version, flags and
  // the 8-byte granule position. A granule of all ones means that no packet ends on that page, so
  // the search goes on to an earlier one.
  for (size_t i = tailSize - 14 + 1; i-- > 0;) {
    if (std::memcmp(tail + i, "OggS", 4) == 0 && tail[i + 4] == 0) {
      const uint64_t granule = LeN(tail + i + 6, 8);
      if (granule != ~uint64_t{0}) return ToMs(granule, rate);
    }
  }
  return 0;
}

uint32_t FlacMs(const uint8_t* head, size_t headSize) {
  // The stream information must be the first block, type 0; the mask removes the flag for the last
  // block.
  if (headSize < 8 + 18 || (head[4] & 0x7F) != 0) return 0;
  const uint8_t* info = head + 8;
  // The rate is 20 bits, big-endian, ending in the middle of a byte: 0A C4 4x gives 0xAC44 =
  // 44100. The frame count below is 36 bits and begins with the low half of byte 13.
  const uint64_t rate = static_cast<uint64_t>(info[10]) << 12 | static_cast<uint64_t>(info[11]) << 4 | info[12] >> 4;
  const uint64_t frames = static_cast<uint64_t>(info[13] & 0x0F) << 32 | static_cast<uint64_t>(info[14]) << 24 |
                          static_cast<uint64_t>(info[15]) << 16 | static_cast<uint64_t>(info[16]) << 8 | info[17];
  return ToMs(frames, rate);
}

}  // namespace

std::string TrackFileName(int16_t track) {
  char name[32];
  std::snprintf(name, sizeof name, "music/track%02d.ogg", track);
  return name;
}

// path is written only on success, so a caller can try a second root with the same string.
bool FindTrackFile(const std::string& root, int16_t track, std::string& path) {
  std::string base = root + "/" + TrackFileName(track);
  base.resize(base.size() - 4);
  for (const char* extension : TrackExtensions) {
    if (plat::IsRegularFile(base + extension)) {
      path = base + extension;
      return true;
    }
  }
  return false;
}

uint32_t MeasureTrackBytesMs(const uint8_t* head, size_t headSize, const uint8_t* tail, size_t tailSize) {
  if (headSize < 4) return 0;
  if (std::memcmp(head, "OggS", 4) == 0) return OggMs(head, headSize, tail, tailSize);
  if (std::memcmp(head, "fLaC", 4) == 0) return FlacMs(head, headSize);
  const uint8_t* format = nullptr;
  uint32_t formatSize = 0, dataSize = 0;
  // ParseWave checks chunks against the bytes it is given, so a WAVE image must be whole in head;
  // larger files on disk go through WaveFileMs instead.
  if (!ParseWave(head, static_cast<uint32_t>(headSize), &format, &formatSize, nullptr, &dataSize)) return 0;
  return plat::SampleLengthMs(ReadWaveFormat(format, formatSize), dataSize);
}

namespace {

// A format chunk holds at least the 14 bytes without a sample width, and far
// less than this bound; anything else is damage.
constexpr uint64_t MinFormatBytes = 14;
// Also limits the buffer that a damaged length field could ask for.
constexpr uint64_t MaxFormatBytes = 1 << 16;

uint64_t Le32At(const uint8_t* p) { return LeN(p, 4); }

bool ReadAt(std::FILE* in, uint64_t offset, void* into, size_t length) {
  return std::fseek(in, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(into, 1, length, in) == length;
}

// The chunk walk of ParseWave over the file itself: the format chunk is
// read, every other chunk only stepped over, so a file of gigabytes costs a
// few small reads.
uint32_t WaveFileMs(std::FILE* in, uint64_t fileSize) {
  uint8_t riff[12];
  if (fileSize < 12 || !ReadAt(in, 0, riff, 12)) return 0;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
  const uint64_t end = std::min<uint64_t>(8 + Le32At(riff + 4), fileSize);
  std::vector<uint8_t> format;
  bool haveFormat = false, haveData = false;
  uint32_t dataSize = 0;
  for (uint64_t chunk = 12; chunk + 8 <= end && !(haveFormat && haveData);) {
    uint8_t header[8];
    if (!ReadAt(in, chunk, header, 8)) return 0;
    const uint64_t length = Le32At(header + 4);
    // A chunk that runs past the end of the file fails the measurement, even if it is one that
    // would only be skipped.
    if (chunk + 8 + length > fileSize) return 0;
    if (std::memcmp(header, "fmt ", 4) == 0 && !haveFormat) {
      if (length < MinFormatBytes || length > MaxFormatBytes) return 0;
      format.resize(static_cast<size_t>(length));
      if (!ReadAt(in, chunk + 8, format.data(), format.size())) return 0;
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0 && !haveData) {
      dataSize = static_cast<uint32_t>(length);
      haveData = true;
    }
    // Chunks are padded to an even length that the size field leaves out: a length of 5 moves on
    // by 8 + 5 + 1 = 14.
    chunk += 8 + length + (length & 1);
  }
  if (!haveFormat || !haveData) return 0;
  return plat::SampleLengthMs(ReadWaveFormat(format.data(), static_cast<uint32_t>(format.size())), dataSize);
}

uint32_t MeasureOpenTrackMs(std::FILE* in, const std::string& path) {
  if (std::fseek(in, 0, SEEK_END) != 0) return 0;
  const long fileSize = std::ftell(in);
  if (fileSize <= 0) return 0;
  const size_t size = static_cast<size_t>(fileSize);
  const bool wave = path.size() >= 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
  if (wave) return WaveFileMs(in, static_cast<uint64_t>(size));
  std::vector<uint8_t> head(std::min(size, HeadBytes));
  std::vector<uint8_t> tail(std::min(size, TailBytes));
  // For 100000 bytes the tail starts at 100000 - 65536 = 34464 and overlaps the head; a file of up
  // to 65536 bytes is read whole into both.
  if (!ReadAt(in, 0, head.data(), head.size()) || !ReadAt(in, size - tail.size(), tail.data(), tail.size())) return 0;
  return MeasureTrackBytesMs(head.data(), head.size(), tail.data(), tail.size());
}

}  // namespace

uint32_t MeasureTrackMs(const std::string& path) {
  std::FILE* in = plat::OpenRegularFile(path);
  if (!in) return 0;
  // The helper has many early returns and leaves the file open, so that it is closed here on every
  // path.
  const uint32_t ms = MeasureOpenTrackMs(in, path);
  std::fclose(in);
  return ms;
}
