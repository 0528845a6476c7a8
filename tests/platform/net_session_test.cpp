// Sessions of every transport (TCP on this machine's loopback addresses, the
// in-process one) and the in-process pair: images arrive byte for byte,
// strangers and a third player are turned away, a closed session drops its
// peer at once, and an oversized frame cannot reach the receiver.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace {

using namespace plat::net;

// Sixteen bytes that a joining side must match. The hand-made client below sends these same bytes
// as the payload of its Hello frame.
const Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11, 0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
// Same length as Game but different from the first byte on, so a host opened with Game has to
// refuse it.
const Identity Stranger{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Copies the characters without a terminating zero. Zeros inside the string survive, provided the
// string was built with an explicit length.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The next message or notice within two seconds, or an empty record.
Received Next(Session& session) {
  // When Receive fails, the record is reset, so a timeout shows up as sender 0 with no bytes,
  // which NoticeType turns into 0.
  Received r;
  if (!session.Receive(r, 2000)) r = Received{};
  return r;
}

uint32_t NoticeType(const Received& r) {
  return r.from == 0 && r.bytes.size() == NoticeSize ? wire::GetWord(r.bytes.data()) : 0;
}

const Provider& Tcp() { return *ProviderNamed(TcpIpProvider); }

// A transport, and the address of this machine it is tried on.
struct Place {
  std::string_view provider;
  const char* loopback;
  const Provider& Transport() const { return *ProviderNamed(provider); }
};

// Both ends of one connection with the player each created. The joiner stays null when joining
// failed, so tests assert on it first.
struct Pair {
  // Members are destroyed in reverse order, so the joiner goes away before the host.
  std::unique_ptr<Session> host, joiner;
  uint32_t hostPlayer = 0, joinerPlayer = 0;
};

Pair Connect(const Place& place) {
  const Provider& transport = place.Transport();
  const std::string loopback = place.loopback;
  Pair p;
  OpenError error = OpenError::None;
  p.host = transport.host({loopback, 0}, Game, "first", error);
  EXPECT_NE(p.host, nullptr);
  if (!p.host) return p;
  p.hostPlayer = p.host->CreatePlayer();
  // The host answers a greeting only while it reads, as its receive thread would.
  bool arrived = false;
  std::thread wait([&] { arrived = p.host->WaitForPeer(4000); });
  p.joiner = transport.join({loopback, ListeningPort(*p.host)}, Game, error, {});
  wait.join();
  EXPECT_EQ(error, OpenError::None);
  EXPECT_TRUE(arrived);
  if (!p.joiner) return p;
  p.joinerPlayer = p.joiner->CreatePlayer();
  return p;
}

class SessionTest : public ::testing::TestWithParam<Place> {};

TEST_P(SessionTest, PlayersMeetAndImagesArriveByteForByte) {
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

TEST_P(SessionTest, PeerLeavingIsNoticedWithItsPlayer) {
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

// The descriptors a process has open.
size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Hosting and joining again and again costs no descriptor: a session closes
// all it opened (its sockets and its wake-up pipe).
TEST_P(SessionTest, ASessionGoneLeavesNoDescriptorOpen) {
  const size_t before = OpenDescriptors();
  for (int i = 0; i < 2; ++i) {
    Pair p = Connect(GetParam());
    ASSERT_TRUE(p.joiner);
    EXPECT_EQ(NoticeType(Next(*p.host)), NoticePlayerCreated);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// A receive given no time looks at what has come and waits for nothing: a
// message sent half a second later is not what it returns.
TEST_P(SessionTest, AReceiveGivenNoTimeWaitsForNothing) {
  Pair p = Connect(GetParam());
  ASSERT_TRUE(p.joiner);
  EXPECT_EQ(NoticeType(Next(*p.host)), NoticePlayerCreated);
  // The joiner can send to the host's player once it has heard of it.
  EXPECT_EQ(NoticeType(Next(*p.joiner)), NoticePlayerCreated);
  const std::vector<uint8_t> late = Bytes("conti");
  SendError sent = SendError::NotConnected;
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sent = p.joiner->Send(p.joinerPlayer, p.hostPlayer, late.data(), late.size());
  });
  Received r;
  EXPECT_FALSE(p.host->Receive(r, 0));
  sender.join();
  ASSERT_EQ(sent, SendError::None);
  EXPECT_EQ(Next(*p.host).bytes, late);
}

// A copy that leaves before it made its player is no player leaving: the
// other side hears of no departure.
TEST_P(SessionTest, LeavingBeforeMakingAPlayerTellsNoDeparture) {
  const Provider& transport = GetParam().Transport();
  OpenError error = OpenError::None;
  std::unique_ptr<Session> host = transport.host({GetParam().loopback, 0}, Game, "first", error);
  ASSERT_NE(host, nullptr);
  const uint32_t hostPlayer = host->CreatePlayer();
  bool arrived = false;
  std::thread wait([&] { arrived = host->WaitForPeer(4000); });
  std::unique_ptr<Session> joiner = transport.join({GetParam().loopback, ListeningPort(*host)}, Game, error, {});
  wait.join();
  ASSERT_NE(joiner, nullptr);
  ASSERT_TRUE(arrived);
  joiner->Close();
  Received r;
  for (int i = 0; i < 6; ++i) {
    if (host->Receive(r, 50)) {
      EXPECT_NE(NoticeType(r), NoticePlayerDestroyed);
    }
  }
  EXPECT_NE(hostPlayer, 0u);
}

// The mail box drops a flooding peer by closing its own side: the peer must
// see the end then, not when the session is destroyed.
TEST_P(SessionTest, ClosingDropsThePeerAtOnce) {
  Pair p = Connect(GetParam());
  ASSERT_TRUE(p.joiner);
  EXPECT_EQ(NoticeType(Next(*p.joiner)), NoticePlayerCreated);
  p.host->Close();
  EXPECT_EQ(NoticeType(Next(*p.joiner)), NoticePlayerDestroyed);
}

TEST_P(SessionTest, RefusesAnotherApplicationAndAThirdPlayer) {
  Pair p = Connect(GetParam());
  ASSERT_TRUE(p.joiner);
  const Address at{GetParam().loopback, ListeningPort(*p.host)};
  std::unique_ptr<Session> third;
  OpenError error = OpenError::None;
  std::thread pump([&] {
    Received r;
    for (int i = 0; i < 30; ++i) p.host->Receive(r, 50);
  });
  third = GetParam().Transport().join(at, Game, error, {});
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(error, OpenError::SessionFull);
  third = GetParam().Transport().join(at, Stranger, error, {});
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(error, OpenError::WrongIdentity);
  pump.join();
  EXPECT_EQ(p.host->Players().size(), 2u);
}

TEST_P(SessionTest, ReceiveEndsWhenClosedFromAnotherThread) {
  OpenError error = OpenError::None;
  auto host = GetParam().Transport().host({GetParam().loopback, 0}, Game, "idle", error);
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
sockaddr_in LoopbackV4(uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return to;
}

std::chrono::microseconds ThreadCpu() {
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  return std::chrono::seconds(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         std::chrono::microseconds(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
}

// With no descriptor left for a waiting connection, the host frees the
// connections that have not greeted and rests between looks at the
// listener, instead of spinning on accept; the greeted peer stays.
TEST(TcpSession, OutOfDescriptorsTheHostRestsAndFreesStrangers) {
  for (const bool greeted : {false, true}) {
    SCOPED_TRACE(greeted ? "the peer is in" : "a stranger waits");
    OpenError error = OpenError::None;
    auto host = Tcp().host({"127.0.0.1", 0}, Game, "crowded", error);
    ASSERT_TRUE(host);
    const sockaddr_in at = LoopbackV4(ListeningPort(*host));
    const int first = socket(AF_INET, SOCK_STREAM, 0);
    const int second = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(first, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    Received r;
    if (greeted) {
      const auto hello = wire::MakeFrame(wire::Hello, Game.data(), Game.size());
      ASSERT_EQ(send(first, hello.data(), hello.size(), 0), static_cast<ssize_t>(hello.size()));
      ASSERT_TRUE(host->WaitForPeer(2000));
      uint8_t welcome[wire::HeaderSize];
      pollfd wait{first, POLLIN, 0};
      ASSERT_EQ(poll(&wait, 1, 2000), 1);
      ASSERT_EQ(recv(first, welcome, sizeof welcome, 0), static_cast<ssize_t>(sizeof welcome));
    } else {
      host->Receive(r, 100);  // taken in, not yet greeting
    }
    // From here no descriptor can be made, and the second connection waits
    // to be taken.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    const int lowest = dup(0);
    close(lowest);
    limit.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const int connected = connect(second, reinterpret_cast<const sockaddr*>(&at), sizeof at);
    const auto cpu = ThreadCpu();
    host->Receive(r, 1000);
    const auto spent = ThreadCpu() - cpu;
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(connected, 0);
    EXPECT_LT(spent, std::chrono::milliseconds(250));
    uint8_t byte = 0;
    const ssize_t got = recv(first, &byte, 1, MSG_DONTWAIT);
    if (greeted) {
      EXPECT_EQ(got, -1);  // open, and quiet
      EXPECT_TRUE(host->WaitForPeer(0));
    } else {
      EXPECT_EQ(got, 0);  // closed by the host
    }
    close(first);
    close(second);
  }
}

// A join waiting on a host that takes the connection and never answers asks
// its watch all the while, about every 50 ms, and gives up at once when the
// watch says so.
TEST(TcpSession, AJoinAsksItsWatchAndStopsWhenItSaysSo) {
  const int mute = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ASSERT_EQ(bind(mute, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(mute, 4), 0);
  getsockname(mute, reinterpret_cast<sockaddr*>(&at), &size);
  const Address where{"127.0.0.1", ntohs(at.sin_port)};
  int asked = 0;
  OpenError error = OpenError::None;
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_FALSE(Tcp().join(where, Game, error, [&] { return ++asked < 10; }));
  const auto took = std::chrono::steady_clock::now() - begun;
  EXPECT_EQ(error, OpenError::Cancelled);
  EXPECT_EQ(asked, 10);
  EXPECT_LT(took, std::chrono::milliseconds(1500));
  close(mute);
}

// A copy started with its standard input closed joins on descriptor 0: its
// player is told to the host like any other.
TEST(TcpSession, AJoinerOnDescriptorZeroTellsItsPlayer) {
  OpenError error = OpenError::None;
  std::unique_ptr<Session> host = Tcp().host({"127.0.0.1", 0}, Game, "first", error);
  ASSERT_NE(host, nullptr);
  host->CreatePlayer();
  bool arrived = false;
  std::thread wait([&] { arrived = host->WaitForPeer(4000); });
  const int input = dup(STDIN_FILENO);
  close(STDIN_FILENO);
  std::unique_ptr<Session> joiner = Tcp().join({"127.0.0.1", ListeningPort(*host)}, Game, error, {});
  struct stat zero {};
  const bool joinedOnZero = fstat(STDIN_FILENO, &zero) == 0 && S_ISSOCK(zero.st_mode);
  const uint32_t joinerPlayer = joiner ? joiner->CreatePlayer() : 0;
  wait.join();
  const Received told = Next(*host);
  joiner.reset();
  if (input >= 0) {
    dup2(input, STDIN_FILENO);
    close(input);
  }
  ASSERT_TRUE(arrived);
  ASSERT_TRUE(joinedOnZero);
  ASSERT_EQ(NoticeType(told), NoticePlayerCreated);
  EXPECT_EQ(wire::GetWord(told.bytes.data() + 8), joinerPlayer);
}

TEST(TcpSession, OversizedFrameIsSkippedAndTheStreamStaysInStep) {
  OpenError error = OpenError::None;
  auto host = Tcp().host({"127.0.0.1", 0}, Game, "guarded", error);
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

TEST_P(SessionTest, SessionsAreFoundByIdentityWhileTheyHaveRoom) {
  const Provider& transport = GetParam().Transport();
  const std::string loopback = GetParam().loopback;
  OpenError error = OpenError::None;
  auto ours = transport.host({loopback, 0}, Game, "harbour", error);
  ASSERT_TRUE(ours);
  auto theirs = transport.host({loopback, 0}, Stranger, "elsewhere", error);
  ASSERT_TRUE(theirs);
  const uint16_t port = ListeningPort(*ours);
  std::vector<SessionInfo> found;
  std::thread pump([&] {
    Received r;
    for (int i = 0; i < 10; ++i) ours->Receive(r, 50);
  });
  found = transport.find({loopback, port}, Game, 300);
  EXPECT_TRUE(transport.find({loopback, ListeningPort(*theirs)}, Game, 200).empty());
  pump.join();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "harbour");
  EXPECT_EQ(found[0].address.host, loopback);
  EXPECT_EQ(found[0].address.port, port);
  // A joined session has no room left.
  std::thread serve([&] { ours->WaitForPeer(2000); });
  auto joiner = transport.join(found[0].address, Game, error, {});
  serve.join();
  ASSERT_TRUE(joiner);
  std::thread again([&] {
    Received r;
    for (int i = 0; i < 6; ++i) ours->Receive(r, 50);
  });
  EXPECT_TRUE(transport.find({loopback, port}, Game, 200).empty());
  again.join();
}

INSTANTIATE_TEST_SUITE_P(Transports, SessionTest,
                         ::testing::Values(Place{TcpIpProvider, "127.0.0.1"}, Place{TcpIpProvider, "::1"},
                                           Place{InProcessProvider, ""}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           const std::string where = info.param.loopback;
                           if (info.param.provider == InProcessProvider) return std::string("InProcess");
                           return std::string(where == "::1" ? "TcpIpv6" : "TcpIpv4");
                         });

TEST(Providers, EveryRowIsWholeAndNamedOnce) {
  ASSERT_FALSE(Providers().empty());
  EXPECT_EQ(&DefaultProvider(), Providers().front());
  EXPECT_EQ(DefaultProvider().name, TcpIpProvider);
  for (const Provider* row : Providers()) {
    EXPECT_EQ(ProviderNamed(row->name), row) << row->name;
    EXPECT_TRUE(row->host && row->join && row->find) << row->name;
  }
  EXPECT_EQ(ProviderNamed("carrier pigeon"), nullptr);
  EXPECT_FALSE(ProviderNamed(InProcessProvider)->offered);
}

TEST(LoopbackSession, PairBehavesLikeASession) {
  auto [a, b] = MakeLoopbackPair();
  // Both players exist before either side reads, so each notice has to wait in the other side's
  // queue.
  const uint32_t pa = a->CreatePlayer(), pb = b->CreatePlayer();
  EXPECT_EQ(NoticeType(Next(*b)), NoticePlayerCreated);
  EXPECT_EQ(NoticeType(Next(*a)), NoticePlayerCreated);
  const std::vector<uint8_t> end = Bytes("end");
  EXPECT_EQ(a->Send(pa, pb, end.data(), end.size()), SendError::None);
  // No player has id 999. The refused message must leave nothing behind: b reads "end" once and
  // then the notice of a's leaving.
  EXPECT_EQ(a->Send(pa, 999, end.data(), end.size()), SendError::NoSuchPlayer);
  EXPECT_EQ(Next(*b).bytes, end);
  a->Close();
  EXPECT_EQ(NoticeType(Next(*b)), NoticePlayerDestroyed);
  // Once the other end has closed, the error is NotConnected, not the NoSuchPlayer given for an
  // unknown id.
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
      {"host:1", true, "host", 1},
      {"host:65535", true, "host", 65535},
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
