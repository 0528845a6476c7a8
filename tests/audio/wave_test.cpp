/*
 * Checks which RIFF images in memory ParseWave accepts, what it hands back through its output
 * pointers, and how ReadWaveFormat reads the format chunk it finds. Cases builds whole and damaged
 * images with WaveBuilder, and the first test runs each through the parser. The later tests cut a
 * good image short at each length, ask for the format without the data, and read a format chunk
 * that lacks its last field.
 */
#include "audio/wave.h"

#include <gtest/gtest.h>

#include "wave_builder.h"

namespace {

using audio_test::WaveBuilder;

// A refused image expects a dataSize of 0, because the size is compared whether or not parsing
// succeeds.
struct ParseCase {
  const char* what;
  std::vector<uint8_t> image;
  bool parses;
  uint32_t dataSize;
};

std::vector<ParseCase> Cases() {
  const auto good = WaveBuilder().Format(1, 22050, 16).Data(100).Image();
  std::vector<uint8_t> badTag = good;
  // Offset 8 is the W of WAVE, after the RIFF tag and its length.
  badTag[8] = 'X';
  // Chunks of odd length carry a pad byte, so skipping the three-byte LIST means stepping over
  // four. Lengths near 4 GiB would wrap if added to an offset in 32 bits. A RIFF length of 28
  // covers the WAVE tag (4) and the format chunk (24), which leaves the data outside although its
  // bytes are present.
  return {
      {"good", good, true, 100},
      {"data before fmt", WaveBuilder().Data(10).Format(1, 22050, 16).Image(), true, 10},
      {"other chunks are skipped", WaveBuilder().Chunk("LIST", {1, 2, 3}).Format(1, 8000, 8).Data(7).Image(), true, 7},
      {"14-byte format", WaveBuilder().Format(1, 22050, 16, 14).Data(4).Image(), true, 4},
      {"format under 14 bytes", WaveBuilder().Format(1, 22050, 16, 12).Data(4).Image(), false, 0},
      {"no data chunk", WaveBuilder().Format(1, 22050, 16).Image(), false, 0},
      {"an empty data chunk ending the image", WaveBuilder().Format(1, 22050, 16).Data(0).Image(), true, 0},
      {"no format chunk", WaveBuilder().Data(8).Image(), false, 0},
      {"not RIFF", std::vector<uint8_t>{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0},
      {"not WAVE", badTag, false, 0},
      {"shorter than a header", std::vector<uint8_t>{'R', 'I', 'F', 'F'}, false, 0},
      {"data longer than the image", WaveBuilder().Format(1, 22050, 16).Chunk("data", {1, 2}, 4000).Image(), false, 0},
      {"data length near 4 GiB", WaveBuilder().Format(1, 22050, 16).Chunk("data", {1, 2}, 0xFFFFFFFF).Image(), false,
       0},
      {"skipped chunk runs past the end",
       WaveBuilder().Chunk("JUNK", {1}, 0xFFFFFFF0u).Format(1, 22050, 16).Data(4).Image(), false, 0},
      {"RIFF length stops before the data", WaveBuilder().Format(1, 22050, 16).Data(4).Image(28), false, 0},
      {"RIFF length past the image, chunks intact", WaveBuilder().Format(1, 22050, 16).Data(6).Image(100000), true, 6},
  };
}

TEST(ParseWave, AcceptsOnlyImagesWhoseChunksFit) {
  for (const ParseCase& c : Cases()) {
    const uint8_t* format = nullptr;
    const uint8_t* data = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    const bool parsed =
        ParseWave(c.image.data(), static_cast<uint32_t>(c.image.size()), &format, &formatSize, &data, &dataSize);
    EXPECT_EQ(parsed, c.parses) << c.what;
    EXPECT_EQ(dataSize, c.dataSize) << c.what;
    if (parsed) {
      EXPECT_GE(formatSize, 14u) << c.what;
      EXPECT_LE(data + dataSize, c.image.data() + c.image.size()) << c.what;
    } else {
      // A refusal must give nothing back, even where one chunk was found before the other turned
      // out to be missing.
      EXPECT_EQ(data, nullptr) << c.what;
      EXPECT_EQ(format, nullptr) << c.what;
      EXPECT_EQ(formatSize, 0u) << c.what;
    }
  }
}

TEST(ParseWave, EveryTruncationOfAGoodImageIsRefused) {
  const auto image = WaveBuilder().Chunk("LIST", {9, 9, 9}).Format(2, 22050, 16).Data(33).Image();
  // The 33 data bytes are followed by a pad byte, and losing that alone leaves the data whole. The
  // image has 90 bytes, so the longest cut tried is 88, one data byte short.
  for (size_t size = 0; size < image.size() - 1; ++size) {
    // The copy has exactly size bytes, so a read past them shows under the sanitizers.
    std::vector<uint8_t> cut(image.begin(), image.begin() + static_cast<long>(size));
    uint32_t dataSize = 0;
    const uint8_t* format = nullptr;
    // Asking for the data size is enough to make the data chunk required: a cut at 48 bytes still
    // holds the whole format chunk and is refused.
    EXPECT_FALSE(ParseWave(cut.data(), static_cast<uint32_t>(size), &format, nullptr, nullptr, &dataSize)) << size;
  }
}

TEST(ParseWave, AskingForTheFormatAloneNeedsNoData) {
  const auto image = WaveBuilder().Format(1, 11025, 8).Image();
  const uint8_t* format = nullptr;
  // With both data outputs null, an image that has no data chunk is accepted.
  EXPECT_TRUE(ParseWave(image.data(), static_cast<uint32_t>(image.size()), &format, nullptr, nullptr, nullptr));
  EXPECT_NE(format, nullptr);
}

TEST(ReadWaveFormat, FourteenByteChunkTakesTheWidthFromTheBlockSize) {
  // Size 14 cuts off the sample width, leaving the block size of 4 bytes: over two channels that
  // is 2 bytes each, or 16 bits.
  const auto image = WaveBuilder().Format(2, 44100, 16, 14).Data(8).Image();
  const uint8_t* format = nullptr;
  uint32_t formatSize = 0;
  ASSERT_TRUE(ParseWave(image.data(), static_cast<uint32_t>(image.size()), &format, &formatSize, nullptr, nullptr));
  const plat::WaveFormat f = ReadWaveFormat(format, formatSize);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 44100u);
  EXPECT_EQ(f.bitsPerSample, 16);
}

}  // namespace
