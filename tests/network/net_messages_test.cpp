// Every received message passes its check before anything acts on it, and
// the records go on the wire as the images two copies have always sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/key_tables.h"
#include "network/net_messages.h"

namespace {

// Builds a raw message image: the kind's characters, then zeros. Without a payload the characters
// stand alone, so the resize must be skipped, or "OK" would grow from 2 bytes to 8. With a payload
// the kind sits in a zero-filled 8-byte field and the payload starts at byte 8: Kind("end", 3) is
// 11 bytes.
std::vector<uint8_t> Kind(const std::string& kind, size_t payload = 0) {
  std::vector<uint8_t> image(kind.begin(), kind.end());
  if (payload > 0) image.resize(8 + payload, 0);
  return image;
}

// Works on its own copy of the image, so calls can be nested to fill several fields. Nothing
// checks the bounds: the image must already hold at least at + 4 bytes. The integer is copied in
// the machine's own byte order.
std::vector<uint8_t> WithInt(std::vector<uint8_t> image, size_t at, int32_t value) {
  std::memcpy(image.data() + at, &value, 4);
  return image;
}

// The value packs frame * 256 + command and sits at byte 8, so frame 100 with command 1 is 25601.
// The extra bytes follow it as zeros, from byte 12 on.
std::vector<uint8_t> Data(int32_t value, size_t extra = 0) { return WithInt(Kind("data", 4 + extra), 8, value); }

// A 32-byte greeting: the 8-byte kind field, 16 bytes of version, and 8 more bytes that stay zero.
// A version longer than 16 characters is cut so the copy can't run into those last 8 bytes, and
// one of exactly 16 has no terminating zero.
std::vector<uint8_t> Hello(const std::string& version) {
  std::vector<uint8_t> image = Kind("hello", 16 + 8);
  std::memcpy(image.data() + 8, version.data(), std::min<size_t>(version.size(), 16));
  return image;
}

struct Case {
  const char* name;
  std::vector<uint8_t> image;
  NetCheck check;
};

TEST(NetMessageCheck, KindsLengthsFramesAndCommands) {
  const int32_t next = 100;  // the frame whose keys are taken next
  // Starts from the 11-byte long form, which is accepted as it stands, so only the byte after
  // "end" can cause the refusal.
  std::vector<uint8_t> unterminated = Kind("end", 3);
  unterminated[3] = 'x';
  // The version field covers bytes 8 to 23 and "1.0.0" ends at byte 12, so byte 20 lies inside the
  // field but behind the version's terminating zero.
  std::vector<uint8_t> paddedVersion = Hello("1.0.0");
  paddedVersion[20] = 'x';
  // Refused and BeyondKeyTable are kept apart: a key too far ahead is well formed but has no slot.
  // With next at 100, the last frame that fits is 100 + KeyTableSize - 1.
  const NetCheck yes = NetCheck::Accepted, no = NetCheck::Refused, beyond = NetCheck::BeyondKeyTable;
  const Case cases[] = {
      {"data for the next frame", Data(100 * 256 + 1), yes},
      {"data three frames ahead", Data(103 * 256 + 5), yes},
      {"data with a pointer aim", Data(101 * 256 + 41), yes},
      {"data with a mirror hash", Data(101 * 256 + 0, 8), yes},
      {"data for the last frame the table holds", Data((100 + KeyTableSize - 1) * 256), yes},
      {"data one frame past it", Data((100 + KeyTableSize) * 256), beyond},
      {"data far ahead", Data(100000 * 256), beyond},
      {"data for the frame just played", Data(99 * 256), no},
      {"data for a negative frame", Data(-3 * 256 - 1), no},
      {"data with a two-step turn", Data(100 * 256 + 252), yes},
      {"data with an unknown command", Data(100 * 256 + 6), no},
      {"data with command 200", Data(100 * 256 + 200), no},
      // The edges of the command ranges: 0-5, 10-79, 251-252.
      {"data with command 0", Data(100 * 256 + 0), yes},
      {"data with command 5", Data(100 * 256 + 5), yes},
      {"data with command 9", Data(100 * 256 + 9), no},
      {"data with command 10", Data(100 * 256 + 10), yes},
      {"data with command 79", Data(100 * 256 + 79), yes},
      {"data with command 80", Data(100 * 256 + 80), no},
      {"data with command 250", Data(100 * 256 + 250), no},
      {"data with command 251", Data(100 * 256 + 251), yes},
      {"data with command 253", Data(100 * 256 + 253), no},
      {"data with command 255", Data(100 * 256 + 255), no},
      {"data of value -1", Data(-1), no},
      {"short data", Kind("data"), no},
      {"data of 11 bytes", WithInt(Kind("data", 3 + 4), 8, 100 * 256), no},
      {"data of 16 bytes", Data(100 * 256, 4), no},
      {"data of 21 bytes", Data(100 * 256, 9), no},
      {"table", Kind("rnd", 512), yes},
      {"short table", Kind("rnd", 511), no},
      {"long table", Kind("rnd", 513), no},
      {"send", Kind("send"), yes},
      {"start", Kind("start"), yes},
      {"start with a lead", WithInt(Kind("start", 4), 8, 7), yes},
      {"start with lead 0", WithInt(Kind("start", 4), 8, 0), no},
      {"start with lead 1", WithInt(Kind("start", 4), 8, 1), yes},
      {"start with lead 255", WithInt(Kind("start", 4), 8, 255), yes},
      {"start with lead 256", WithInt(Kind("start", 4), 8, 256), no},
      {"start with a negative lead", WithInt(Kind("start", 4), 8, -1), no},
      {"start with a tail", Kind("startx"), no},
      {"OK", Kind("OK"), yes},
      {"OK with a lead", WithInt(Kind("OK", 4), 8, 16), yes},
      {"OK with lead 256", WithInt(Kind("OK", 4), 8, 256), no},
      {"OK with lead 0", WithInt(Kind("OK", 4), 8, 0), no},
      {"conti", Kind("conti"), yes},
      {"paused, long", Kind("paused", 6), yes},
      {"paused, short", Kind("paused"), yes},
      {"paused with 5 bytes after its field", Kind("paused", 5), no},
      {"paused with 7 bytes after its field", Kind("paused", 7), no},
      {"exitpse", Kind("exitpse"), yes},
      {"end, short", Kind("end"), yes},
      {"end, long", Kind("end", 3), yes},
      {"end with 2 bytes after its field", Kind("end", 2), no},
      {"end with 4 bytes after its field", Kind("end", 4), no},
      {"end with an unterminated kind", unterminated, no},
      {"greeting", Hello("1.0.0"), yes},
      {"greeting without a version", Hello(""), no},
      {"greeting with a control character", Hello("1.0\n"), no},
      {"greeting with the first and last printable characters", Hello(" 1.0~"), yes},
      {"greeting with a character past them", Hello("1.0\x7f"), no},
      {"greeting with a character before them", Hello("1.0\x1f"), no},
      {"greeting with a version of all 16 characters", Hello("1.0.0-0123456789"), yes},
      {"greeting with bytes after its version", paddedVersion, no},
      {"greeting without its payload", Kind("hello"), no},
      {"out of step", WithInt(Kind("outstep", 4), 8, 42), yes},
      {"out of step without its frame", Kind("outstep"), no},
      {"unknown kind", Kind("xyzzy"), no},
      {"nothing", {}, no},
  };
  for (const Case& c : cases) {
    NetMessage m;
    // Set back to empty for every case, so a reason left by an earlier refusal can't satisfy the
    // check below.
    const char* reason = "";
    EXPECT_EQ(CheckNetMessage(c.image.data(), c.image.size(), next, m, reason), c.check) << c.name;
    if (c.check != NetCheck::Accepted) {
      EXPECT_STRNE(reason, "") << c.name;
    }
  }
}

// The value 7 * 256 + 4 = 1796 must split into frame 7 and command 4, and KeyValue must join them
// again. The 12-byte image has no room for a mirror hash, so none may be reported.
TEST(NetMessageCheck, DataValueSplitsIntoFrameAndCommand) {
  NetMessage m;
  const char* reason = "";
  const std::vector<uint8_t> image = Data(7 * 256 + 4);
  ASSERT_EQ(CheckNetMessage(image.data(), image.size(), 5, m, reason), NetCheck::Accepted);
  EXPECT_EQ(m.kind, NetKind::Data);
  EXPECT_EQ(m.frame, 7);
  EXPECT_EQ(m.command, 4);
  EXPECT_EQ(KeyValue(m), 7 * 256 + 4);
  EXPECT_FALSE(m.hasMirror);
}

TEST(NetMessageCheck, MirrorHashTravelsWithTheKey) {
  const uint32_t hash = 0xDEADBEEF;
  // A hash of a frame not played before the key's (frame 12) is noise.
  for (const auto& [mirrorFrame, kept] : {std::pair{9, true}, std::pair{11, true}, std::pair{1, true},
                                          std::pair{12, false}, std::pair{0, false}, std::pair{-1, false}}) {
    // Byte 8 holds the key's value, byte 12 the mirror frame and byte 16 the hash. The cast only
    // lets the hash pass through WithInt; its 32 bits stay the same.
    std::vector<uint8_t> image =
        WithInt(WithInt(Data(12 * 256 + 1, 8), 12, mirrorFrame), 16, static_cast<int32_t>(hash));
    NetMessage m;
    const char* reason = "";
    // The key is accepted even when its hash is not kept: a useless mirror frame costs the message
    // its hash, not its key.
    ASSERT_EQ(CheckNetMessage(image.data(), image.size(), 10, m, reason), NetCheck::Accepted) << mirrorFrame;
    EXPECT_EQ(m.hasMirror, kept) << mirrorFrame;
    if (kept) {
      EXPECT_EQ(m.mirrorFrame, mirrorFrame);
      EXPECT_EQ(m.mirrorHash, hash);
    }
  }
}

// The images as two copies exchange them, byte for byte: the kinds without
// a payload as their characters alone, the others in an 8-byte field.
TEST(NetMessageImage, EachKindTravelsAtItsSize) {
  // Fills a default message of the given kind and returns its wire image. The fill parameter is
  // auto because each lambda passed in has its own type.
  const auto image = [](NetKind kind, auto fill) {
    NetMessage m;
    m.kind = kind;
    fill(m);
    return NetImage(m);
  };
  // Leaves the message at its defaults, so the checks that use it also pin what those defaults
  // send: the short form, and no lead.
  const auto none = [](NetMessage&) {};
  EXPECT_EQ(image(NetKind::Send, none), Kind("send"));
  EXPECT_EQ(image(NetKind::Start, none), Kind("start"));
  EXPECT_EQ(image(NetKind::Ok, none), Kind("OK"));
  EXPECT_EQ(image(NetKind::Conti, none), Kind("conti"));
  EXPECT_EQ(image(NetKind::Paused, none), Kind("paused"));
  EXPECT_EQ(image(NetKind::Paused, [](NetMessage& m) { m.longForm = true; }), Kind("paused", 6));
  EXPECT_EQ(image(NetKind::ExitPause, none), Kind("exitpse"));
  EXPECT_EQ(image(NetKind::End, none), Kind("end"));
  EXPECT_EQ(image(NetKind::End, [](NetMessage& m) { m.longForm = true; }), Kind("end", 3));
  EXPECT_EQ(image(NetKind::Start, [](NetMessage& m) { m.lead = 7; }), WithInt(Kind("start", 4), 8, 7));
  EXPECT_EQ(image(NetKind::Data,
                  [](NetMessage& m) {
                    m.frame = 5;
                    m.command = 2;
                  }),
            Data(5 * 256 + 2));
  const std::vector<uint8_t> table = image(NetKind::Rnd, [](NetMessage& m) {
    m.table[0] = -2;
    m.table[255] = 0x1234;
  });
  // 8 bytes of kind field and 256 entries of 2 bytes each make 520.
  ASSERT_EQ(table.size(), 520u);
  // The explicit length of 4 keeps the zero after "rnd" in the comparison; a plain literal would
  // stop before it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(table.data()), 4), std::string("rnd\0", 4));
  // Entries travel low byte first: -2 is 0xFFFE, so 0xFE comes before 0xFF. Entry 255 starts at 8
  // + 255 * 2 = 518.
  EXPECT_EQ(table[8], 0xFE);
  EXPECT_EQ(table[9], 0xFF);
  EXPECT_EQ(table[518], 0x34);
  EXPECT_EQ(table[519], 0x12);
}

TEST(NetMessageImage, WhatIsSentPassesTheCheckAsItWas) {
  NetMessage hello;
  hello.kind = NetKind::Hello;
  hello.version = "1.0.0";
  hello.dataHash = 0x0123456789ABCDEFull;
  NetMessage key;
  key.kind = NetKind::Data;
  key.frame = 12;
  key.command = 252;
  key.hasMirror = true;
  // Must be at least 1 and below the key's frame 12, or the check would drop the hash and the
  // comparisons below would fail.
  key.mirrorFrame = 11;
  key.mirrorHash = 0xCAFEF00D;
  NetMessage table;
  table.kind = NetKind::Rnd;
  // Gives every entry a different value, from -9000 at entry 0 to 15735 at entry 255, so a shifted
  // or swapped entry shows. For small i the unsigned subtraction wraps, and the cast brings back
  // the negative number.
  for (size_t i = 0; i < RandomTableEntries; ++i) table.table[i] = static_cast<int16_t>(i * 97 - 9000);
  for (const NetMessage& sent : {hello, key, table}) {
    const std::vector<uint8_t> image = NetImage(sent);
    NetMessage got;
    const char* reason = "";
    // The 10 is the next frame to take; it has to be no later than the key's frame 12 for the key
    // to pass.
    ASSERT_EQ(CheckNetMessage(image.data(), image.size(), 10, got, reason), NetCheck::Accepted) << reason;
    EXPECT_EQ(got.kind, sent.kind);
    // All three kinds go through the same comparisons, so a field that a kind does not carry must
    // come back at its default.
    EXPECT_EQ(got.version, sent.version);
    EXPECT_EQ(got.dataHash, sent.dataHash);
    EXPECT_EQ(got.frame, sent.frame);
    EXPECT_EQ(got.command, sent.command);
    EXPECT_EQ(got.mirrorFrame, sent.mirrorFrame);
    EXPECT_EQ(got.mirrorHash, sent.mirrorHash);
    EXPECT_EQ(got.table, sent.table);
  }
}

}  // namespace
