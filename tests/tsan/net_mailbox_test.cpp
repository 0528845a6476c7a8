// The receive thread files what arrives, in order, while the main thread
// sends and takes; it ends when the session is closed. Built a second time
// under ThreadSanitizer (tidepop_tsan_tests).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "network/net_mailbox.h"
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

TEST(NetMailbox, TcpMessagesArriveInOrder) {
  plat::net::OpenError error = plat::net::OpenError::None;
  const plat::net::Identity id{7};
  auto host = plat::net::HostSession({"127.0.0.1", 0}, id, "tsan", error);
  ASSERT_TRUE(host);
  bool arrived = false;
  std::thread wait([&] { arrived = host->WaitForPeer(4000); });
  auto joiner = plat::net::JoinSession({"127.0.0.1", plat::net::ListeningPort(*host)}, id, error);
  // Joined before the assertions: returning early with a joinable thread would terminate the
  // program, and arrived may be read only once its writer has ended.
  wait.join();
  ASSERT_TRUE(joiner);
  ASSERT_TRUE(arrived);
  ExchangeInOrder(*host, *joiner);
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
