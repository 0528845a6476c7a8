// Every received message passes its check before anything acts on it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/net_messages.h"

namespace {

std::vector<uint8_t> Kind(const std::string& kind, size_t payload = 0) {
  std::vector<uint8_t> image(kind.begin(), kind.end());
  if (payload > 0) image.resize(8 + payload, 0);
  return image;
}

std::vector<uint8_t> Data(int32_t value, size_t extra = 0) {
  std::vector<uint8_t> image = Kind("data", 4 + extra);
  std::memcpy(image.data() + 8, &value, 4);
  return image;
}

struct Case {
  const char* name;
  std::vector<uint8_t> image;
  bool accepted;
};

TEST(NetMessageCheck, KindsLengthsFramesAndCommands) {
  const int32_t next = 100;  // the frame whose keys are taken next
  std::vector<uint8_t> unterminated = Kind("end", 3);
  unterminated[3] = 'x';
  const Case cases[] = {
      {"data for the next frame", Data(100 * 256 + 1), true},
      {"data three frames ahead", Data(103 * 256 + 5), true},
      {"data with a pointer aim", Data(101 * 256 + 41), true},
      {"data with a mirror hash", Data(101 * 256 + 0, 8), true},
      {"data for a negative frame", Data(-3 * 256 - 1), false},
      {"data far ahead", Data(100000 * 256), false},
      {"data long gone", Data(40 * 256), false},
      {"data with a two-step turn", Data(100 * 256 + 252), true},
      {"data with an unknown command", Data(100 * 256 + 6), false},
      {"data with command 200", Data(100 * 256 + 200), false},
      {"short data", Kind("data"), false},
      {"data of 16 bytes", Data(100 * 256, 4), false},
      {"table", Kind("rnd", 512), true},
      {"short table", Kind("rnd", 511), false},
      {"long table", Kind("rnd", 513), false},
      {"send", Kind("send"), true},
      {"start", Kind("start"), true},
      {"start with a tail", Kind("startx"), false},
      {"OK", Kind("OK"), true},
      {"conti", Kind("conti"), true},
      {"paused, long", Kind("paused", 6), true},
      {"paused, short", Kind("paused"), true},
      {"exitpse", Kind("exitpse"), true},
      {"end, short", Kind("end"), true},
      {"end, long", Kind("end", 3), true},
      {"end with an unterminated kind", unterminated, false},
      {"unknown kind", Kind("hello"), false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    NetMessage m;
    const char* reason = "";
    EXPECT_EQ(CheckNetMessage(c.image.data(), c.image.size(), next, m, reason), c.accepted) << c.name;
  }
}

TEST(NetMessageCheck, DataValueSplitsIntoFrameAndCommand) {
  NetMessage m;
  const char* reason = "";
  const std::vector<uint8_t> image = Data(7 * 256 + 4);
  ASSERT_TRUE(CheckNetMessage(image.data(), image.size(), 5, m, reason));
  EXPECT_EQ(m.kind, NetKind::Data);
  EXPECT_EQ(m.frame, 7);
  EXPECT_EQ(m.value & 0xFF, 4);
  EXPECT_FALSE(m.hasMirror);
}

TEST(NetMessageCheck, MirrorHashTravelsWithTheKey) {
  std::vector<uint8_t> image = Data(12 * 256 + 1, 8);
  const int32_t frame = 9;
  const uint32_t hash = 0xDEADBEEF;
  std::memcpy(image.data() + 12, &frame, 4);
  std::memcpy(image.data() + 16, &hash, 4);
  NetMessage m;
  const char* reason = "";
  ASSERT_TRUE(CheckNetMessage(image.data(), image.size(), 10, m, reason));
  EXPECT_TRUE(m.hasMirror);
  EXPECT_EQ(m.mirrorFrame, 9);
  EXPECT_EQ(m.mirrorHash, hash);
}

}  // namespace
