// What the TCP transport puts on the stream and in datagrams, read directly:
// frames at their largest allowed size and one past, cut at every place a
// read may end; the session search's datagrams at their limits; and the
// budget that keeps a hostile peer from filling the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace {

using namespace plat::net;

const Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11, 0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

std::vector<uint8_t> Frame(uint8_t type, size_t size, uint8_t fill = 0x5A) {
  const std::vector<uint8_t> body(size, fill);
  return wire::MakeFrame(type, body.data(), body.size());
}

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Feeds the stream in pieces of `piece` bytes, taking frames after each.
std::vector<wire::Frame> ReadAll(const std::vector<uint8_t>& stream, size_t piece, wire::FrameReader& reader) {
  std::vector<wire::Frame> frames;
  for (size_t at = 0; at < stream.size(); at += piece) {
    reader.Feed(stream.data() + at, std::min(piece, stream.size() - at));
    wire::Frame f;
    while (reader.Next(f)) frames.push_back(f);
  }
  return frames;
}

// Every type at its largest body and one past, followed by a frame that must
// come through whole; fed at once, byte by byte (the rest of a skipped body
// arrives in later reads) and in pieces that split headers.
TEST(FrameReader, EachTypeAtItsLimitAndOnePast) {
  struct Case {
    uint8_t type;
    size_t size;
    bool whole;
  };
  const Case cases[] = {
      {wire::Message, MaxMessageSize, true},
      {wire::Message, MaxMessageSize + 1, false},
      {wire::Hello, wire::MaxControlBody, true},
      {wire::Hello, wire::MaxControlBody + 1, false},
      {wire::Welcome, wire::MaxControlBody, true},
      {wire::Welcome, wire::MaxControlBody + 1, false},
      {wire::Refuse, wire::MaxControlBody, true},
      {wire::Refuse, wire::MaxControlBody + 1, false},
      {wire::Player, wire::MaxControlBody, true},
      {wire::Player, wire::MaxControlBody + 1, false},
      {wire::Message, 0, true},
      {0xEE, wire::MaxControlBody + 1, false},  // a type of no meaning has the control limit
  };
  const std::vector<uint8_t> tail = wire::MakeFrame(wire::Message, reinterpret_cast<const uint8_t*>("send"), 4);
  for (const Case& c : cases) {
    for (size_t piece : {size_t{1}, size_t{2}, size_t{7}, size_t{4096}}) {
      SCOPED_TRACE("type " + std::to_string(c.type) + ", " + std::to_string(c.size) + " bytes, pieces of " +
                   std::to_string(piece));
      wire::FrameReader reader;
      const auto frames = ReadAll(Joined({Frame(c.type, c.size), tail}), piece, reader);
      ASSERT_EQ(frames.size(), c.whole ? 2u : 1u);
      if (c.whole) {
        EXPECT_EQ(frames[0].type, c.type);
        EXPECT_EQ(frames[0].body, std::vector<uint8_t>(c.size, 0x5A));
      }
      EXPECT_EQ(frames.back().type, wire::Message);
      EXPECT_EQ(frames.back().body, std::vector<uint8_t>({'s', 'e', 'n', 'd'}));
      EXPECT_EQ(reader.Skipped(), c.whole ? 0u : 1u);
      EXPECT_EQ(reader.Held(), 0u);
    }
  }
}

// A skipped body whose rest comes in the next read is dropped from that read
// too, however the reads fall around the frame after it.
TEST(FrameReader, RestOfASkippedFrameInALaterReadIsDropped) {
  wire::FrameReader reader;
  const std::vector<uint8_t> big = Frame(wire::Message, 1000, 'x');
  const std::vector<uint8_t> good = Frame(wire::Message, 3, 'y');
  reader.Feed(big.data(), 400);
  wire::Frame f;
  EXPECT_FALSE(reader.Next(f));
  EXPECT_EQ(reader.Skipped(), 1u);
  EXPECT_EQ(reader.Held(), 0u);
  const std::vector<uint8_t> rest = Joined({std::vector<uint8_t>(big.begin() + 400, big.end()), good});
  reader.Feed(rest.data(), 600);  // all but the last bytes of the skipped body
  EXPECT_FALSE(reader.Next(f));
  reader.Feed(rest.data() + 600, rest.size() - 600);
  ASSERT_TRUE(reader.Next(f));
  EXPECT_EQ(f.body, std::vector<uint8_t>(3, 'y'));
  EXPECT_FALSE(reader.Next(f));
}

// Many frames in one read come out in order, and nothing stays held.
TEST(FrameReader, AFloodInOneReadComesOutInOrder) {
  std::vector<uint8_t> stream;
  for (int n = 0; n < 5000; ++n) {
    const uint8_t body[2] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
    const auto f = wire::MakeFrame(wire::Message, body, sizeof body);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  stream.push_back(9);  // the start of one more
  wire::FrameReader reader;
  const auto frames = ReadAll(stream, stream.size(), reader);
  ASSERT_EQ(frames.size(), 5000u);
  for (int n = 0; n < 5000; n += 999) EXPECT_EQ(frames[n].body[0] | (frames[n].body[1] << 8), n);
  EXPECT_EQ(reader.Held(), 1u);
}

TEST(SearchDatagrams, QueriesAreKnownBetweenTheirLimits) {
  std::vector<uint8_t> padded = wire::QueryDatagram(Game);
  ASSERT_EQ(padded.size(), wire::QuerySize);
  struct Case {
    const char* what;
    size_t size;
    bool known;
  };
  const Case cases[] = {
      {"padded", wire::QuerySize, true},
      {"as copies before the padding sent it", wire::SearchTagSize, true},
      {"one past the padding", wire::QuerySize + 1, false},
      {"short of the identity", wire::SearchTagSize - 1, false},
  };
  padded.resize(wire::QuerySize + 1, 0);
  for (const Case& c : cases) EXPECT_EQ(wire::IsQuery(padded.data(), c.size, Game), c.known) << c.what;
  std::vector<uint8_t> other = wire::QueryDatagram(Game);
  other.back() = 1;  // the padding carries no meaning
  EXPECT_TRUE(wire::IsQuery(other.data(), other.size(), Game));
  other[wire::SearchTagSize - 1] ^= 1;  // the identity's last byte
  EXPECT_FALSE(wire::IsQuery(other.data(), other.size(), Game));
  const auto answer = wire::AnswerDatagram(Game, "x", wire::QuerySize);
  EXPECT_FALSE(wire::IsQuery(answer.data(), answer.size(), Game));
}

TEST(SearchDatagrams, AnAnswerIsNeverLongerThanItsQuery) {
  const std::string longName(200, 'n');
  struct Case {
    size_t querySize;
    size_t nameShown;
  };
  const Case cases[] = {
      {wire::SearchTagSize, 0},
      {wire::SearchTagSize + 1, 1},
      {wire::QuerySize - 1, wire::MaxSessionName - 1},
      {wire::QuerySize, wire::MaxSessionName},
      {wire::QuerySize + 50, wire::MaxSessionName},  // the name's own limit
      {147, 127},                                    // the sizes every copy of the game sends and answers
      {148, 127},  // a longer query: a longer name would be refused by every other copy
  };
  for (const Case& c : cases) {
    const auto answer = wire::AnswerDatagram(Game, longName, c.querySize);
    EXPECT_EQ(answer.size(), wire::SearchTagSize + c.nameShown) << c.querySize;
    std::string name;
    ASSERT_TRUE(wire::ReadAnswer(answer.data(), answer.size(), Game, name)) << c.querySize;
    EXPECT_EQ(name, longName.substr(0, c.nameShown));
  }
  std::string name;
  const auto shortName = wire::AnswerDatagram(Game, "harbour", wire::QuerySize);
  ASSERT_TRUE(wire::ReadAnswer(shortName.data(), shortName.size(), Game, name));
  EXPECT_EQ(name, "harbour");
}

TEST(SearchDatagrams, AnswersAreReadWithinTheirLimitsAndShownPrintable) {
  std::vector<uint8_t> answer = wire::AnswerDatagram(Game, std::string(wire::MaxSessionName, 'a'), wire::QuerySize);
  answer.push_back('a');
  struct Case {
    const char* what;
    size_t size;
    bool read;
  };
  const Case cases[] = {
      {"with the longest name", wire::SearchTagSize + wire::MaxSessionName, true},
      {"one past", wire::SearchTagSize + wire::MaxSessionName + 1, false},
      {"with no name", wire::SearchTagSize, true},
      {"short of the identity", wire::SearchTagSize - 1, false},
  };
  std::string name;
  for (const Case& c : cases) EXPECT_EQ(wire::ReadAnswer(answer.data(), c.size, Game, name), c.read) << c.what;
  answer[wire::SearchTagSize - 1] ^= 1;
  EXPECT_FALSE(wire::ReadAnswer(answer.data(), wire::SearchTagSize + 1, Game, name));
  const auto query = wire::QueryDatagram(Game);
  EXPECT_FALSE(wire::ReadAnswer(query.data(), wire::SearchTagSize, Game, name));

  const std::string raw{'\x1f', ' ', 'A', '~', '\x7f', '\x80', '\xff', '\0'};
  const auto odd = wire::AnswerDatagram(Game, raw, wire::QuerySize);
  ASSERT_TRUE(wire::ReadAnswer(odd.data(), odd.size(), Game, name));
  EXPECT_EQ(name, "? A~????");
}

TEST(RefusalBudget, TwentyLinesThenOneAMinuteWithTheCount) {
  using Clock = RefusalBudget::Clock;
  const Clock::time_point start{std::chrono::hours(1)};
  struct Case {
    int second;
    int count;         // refusals at that second
    int shown;         // of them shown
    uint64_t unshown;  // the count the last shown one gives
  };
  const Case cases[] = {
      {0, RefusalLinesShown, RefusalLinesShown, 0},
      {0, 5, 0, 0},
      {59, 3, 0, 0},
      {60, 2, 1, 8},  // a minute after the last shown line
      {61, 1, 0, 0},
      {119, 1, 0, 0},
      {120, 1, 1, 3},
  };
  RefusalBudget budget;
  for (const Case& c : cases) {
    int shown = 0;
    uint64_t unshown = 0, last = 0;
    for (int n = 0; n < c.count; ++n) {
      if (budget.Admit(start + std::chrono::seconds(c.second), unshown)) {
        ++shown;
        last = unshown;
      }
    }
    EXPECT_EQ(shown, c.shown) << "at " << c.second << " s";
    EXPECT_EQ(last, c.unshown) << "at " << c.second << " s";
  }
  EXPECT_EQ(budget.Unshown(), 0u);
}

TEST(RefusalBudget, AFloodOfRefusalsLeavesTwentyLines) {
  RestartPeerRefusalLog();
  ::testing::internal::CaptureStderr();
  for (int n = 0; n < 1000; ++n) LogPeerRefusal("dropped a message of 0 bytes (unknown kind):");
  RestartPeerRefusalLog();
  const std::string err = ::testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, RefusalLinesShown + 1) << err;
  EXPECT_NE(err.find("980 more refused, not shown"), std::string::npos) << err;
}

}  // namespace
