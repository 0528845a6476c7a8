// The receive thread files what arrives, in order, while the main thread
// sends and takes; it ends when the session is closed. Built a second time
// under ThreadSanitizer (tidepop_tsan_tests).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "network/net_mailbox.h"
#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace {

using plat::net::Received;

// Builds a 12-byte message: the tag "data", four zero bytes, then n in the machine's own byte
// order at offset 8, where NumberOf reads it back.
std::vector<uint8_t> Numbered(int32_t n) {
  std::vector<uint8_t> image(12, 0);
  std::memcpy(image.data(), "data", 4);
  std::memcpy(image.data() + 8, &n, 4);
  return image;
}

// A message of another size gives -1, which equals no expected number, so it fails the comparison
// instead of being read past its end.
int32_t NumberOf(const Received& r) {
  int32_t n = -1;
  if (r.bytes.size() == 12) std::memcpy(&n, r.bytes.data() + 8, 4);
  return n;
}

void ExchangeInOrder(plat::net::Session& a, plat::net::Session& b) {
  const uint32_t pa = a.CreatePlayer(), pb = b.CreatePlayer();
  NetMailbox boxA, boxB;
  boxA.Start(a);
  boxB.Start(b);
  constexpr int32_t Count = 2000;
  // Each side's first mail is the other's player appearing.
  Received r;
  // This mail has to be taken off first, or it would be compared with number 0 and push every
  // later number one place back.
  ASSERT_TRUE(boxA.WaitForMail(2000));
  ASSERT_TRUE(boxA.Take(r));
  EXPECT_EQ(r.from, 0u);
  ASSERT_TRUE(boxB.WaitForMail(2000));
  ASSERT_TRUE(boxB.Take(r));
  std::thread other([&] {
    for (int32_t n = 0; n < Count; ++n) {
      const auto image = Numbered(n);
      // A failed ASSERT leaves only this lambda: the sending stops, and the loop below then runs
      // until giveUp.
      ASSERT_EQ(b.Send(pb, pa, image.data(), image.size()), plat::net::SendError::None);
    }
  });
  int32_t expected = 0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (expected < Count && std::chrono::steady_clock::now() < giveUp) {
    if (!boxA.Take(r)) {
      // The bounded wait lets the loop look at the deadline again when nothing arrives.
      boxA.WaitForMail(100);
      continue;
    }
    EXPECT_EQ(NumberOf(r), expected);
    ++expected;
  }
  // The thread uses b, pa and pb by reference, so it must end before the mailboxes stop and the
  // locals go.
  other.join();
  EXPECT_EQ(expected, Count);
  boxA.Stop();
  boxB.Stop();
  EXPECT_FALSE(boxA.Running());
}

TEST(NetMailbox, LoopbackMessagesArriveInOrder) {
  auto [a, b] = plat::net::MakeLoopbackPair();
  ExchangeInOrder(*a, *b);
}

struct Joined {
  std::unique_ptr<plat::net::Session> host, joiner;
};

// A host and a joiner of the transport on this machine.
Joined Join(std::string_view provider) {
  plat::net::OpenError error = plat::net::OpenError::None;
  const plat::net::Identity id{7};
  const plat::net::Provider& transport = *plat::net::ProviderNamed(provider);
  const std::string loopback = provider == plat::net::TcpIpProvider ? "127.0.0.1" : "";
  Joined j;
  j.host = transport.host({loopback, 0}, id, "tsan", error);
  if (!j.host) return j;
  bool arrived = false;
  std::thread wait([&] { arrived = j.host->WaitForPeer(4000); });
  j.joiner = transport.join({loopback, plat::net::ListeningPort(*j.host)}, id, error, {});
  wait.join();
  if (!arrived) j.joiner.reset();
  return j;
}

TEST(NetMailbox, TcpMessagesArriveInOrder) {
  Joined j = Join(plat::net::TcpIpProvider);
  ASSERT_TRUE(j.joiner);
  ExchangeInOrder(*j.host, *j.joiner);
}

// The peer sends while the game takes nothing: up to the bounds everything
// waits, in order; one message past either bound drops the peer, and all
// that is left to take is the notice.
TEST(NetMailbox, AFloodPastTheBoundDropsThePeer) {
  struct Case {
    std::string_view provider;
    size_t size;
    size_t count;
    bool dropped;
  };
  constexpr size_t Largest = plat::net::MaxMessageSize;
  const Case cases[] = {
      {plat::net::InProcessProvider, 12, MaxWaitingMessages, false},
      {plat::net::InProcessProvider, 12, MaxWaitingMessages + 1, true},
      {plat::net::InProcessProvider, Largest, MaxWaitingBytes / Largest, false},
      {plat::net::InProcessProvider, Largest, MaxWaitingBytes / Largest + 1, true},
      {plat::net::TcpIpProvider, 12, MaxWaitingMessages + 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.provider) + ": " + std::to_string(c.count) + " of " + std::to_string(c.size));
    Joined j = Join(c.provider);
    ASSERT_TRUE(j.joiner);
    const uint32_t host = j.host->CreatePlayer(), joiner = j.joiner->CreatePlayer();
    NetMailbox box;
    box.Start(*j.host);
    Received r;
    ASSERT_TRUE(box.WaitForMail(2000));
    ASSERT_TRUE(box.Take(r));                 // the joiner's player appears
    ASSERT_TRUE(j.joiner->Receive(r, 2000));  // and the host's
    std::vector<uint8_t> image(c.size, 0);
    size_t sent = 0;
    for (; sent < c.count; ++sent) {
      std::memcpy(image.data(), &sent, sizeof(int32_t));
      if (j.joiner->Send(joiner, host, image.data(), image.size()) != plat::net::SendError::None) break;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    if (c.dropped) {
      // The peer sees its session end.
      bool ended = false;
      while (!ended && std::chrono::steady_clock::now() < giveUp) {
        ended = j.joiner->Receive(r, 100) && r.from == 0;
      }
      EXPECT_TRUE(ended);
      ASSERT_TRUE(box.WaitForMail(2000));
      ASSERT_TRUE(box.Take(r));
      EXPECT_EQ(r.from, 0u);
      ASSERT_EQ(r.bytes.size(), plat::net::NoticeSize);
      EXPECT_EQ(plat::net::wire::GetWord(r.bytes.data()), NoticeSentTooMuch);
      EXPECT_FALSE(box.Take(r));
      EXPECT_EQ(j.host->Send(host, joiner, image.data(), 4), plat::net::SendError::NotConnected);
    } else {
      EXPECT_EQ(sent, c.count);
      while (box.Waiting() < c.count && std::chrono::steady_clock::now() < giveUp) box.WaitForMail(10);
      EXPECT_FALSE(j.joiner->Receive(r, 50));  // still in the session
      for (size_t n = 0; n < c.count; ++n) {
        ASSERT_TRUE(box.Take(r));
        ASSERT_EQ(r.bytes.size(), c.size);
        int32_t number = -1;
        std::memcpy(&number, r.bytes.data(), sizeof number);
        ASSERT_EQ(number, static_cast<int32_t>(n));
      }
      EXPECT_FALSE(box.Take(r));
    }
    box.Stop();
  }
}

TEST(NetMailbox, StopsWhileTheThreadWaits) {
  auto [a, b] = plat::net::MakeLoopbackPair();
  NetMailbox box;
  box.Start(*a);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto before = std::chrono::steady_clock::now();
  box.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  Received r;
  EXPECT_FALSE(box.Take(r));
}

}  // namespace

namespace {

// The transport notes skipped frames on the receive thread while the game
// notes the messages it drops: one budget for both.
TEST(PeerRefusalLog, TwoThreadsShareOneBudget) {
  plat::net::RestartPeerRefusalLog();
  ::testing::internal::CaptureStderr();
  auto refuse = [] {
    for (int n = 0; n < 500; ++n) plat::net::LogPeerRefusal("dropped a message of 0 bytes (unknown kind):");
  };
  std::thread receiving(refuse);
  refuse();
  receiving.join();
  plat::net::RestartPeerRefusalLog();
  const std::string err = ::testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, plat::net::RefusalLinesShown + 1) << err;
  EXPECT_NE(err.find("980 more refused, not shown"), std::string::npos) << err;
}

}  // namespace
