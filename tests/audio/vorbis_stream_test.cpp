// Our Ogg Vorbis music stream gives out exactly the decoder's samples, ends
// once they are all out, starts again from the top, and turns away what is
// no Ogg Vorbis file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/vorbis_stream.h"

namespace {

using plat::detail::VorbisStream;

const std::string ShortTrack = std::string(TIDEPOP_BINARY_DIR) + "/music/track21.ogg";

std::vector<uint8_t> DecodedByLibrary(const std::string& path) {
  OggVorbis_File file;
  std::vector<uint8_t> out;
  if (ov_fopen(path.c_str(), &file) != 0) return out;
  char buffer[8192];
  int section = 0;
  long got = 0;
  while ((got = ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section)) > 0) {
    out.insert(out.end(), buffer, buffer + got);
  }
  ov_clear(&file);
  return out;
}

// What the stream mixes into silence, one device period at a time, until it
// says the track has ended.
std::vector<uint8_t> Played(VorbisStream& stream, int period, size_t limit) {
  std::vector<uint8_t> out;
  std::vector<uint8_t> buffer(static_cast<size_t>(period));
  for (;;) {
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    const bool more = stream.MixInto(buffer.data(), period, SDL_MIX_MAXVOLUME);
    out.insert(out.end(), buffer.begin(), buffer.end());
    if (!more || out.size() > limit) return out;
  }
}

TEST(VorbisStream, GivesOutTheDecodersSamplesAndEndsAfterTheLast) {
  const std::vector<uint8_t> reference = DecodedByLibrary(ShortTrack);
  ASSERT_GT(reference.size(), 100000u) << ShortTrack;
  std::string error;
  auto stream = VorbisStream::Open(ShortTrack, 32000, AUDIO_S16SYS, 2, error);
  ASSERT_NE(stream, nullptr) << error;
  constexpr int Period = 2048 * 4;
  const std::vector<uint8_t> played = Played(*stream, Period, reference.size() * 2);
  // The last period holds the end and silence after it.
  ASSERT_GE(played.size(), reference.size());
  ASSERT_LT(played.size(), reference.size() + Period);
  EXPECT_TRUE(std::equal(reference.begin(), reference.end(), played.begin()));
  EXPECT_TRUE(std::all_of(played.begin() + static_cast<ptrdiff_t>(reference.size()), played.end(),
                          [](uint8_t b) { return b == 0; }));

  stream->Rewind();
  std::vector<uint8_t> first(Period, 0);
  EXPECT_TRUE(stream->MixInto(first.data(), Period, SDL_MIX_MAXVOLUME));
  EXPECT_TRUE(std::equal(first.begin(), first.end(), reference.begin()));
}

TEST(VorbisStream, ATrackAtAnotherRateIsConvertedForTheDevice) {
  const size_t frames = DecodedByLibrary(ShortTrack).size() / 4;
  std::string error;
  auto stream = VorbisStream::Open(ShortTrack, 48000, AUDIO_F32SYS, 2, error);
  ASSERT_NE(stream, nullptr) << error;
  const size_t played = Played(*stream, 4096 * 8, frames * 8 * 2).size() / 8;
  EXPECT_NEAR(static_cast<double>(played), frames * 1.5, frames * 0.01 + 4096);
}

TEST(VorbisStream, WhatIsNoOggVorbisFileIsTurnedAway) {
  std::string error;
  for (const std::string& path :
       {std::string(TIDEPOP_BINARY_DIR) + "/CMakeCache.txt", std::string("/no/such/file.ogg")}) {
    EXPECT_EQ(VorbisStream::Open(path, 32000, AUDIO_S16SYS, 2, error), nullptr) << path;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
