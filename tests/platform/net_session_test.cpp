// Sessions over TCP on this machine's loopback addresses, and the in-process
// pair: images arrive byte for byte, strangers and a third player are turned
// away, and an oversized frame cannot reach the receiver.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace {

using namespace plat::net;

const Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11, 0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
const Identity Stranger{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The next message or notice within two seconds, or an empty record.
Received Next(Session& session) {
  Received r;
  if (!session.Receive(r, 2000)) r = Received{};
  return r;
}

uint32_t NoticeType(const Received& r) {
  return r.from == 0 && r.bytes.size() == NoticeSize ? wire::GetWord(r.bytes.data()) : 0;
}

struct Pair {
  std::unique_ptr<Session> host, joiner;
  uint32_t hostPlayer = 0, joinerPlayer = 0;
};

Pair Connect(const std::string& loopback) {
  Pair p;
  OpenError error = OpenError::None;
  p.host = HostSession({loopback, 0}, Game, "first", error);
  EXPECT_NE(p.host, nullptr);
  if (!p.host) return p;
  p.hostPlayer = p.host->CreatePlayer();
  // The host answers a greeting only while it reads, as its receive thread would.
  bool arrived = false;
  std::thread wait([&] { arrived = p.host->WaitForPeer(4000); });
  p.joiner = JoinSession({loopback, ListeningPort(*p.host)}, Game, error);
  wait.join();
  EXPECT_EQ(error, OpenError::None);
  EXPECT_TRUE(arrived);
  if (!p.joiner) return p;
  p.joinerPlayer = p.joiner->CreatePlayer();
  return p;
}

class TcpSessionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TcpSessionTest, PlayersMeetAndImagesArriveByteForByte) {
  Pair p = Connect(GetParam());
  ASSERT_TRUE(p.joiner);
  const Received joined = Next(*p.host), hostSeen = Next(*p.joiner);
  EXPECT_EQ(NoticeType(joined), NoticePlayerCreated);
  EXPECT_EQ(wire::GetWord(joined.bytes.data() + 8), p.joinerPlayer);
  EXPECT_EQ(NoticeType(hostSeen), NoticePlayerCreated);
  EXPECT_EQ(wire::GetWord(hostSeen.bytes.data() + 8), p.hostPlayer);
  EXPECT_NE(p.hostPlayer, p.joinerPlayer);

  std::vector<uint8_t> data = Bytes(std::string("data\0\0\0\0", 8));
  for (uint8_t b : {0x05, 0x01, 0x00, 0x00}) data.push_back(b);
  const std::vector<uint8_t> start = Bytes("start");
  std::vector<uint8_t> table(520, 0xA5);
  const std::vector<const std::vector<uint8_t>*> images{&data, &start, &table};
  for (const auto* image : images) {
    ASSERT_EQ(p.joiner->Send(p.joinerPlayer, p.hostPlayer, image->data(), image->size()), SendError::None);
  }
  for (const auto* image : images) {
    const Received r = Next(*p.host);
    EXPECT_EQ(r.from, p.joinerPlayer);
    EXPECT_EQ(r.to, p.hostPlayer);
    EXPECT_EQ(r.bytes, *image);
  }
  EXPECT_EQ(p.host->Send(p.hostPlayer, p.joinerPlayer, start.data(), start.size()), SendError::None);
  EXPECT_EQ(Next(*p.joiner).bytes, start);
}

TEST_P(TcpSessionTest, PeerLeavingIsNoticedWithItsPlayer) {
  Pair p = Connect(GetParam());
  ASSERT_TRUE(p.joiner);
  EXPECT_EQ(NoticeType(Next(*p.host)), NoticePlayerCreated);
  p.joiner.reset();
  const Received left = Next(*p.host);
  EXPECT_EQ(NoticeType(left), NoticePlayerDestroyed);
  EXPECT_EQ(wire::GetWord(left.bytes.data() + 8), p.joinerPlayer);
  const std::vector<uint8_t> ok = Bytes("OK");
  EXPECT_NE(p.host->Send(p.hostPlayer, p.joinerPlayer, ok.data(), ok.size()), SendError::None);
}

INSTANTIATE_TEST_SUITE_P(Loopbacks, TcpSessionTest, ::testing::Values("127.0.0.1", "::1"));

TEST(TcpSession, RefusesAnotherApplicationAndAThirdPlayer) {
  Pair p = Connect("127.0.0.1");
  ASSERT_TRUE(p.joiner);
  const Address at{"127.0.0.1", ListeningPort(*p.host)};
  std::unique_ptr<Session> third;
  OpenError error = OpenError::None;
  std::thread pump([&] {
    Received r;
    for (int i = 0; i < 30; ++i) p.host->Receive(r, 50);
  });
  third = JoinSession(at, Game, error);
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(error, OpenError::SessionFull);
  third = JoinSession(at, Stranger, error);
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(error, OpenError::WrongIdentity);
  pump.join();
  EXPECT_EQ(p.host->Players().size(), 2u);
}

TEST(TcpSession, ReceiveEndsWhenClosedFromAnotherThread) {
  OpenError error = OpenError::None;
  auto host = HostSession({"127.0.0.1", 0}, Game, "idle", error);
  ASSERT_TRUE(host);
  std::thread closer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host->Close();
  });
  Received r;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(host->Receive(r, -1));
  closer.join();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

// A hand-made client: greets correctly, then sends a frame longer than any
// receive buffer, then a proper one.
TEST(TcpSession, OversizedFrameIsSkippedAndTheStreamStaysInStep) {
  OpenError error = OpenError::None;
  auto host = HostSession({"127.0.0.1", 0}, Game, "guarded", error);
  ASSERT_TRUE(host);
  const uint32_t hostPlayer = host->CreatePlayer();
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(ListeningPort(*host));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  std::vector<uint8_t> out = wire::MakeFrame(wire::Hello, Game.data(), Game.size());
  std::vector<uint8_t> id;
  wire::PutWord(id, 77);
  for (const auto& f : {wire::MakeFrame(wire::Player, id.data(), id.size()),
                        wire::MakeFrame(wire::Message, std::vector<uint8_t>(600, 'x').data(), 600),
                        wire::MakeFrame(wire::Message, std::vector<uint8_t>(545, 'y').data(), 545),
                        wire::MakeFrame(wire::Message, reinterpret_cast<const uint8_t*>("send"), 4)}) {
    out.insert(out.end(), f.begin(), f.end());
  }
  ASSERT_EQ(send(fd, out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
  EXPECT_EQ(NoticeType(Next(*host)), NoticePlayerCreated);
  const Received r = Next(*host);
  EXPECT_EQ(r.bytes, Bytes("send"));
  EXPECT_EQ(r.from, 77u);
  EXPECT_EQ(r.to, hostPlayer);
  close(fd);
  EXPECT_EQ(NoticeType(Next(*host)), NoticePlayerDestroyed);
}

TEST(TcpSession, SessionsAreFoundByIdentityWhileTheyHaveRoom) {
  OpenError error = OpenError::None;
  auto ours = HostSession({"127.0.0.1", 0}, Game, "harbour", error);
  ASSERT_TRUE(ours);
  auto theirs = HostSession({"127.0.0.1", 0}, Stranger, "elsewhere", error);
  ASSERT_TRUE(theirs);
  const uint16_t port = ListeningPort(*ours);
  std::vector<SessionInfo> found;
  std::thread pump([&] {
    Received r;
    for (int i = 0; i < 10; ++i) ours->Receive(r, 50);
  });
  found = FindSessions({"127.0.0.1", port}, Game, 300);
  EXPECT_TRUE(FindSessions({"127.0.0.1", ListeningPort(*theirs)}, Game, 200).empty());
  pump.join();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "harbour");
  EXPECT_EQ(found[0].address.host, "127.0.0.1");
  EXPECT_EQ(found[0].address.port, port);
}

TEST(LoopbackSession, PairBehavesLikeASession) {
  auto [a, b] = MakeLoopbackPair();
  const uint32_t pa = a->CreatePlayer(), pb = b->CreatePlayer();
  EXPECT_EQ(NoticeType(Next(*b)), NoticePlayerCreated);
  EXPECT_EQ(NoticeType(Next(*a)), NoticePlayerCreated);
  const std::vector<uint8_t> end = Bytes("end");
  EXPECT_EQ(a->Send(pa, pb, end.data(), end.size()), SendError::None);
  EXPECT_EQ(a->Send(pa, 999, end.data(), end.size()), SendError::NoSuchPlayer);
  EXPECT_EQ(Next(*b).bytes, end);
  a->Close();
  EXPECT_EQ(NoticeType(Next(*b)), NoticePlayerDestroyed);
  EXPECT_EQ(b->Send(pb, pa, end.data(), end.size()), SendError::NotConnected);
}

TEST(NetAddress, TextsParse) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  };
  const Case cases[] = {
      {"127.0.0.1:4000", true, "127.0.0.1", 4000},
      {"[::1]:4001", true, "::1", 4001},
      {"::1", true, "::1", DefaultPort},
      {"gamehost", true, "gamehost", DefaultPort},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:12a", false, "", 0},
      {"[::1", false, "", 0},
      {"[::1]x", false, "", 0},
      {":5000", true, "", 5000},
  };
  for (const Case& c : cases) {
    Address a;
    EXPECT_EQ(ParseAddress(c.text, a), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(a.host, c.host) << c.text;
      EXPECT_EQ(a.port, c.port) << c.text;
    }
  }
}

}  // namespace
