// What the peer sends, acted on by the main thread: keys into the peer's
// table, pause and its end, continue, handshakes into the receive buffer;
// anything malformed dropped and counted; a peer leaving outside play closes
// the session quietly, and during play ends the game in order.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frame/frame_service_hooks.h"
#include "network/net_state.h"
#include "network/network.h"
#include "state/player_state.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

class NetReceive : public ::testing::Test {
 protected:
  std::unique_ptr<plat::net::Session> peer;
  uint32_t peerId = 0, localId = 0;

  void SetUp() override {
    ResetNetworkState();
    ResetShellState();
    PlayerState[0].FrameCount = 0;
    auto [mine, theirs] = plat::net::MakeLoopbackPair();
    peer = std::move(theirs);
    NetworkSession.directPlay = std::move(mine);
    localId = NetworkSession.localPlayer = NetworkSession.directPlay->CreatePlayer();
    peerId = peer->CreatePlayer();
    plat::net::Received ours;
    EXPECT_TRUE(peer->Receive(ours, 1000));  // our player, as the peer sees it appear
    StartReceiveThread();
    // The peer's player appears.
    ServeUntil([] { return ShellState.NetworkGameActive != 0; });
    EXPECT_EQ(NetworkSession.peerPlayer, peerId);
  }
  void TearDown() override { ResetNetworkState(); }

  void PeerSends(const std::vector<uint8_t>& image) {
    ASSERT_EQ(peer->Send(peerId, localId, image.data(), image.size()), plat::net::SendError::None);
  }
  template <class Done>
  bool ServeUntil(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      WaitForNetworkMail(20);
      ServiceNetwork();
    }
    return true;
  }
};

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }
std::vector<uint8_t> Data(int32_t value) {
  std::vector<uint8_t> image(12, 0);
  std::memcpy(image.data(), "data", 4);
  std::memcpy(image.data() + 8, &value, 4);
  return image;
}

TEST_F(NetReceive, KeysPauseAndItsEnd) {
  PeerSends(Data(1 * 256 + 2));
  ASSERT_TRUE(ServeUntil([] { return KeyTables.PeerKeyTable[0].free == 0; }));
  EXPECT_EQ(KeyTables.PeerKeyTable[0].frame, 1);
  PeerSends(Text("paused"));
  ASSERT_TRUE(ServeUntil([] { return ShellState.Paused != 0; }));
  EXPECT_EQ(NetworkWords.messageFlag, 2);
  PeerSends(Text("exitpse"));
  ASSERT_TRUE(ServeUntil([] { return ShellState.Paused == 0; }));
  EXPECT_EQ(NetworkWords.messageFlag, 0);
}

// After this copy's pause ended, the peer's pause steps sent before it saw
// the end are stale; its own end, or a new pause by its key, counts again.
TEST_F(NetReceive, StalePauseStepsDoNotPauseAgain) {
  std::vector<uint8_t> longPause = Text("paused");
  longPause.resize(14, 0);
  SendNetworkPauseEnded();
  PeerSends(Text("paused"));
  PeerSends(Data(1 * 256));
  ASSERT_TRUE(ServeUntil([] { return KeyTables.PeerKeyTable[0].free == 0; }));
  EXPECT_EQ(ShellState.Paused, 0);
  PeerSends(longPause);
  ASSERT_TRUE(ServeUntil([] { return ShellState.Paused != 0; }));
  ShellState.Paused = 0;
  SendNetworkPauseEnded();
  PeerSends(Text("exitpse"));
  PeerSends(Text("paused"));
  ASSERT_TRUE(ServeUntil([] { return ShellState.Paused != 0; }));
}

// A pause is seen before its end, however close behind the end comes.
TEST_F(NetReceive, APauseShowsEvenWhenItsEndFollowsAtOnce) {
  PeerSends(Text("paused"));
  PeerSends(Text("exitpse"));
  PeerSends(Data(1 * 256));
  ASSERT_TRUE(WaitForNetworkMail(1000));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ServiceNetwork();
  EXPECT_EQ(ShellState.Paused, 1);
  ASSERT_TRUE(ServeUntil([] { return KeyTables.PeerKeyTable[0].free == 0; }));
  EXPECT_EQ(ShellState.Paused, 0);
}

TEST_F(NetReceive, ContinueEndsTheRoundAndTheKeyWait) {
  RoundOver = 0;
  RoundResult = 1;
  PeerSends(Text("conti"));
  ASSERT_TRUE(ServeUntil([] { return RoundOver != 0; }));
  EXPECT_EQ(RoundResult, 4);
  EXPECT_EQ(NetworkWords.FrameKeysReady, 1);
}

TEST_F(NetReceive, HandshakesWaitOneAtATimeInTheBuffer) {
  PeerSends(Text("send"));
  PeerSends(Text("OK"));
  ASSERT_TRUE(ServeUntil([] { return NetworkWords.messageFlag == 1; }));
  EXPECT_TRUE(ReceivedBegins("send"));
  MarkReceivedTaken();
  NetworkWords.messageFlag = 0;
  ASSERT_TRUE(ServeUntil([] { return NetworkWords.messageFlag == 1; }));
  EXPECT_TRUE(ReceivedBegins("OK"));
}

TEST_F(NetReceive, MalformedMessagesAreDroppedAndCounted) {
  std::vector<uint8_t> shortTable = Text("rnd");
  shortTable.resize(8 + 100, 0);
  for (const auto& image :
       {Data(-5 * 256), Data(9000 * 256 + 1), Data(2 * 256 + 99), shortTable, Text("xyzzy"), Text("star")}) {
    PeerSends(image);
  }
  PeerSends(Text("start"));
  ASSERT_TRUE(ServeUntil([] { return NetworkWords.messageFlag == 1; }));
  EXPECT_TRUE(ReceivedBegins("start"));
  EXPECT_EQ(RefusedNetworkMessages(), 6u);
  for (const KeyEntry& e : KeyTables.PeerKeyTable) EXPECT_EQ(e.free, 1);
}

// A hostile peer's stream of bad messages: each is dropped and counted, but
// the log takes only the session's first few lines.
TEST_F(NetReceive, ManyRefusalsLeaveAFewLines) {
  ::testing::internal::CaptureStderr();
  for (int n = 0; n < 300; ++n) PeerSends(Text("xyzzy"));
  PeerSends(Text("start"));
  const bool served = ServeUntil([] { return NetworkWords.messageFlag == 1; });
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(served);
  EXPECT_EQ(RefusedNetworkMessages(), 300u);
  size_t lines = 0;
  for (size_t at = err.find("dropped a message"); at != std::string::npos; at = err.find("dropped a message", at + 1))
    ++lines;
  EXPECT_EQ(lines, plat::net::RefusalLinesShown) << err;
}

// Sent faster than the game takes: the peer is dropped with its message, and
// the game ends in order.
TEST_F(NetReceive, AFloodingPeerIsDroppedWithItsMessage) {
  static int exits = 0;
  exits = 0;
  SetFrameServiceHooks({.exitGame = [] { ++exits; }});
  for (size_t n = 0; n <= MaxWaitingMessages; ++n) PeerSends(Text("xyzzy"));
  // The peer sees the end before this copy takes anything.
  plat::net::Received end;
  ASSERT_TRUE(peer->Receive(end, 5000));
  EXPECT_EQ(end.from, 0u);
  ::testing::internal::CaptureStderr();
  const bool dropped = ServeUntil([] { return !NetworkSession.directPlay; });
  const std::string err = ::testing::internal::GetCapturedStderr();
  ResetFrameServiceHooks();
  ASSERT_TRUE(dropped);
  EXPECT_NE(err.find("The other copy sent too much."), std::string::npos) << err;
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(RefusedNetworkMessages(), 0u);
}

TEST_F(NetReceive, PeerLeavingOutsidePlayClosesQuietly) {
  ShellState.PauseAllowed = 0;
  peer->Close();
  ASSERT_TRUE(ServeUntil([] { return !NetworkSession.directPlay; }));
  EXPECT_EQ(ShellState.NetworkGameActive, 0);
  EXPECT_EQ(NetworkSession.peerPlayer, 0u);
}

TEST_F(NetReceive, SendingWithoutASessionDoesNothing) {
  CloseNetworkSession();
  SendNetMessage("start", 0);
  plat::net::Received r;
  ASSERT_TRUE(peer->Receive(r, 1000));
  EXPECT_EQ(r.from, 0u);  // our player leaving, and nothing after it
  EXPECT_FALSE(peer->Receive(r, 50));
}

TEST_F(NetReceive, SentImagesAreByteExact) {
  ServeUntil([] { return true; });
  NetworkSession.peerPlayer = peerId;
  SendNetMessage("start", 0);
  std::memset(NetworkWords.sendBuffer + 8, 0xAB, 512);
  SendNetMessage("rnd", 512);
  plat::net::Received r;
  ASSERT_TRUE(peer->Receive(r, 1000));
  EXPECT_EQ(r.bytes, Text("start"));
  ASSERT_TRUE(peer->Receive(r, 1000));
  ASSERT_EQ(r.bytes.size(), 520u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.bytes.data()), 4), std::string("rnd\0", 4));
  EXPECT_EQ(r.bytes[8], 0xAB);
  EXPECT_EQ(r.bytes[519], 0xAB);
}

}  // namespace
