/*
 * Checks how the length of a music track is worked out in milliseconds from the headers of WAVE,
 * Ogg Vorbis and FLAC data, and how a track number becomes a file name. The helpers lay down small
 * images byte by byte, which the first test hands over as the head and tail of a file. The second
 * test writes WAVE files to a fresh directory and measures them by path, then measures the largest
 * once more in a child process with little address space. A length of 0 stands for data that
 * cannot be measured.
 */
#include "audio/track_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/test_dir.h"
#include "wave_builder.h"

namespace {

using audio_test::WaveBuilder;

// Builds a page holding one whole packet under a single lacing value, so the packet must stay
// under 255 bytes: 255 would mean that it goes on in the next segment. The checksum is left zero,
// which suits only a reader that does not verify it.
std::vector<uint8_t> OggPage(uint8_t flags, uint64_t granule, const std::vector<uint8_t>& packet) {
  std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
  // The granule position is stored low byte first, at offsets 6 to 13.
  for (int i = 0; i < 8; ++i) page.push_back(static_cast<uint8_t>(granule >> (8 * i)));
  page.resize(26, 0);  // serial, sequence, checksum
  page.push_back(1);
  page.push_back(static_cast<uint8_t>(packet.size()));
  page.insert(page.end(), packet.begin(), packet.end());
  return page;
}

// The rate lands at offset 12, after the type byte, the six letters, four version bytes and the
// channel count.
std::vector<uint8_t> VorbisIdentification(uint32_t rate) {
  std::vector<uint8_t> packet = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  WaveBuilder::Put32(packet, rate);
  packet.resize(30, 0);
  return packet;
}

// The top bit of the block type marks the last metadata block, and 34 is the length of a stream
// info block. The rate takes 20 bits and the frame count 36, both high bits first: 44100 (0xAC44)
// becomes 0x0A, 0xC4 and the upper half of 0x42.
std::vector<uint8_t> Flac(uint8_t blockType, uint32_t rate, uint64_t frames) {
  std::vector<uint8_t> out = {'f', 'L', 'a', 'C', static_cast<uint8_t>(0x80 | blockType), 0, 0, 34};
  std::vector<uint8_t> info(34, 0);
  info[10] = static_cast<uint8_t>(rate >> 12);
  info[11] = static_cast<uint8_t>(rate >> 4);
  info[12] = static_cast<uint8_t>((rate & 0x0F) << 4 | (1 << 1));  // two channels
  info[13] = static_cast<uint8_t>(0xF0 | (frames >> 32));          // 16 bits, top of the count
  for (int i = 0; i < 4; ++i) info[14 + i] = static_cast<uint8_t>(frames >> (24 - 8 * i));
  out.insert(out.end(), info.begin(), info.end());
  return out;
}

struct LengthCase {
  const char* what;
  std::vector<uint8_t> head, tail;
  uint32_t ms;
};

TEST(MeasureTrack, LengthsFromTheHeadersOfEachFormat) {
  const auto ogg = OggPage(2, 0, VorbisIdentification(32000));
  // The last position divided by the rate gives the length: 64000 / 32000 is 2 seconds.
  const auto oggEnd = OggPage(4, 64000, {0});
  // A position of all ones means that no packet ends on the page, so it says nothing about time.
  std::vector<uint8_t> noGranule = OggPage(4, ~uint64_t{0}, {0});
  auto notVorbis = VorbisIdentification(32000);
  notVorbis[1] = 'x';
  const std::vector<LengthCase> cases = {
      {"wave", WaveBuilder().Format(1, 8000, 8).Data(4000).Image(), {}, 500},
      {"stereo wave", WaveBuilder().Format(2, 22050, 16).Data(88200).Image(), {}, 1000},
      {"ogg", ogg, oggEnd, 2000},
      {"ogg: last page without a position falls back", ogg,
       [&] {
         // The page without a position comes last, so the search has to go back to the one holding
         // 64000.
         auto tail = oggEnd;
         tail.insert(tail.end(), noGranule.begin(), noGranule.end());
         return tail;
       }(),
       2000},
      {"ogg without any position", ogg, noGranule, 0},
      {"ogg not vorbis", OggPage(2, 0, notVorbis), oggEnd, 0},
      {"ogg cut inside its first packet", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 40), oggEnd, 0},
      {"flac", Flac(0, 44100, 88200), {}, 2000},
      {"flac whose first block is not stream info", Flac(1, 44100, 88200), {}, 0},
      {"flac cut short",
       [] {
         auto f = Flac(0, 44100, 88200);
         // Eight bytes of marker and block header leave 12 of stream info, which ends inside the
         // rate and before the frame count.
         f.resize(20);
         return f;
       }(),
       {},
       0},
      {"text", {'h', 'e', 'l', 'l', 'o'}, {}, 0},
      {"empty", {}, {}, 0},
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(MeasureTrackBytesMs(c.head.data(), c.head.size(), c.tail.data(), c.tail.size()), c.ms) << c.what;
  }
}

// A WAVE file is measured from its chunk headers on disk: a file of
// gigabytes is stepped over, never read whole.
TEST(MeasureTrack, WaveFilesOnDiskAreMeasuredWithoutReadingThemWhole) {
  const std::filesystem::path dir = plat_test::FreshTestDir();
  const auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes, uint64_t size = 0) {
    const std::filesystem::path path = dir / name;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the file is resized.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (size > bytes.size()) std::filesystem::resize_file(path, size);  // sparse: no disk used
    return path.string();
  };
  // Mono 8-bit at 8000 Hz, three gigabytes of samples after a junk chunk.
  constexpr uint32_t Huge = 3000000000u;
  const std::vector<uint8_t> junk(6, 1);
  // The builder holds only the headers, so the RIFF length is summed by hand: the WAVE tag, the
  // LIST chunk, the format chunk, the data header and the claimed samples.
  std::vector<uint8_t> head = WaveBuilder()
                                  .Chunk("LIST", junk)
                                  .Format(1, 8000, 8)
                                  .Chunk("data", {}, Huge)
                                  .Image(4 + (8 + 6) + (8 + 16) + 8 + int64_t{Huge});
  // The huge file lasts 3000000000 / 8000 = 375000 seconds. Dividing before multiplying keeps the
  // sum within 32 bits.
  const struct {
    const char* what;
    std::string path;
    uint32_t ms;
  } cases[] = {
      {"wave", write("a.wav", WaveBuilder().Format(1, 8000, 8).Data(4000).Image()), 500},
      {"three gigabytes", write("huge.wav", head, head.size() + Huge), Huge / 8000 * 1000},
      {"data claimed past the end", write("cut.wav", head, head.size() + 1000), 0},
      {"format too short", write("short.wav", WaveBuilder().Format(1, 8000, 8, 12).Data(8).Image()), 0},
      {"no data chunk", write("nodata.wav", WaveBuilder().Format(1, 8000, 8).Image()), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MeasureTrackMs(c.path), c.ms) << c.what;
#if !defined(__SANITIZE_ADDRESS__)
  // Within far less memory than the file holds (the sanitizers reserve more
  // address space than any such limit allows, so they skip this part).
  const auto measureInLittleMemory = [&] {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 512u << 20;
    setrlimit(RLIMIT_AS, &limit);
    // The exit status carries the result out of the child process. The index must keep pointing at
    // the three gigabyte case.
    std::_Exit(MeasureTrackMs(cases[1].path) == cases[1].ms ? 0 : 1);
  };
  // The statement runs in a child process, so the memory limit never reaches the remaining tests.
  EXPECT_EXIT(measureInLittleMemory(), ::testing::ExitedWithCode(0), "");
#endif
  // Removal has to wait for the child, which opens the huge file again.
  std::filesystem::remove_all(dir);
}

TEST(TrackFiles, NamesFollowTheTrackNumber) {
  EXPECT_EQ(TrackFileName(2), "music/track02.ogg");
  EXPECT_EQ(TrackFileName(21), "music/track21.ogg");
}

}  // namespace
