// What the peer sends is filed by the main thread and decides nothing by
// itself: keys into the peer's table, a pause and its end, a continue, a
// departure into the news, handshakes one at a time; anything malformed is
// dropped and counted, and a peer that sends keys beyond the table is
// dropped. The waits then act on the news: a departure ends the game in
// order with its message, a pause the peer started runs here as the peer's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "network/lockstep.h"
#include "network/mirror_check.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/peer_wait.h"
#include "platform/backend.h"
#include "platform/paths.h"
#include "state/command_codes.h"
#include "state/player_state.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/platform/test_dir.h"

namespace {

int Exits = 0;
int Pauses = 0;
int32_t PausedAtEntry = -1;
void CountExit() { ++Exits; }
void CountPause() {
  ++Pauses;
  PausedAtEntry = ShellState.Paused;
  ShellState.Paused = 0;
}

class NetReceive : public ::testing::Test {
 protected:
  std::unique_ptr<plat::net::Session> peer;
  uint32_t peerId = 0, localId = 0;

  void SetUp() override {
    // The waits' boxes and pauses run over the headless display.
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    ResetNetworkState();
    ResetShellState();
    Exits = Pauses = 0;
    PausedAtEntry = -1;
    SetFrameServiceHooks({nullptr, CountPause, nullptr, CountExit, nullptr, nullptr});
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
  void TearDown() override {
    HoldMachineRealTime(false);
    ResetNetworkState();
    ResetFrameServiceHooks();
  }

  void PeerSends(const std::vector<uint8_t>& image) {
    ASSERT_EQ(peer->Send(peerId, localId, image.data(), image.size()), plat::net::SendError::None);
  }
  template <class Done>
  bool ServeUntil(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      WaitForNetworkMail(20);
      FileNetworkMail();
    }
    return true;
  }
  // Everything the peer got from this copy within ms.
  std::vector<std::vector<uint8_t>> PeerGot(int32_t ms) {
    std::vector<std::vector<uint8_t>> got;
    plat::net::Received r;
    while (peer->Receive(r, ms)) {
      if (r.from != 0) got.push_back(r.bytes);
    }
    return got;
  }
};

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }
std::vector<uint8_t> Data(int32_t value) {
  // Zero filling leaves bytes 4 to 7 clear, which terminates the kind before the value at byte 8.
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
  ASSERT_TRUE(ServeUntil([] { return PeerNews.pauseRequested; }));
  // Filed, not acted on: the pause is the waits' to start.
  EXPECT_EQ(ShellState.Paused, 0);
  EXPECT_EQ(Pauses, 0);
  PeerSends(Text("exitpse"));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.pauseEnded; }));
  EXPECT_FALSE(PeerNews.pauseRequested);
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
  EXPECT_FALSE(PeerNews.pauseRequested);
  PeerSends(longPause);
  ASSERT_TRUE(ServeUntil([] { return PeerNews.pauseRequested; }));
  SendNetworkPauseEnded();
  PeerSends(Text("exitpse"));
  PeerSends(Text("paused"));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.pauseRequested; }));
}

// A pause is seen before its end, however close behind the end comes.
TEST_F(NetReceive, APauseShowsEvenWhenItsEndFollowsAtOnce) {
  PeerSends(Text("paused"));
  PeerSends(Text("exitpse"));
  PeerSends(Data(1 * 256));
  ASSERT_TRUE(WaitForNetworkMail(1000));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  FileNetworkMail();
  EXPECT_TRUE(PeerNews.pauseRequested);
  ASSERT_TRUE(ServeUntil([] { return KeyTables.PeerKeyTable[0].free == 0; }));
  EXPECT_TRUE(PeerNews.pauseEnded);
}

// The peer's pause runs here as the peer's: Paused is set when the pause
// starts, which is how the pause knows to answer with its steps alone and to
// take the first release of the pause key as its end.
TEST_F(NetReceive, APauseThePeerStartedRunsAsThePeers) {
  PeerSends(Text("paused"));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.pauseRequested; }));
  EXPECT_TRUE(HeedPeer());
  EXPECT_EQ(Pauses, 1);
  EXPECT_EQ(PausedAtEntry, 1);
  EXPECT_FALSE(PeerNews.pauseRequested);
}

TEST_F(NetReceive, AContinueIsFiledForTheRoundToEnd) {
  RoundOver = 0;
  RoundResult = 1;
  PeerSends(Text("conti"));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.continued; }));
  EXPECT_EQ(RoundOver, 0);
  EXPECT_EQ(RoundResult, 1);
  EXPECT_EQ(TakeNextFrameKeys(), KeyWait::PeerContinued);
}

TEST_F(NetReceive, HandshakesWaitOneAtATime) {
  PeerSends(Text("send"));
  PeerSends(Text("OK"));
  NetMessage got;
  ASSERT_TRUE(ServeUntil([&] { return PeerNews.handshakeWaiting; }));
  ASSERT_TRUE(TakeHandshake(got));
  EXPECT_EQ(got.kind, NetKind::Send);
  EXPECT_FALSE(TakeHandshake(got));
  ASSERT_TRUE(ServeUntil([&] { return PeerNews.handshakeWaiting; }));
  ASSERT_TRUE(TakeHandshake(got));
  EXPECT_EQ(got.kind, NetKind::Ok);
}

TEST_F(NetReceive, MalformedMessagesAreDroppedAndCounted) {
  std::vector<uint8_t> shortTable = Text("rnd");
  shortTable.resize(8 + 100, 0);
  for (const auto& image : {Data(-5 * 256), Data(0 * 256 + 1), Data(2 * 256 + 99), shortTable, Text("xyzzy"),
                            Text("star"), Data(3 * 256), Data(3 * 256)}) {
    PeerSends(image);
  }
  PeerSends(Text("start"));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.handshakeWaiting; }));
  // The second key for frame 3 is refused; the first is filed.
  EXPECT_EQ(RefusedNetworkMessages(), 7u);
  int filed = 0;
  for (const KeyEntry& e : KeyTables.PeerKeyTable) filed += e.free == 0 ? 1 : 0;
  EXPECT_EQ(filed, 1);
  EXPECT_EQ(PeerNews.departure, PeerDeparture::None);
}

// Keys for every frame the table holds are filed; one further, and the
// peer is dropped: the waits end the game in order with the reason.
TEST_F(NetReceive, KeysBeyondTheTableDropThePeer) {
  for (int32_t frame = 2; frame <= KeyTableSize; ++frame) PeerSends(Data(frame * 256));
  PeerSends(Data(1 * 256));
  ASSERT_TRUE(ServeUntil([] { return PeerKeyWaiting(KeyTables, 1); }));
  EXPECT_EQ(PeerNews.departure, PeerDeparture::None);
  PeerSends(Data((KeyTableSize + 1) * 256));
  ASSERT_TRUE(ServeUntil([] { return PeerNews.departure != PeerDeparture::None; }));
  EXPECT_EQ(PeerNews.departure, PeerDeparture::Dropped);
  EXPECT_STREQ(PeerNews.dropReason, "The other copy sent more keys than the game can hold.");
  EXPECT_FALSE(HeedPeer());
  EXPECT_EQ(LastPeerWaitEnd(), PeerWaitEnd::SessionOver);
  EXPECT_EQ(Exits, 1);
  EXPECT_FALSE(NetworkSession.directPlay);
}

// A silent peer: the notice comes at one second of waiting and not before,
// and the wait ends with its box at twenty seconds and not before.
TEST_F(NetReceive, ASilentPeersNoticeAndEndComeAtTheirSecond) {
  const struct {
    uint32_t waitedMs;
    bool notice, ended;
  } rows[] = {{999, false, false}, {1000, true, false}, {19999, true, false}, {20000, false, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.waitedMs);
    HoldMachineRealTime(true);
    PeerWait wait;
    MoveHeldRealTime(r.waitedMs);
    const bool goesOn = wait.Pass();
    EXPECT_EQ(goesOn, !r.ended);
    EXPECT_EQ(ShellState.EscapeLeavesWait != 0, r.notice);
    EXPECT_EQ(Exits, r.ended ? 1 : 0);
    HoldMachineRealTime(false);
    if (r.ended) break;
  }
}

// Whatever a wait was waiting for, a peer that left ends it at once with
// "Network disconnected" and the orderly exit, in play or not.
TEST_F(NetReceive, APeerThatLeftEndsEveryWaitInOrder) {
  for (const int32_t pauseAllowed : {1, 0}) {
    SCOPED_TRACE(pauseAllowed);
    if (pauseAllowed == 0) SetUp();
    ShellState.PauseAllowed = pauseAllowed;
    peer->Close();
    ASSERT_TRUE(ServeUntil([] { return PeerNews.departure != PeerDeparture::None; }));
    EXPECT_EQ(PeerNews.departure, PeerDeparture::Left);
    EXPECT_EQ(Exits, 0);  // filed, not acted on
    EXPECT_EQ(TakeNextFrameKeys(), KeyWait::Ended);
    EXPECT_EQ(Exits, 1);
    EXPECT_FALSE(NetworkSession.directPlay);
    EXPECT_EQ(ShellState.NetworkGameActive, 0);
  }
}

// A hostile peer's stream of bad messages: each is dropped and counted, but
// the log takes only the session's first few lines.
TEST_F(NetReceive, ManyRefusalsLeaveAFewLines) {
  ::testing::internal::CaptureStderr();
  for (int n = 0; n < 300; ++n) PeerSends(Text("xyzzy"));
  PeerSends(Text("start"));
  const bool served = ServeUntil([] { return PeerNews.handshakeWaiting; });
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
  for (size_t n = 0; n <= MaxWaitingMessages; ++n) PeerSends(Text("xyzzy"));
  // The peer sees the end before this copy takes anything.
  plat::net::Received end;
  ASSERT_TRUE(peer->Receive(end, 5000));
  EXPECT_EQ(end.from, 0u);
  ASSERT_TRUE(ServeUntil([] { return PeerNews.departure != PeerDeparture::None; }));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(HeedPeer());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(NetworkSession.directPlay);
  EXPECT_NE(err.find("The other copy sent too much."), std::string::npos) << err;
  EXPECT_EQ(Exits, 1);
  EXPECT_EQ(RefusedNetworkMessages(), 0u);
}

TEST_F(NetReceive, SendingWithoutASessionDoesNothing) {
  CloseNetworkSession();
  SendNetSignal(NetKind::Start);
  plat::net::Received r;
  ASSERT_TRUE(peer->Receive(r, 1000));
  EXPECT_EQ(r.from, 0u);  // our player leaving, and nothing after it
  EXPECT_FALSE(peer->Receive(r, 50));
}

TEST_F(NetReceive, SentImagesAreByteExact) {
  SendNetSignal(NetKind::Start);
  NetMessage table;
  table.kind = NetKind::Rnd;
  table.table.fill(static_cast<int16_t>(0xABAB));
  SendNet(table);
  const auto got = PeerGot(200);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], Text("start"));
  ASSERT_EQ(got[1].size(), 520u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(got[1].data()), 4), std::string("rnd\0", 4));
  EXPECT_EQ(got[1][8], 0xAB);
  EXPECT_EQ(got[1][519], 0xAB);
}

// This copy's keys never reach past what the peer's key table can hold:
// KeyTableSize frames past the last frame the peer is known to have played.
TEST_F(NetReceive, KeysWaitForThePeersTableToHaveRoom) {
  StartLockstep();
  Lockstep.lead = MaxLead;
  SendLocalKeys(0);
  EXPECT_EQ(Lockstep.sendCounter, MaxLead + 1);
  // Ten frames on, this copy's own keys long taken; the peer not heard of.
  for (KeyEntry& e : KeyTables.LocalKeyTable) e.free = 1;
  PlayerState[0].FrameCount = 10;
  SendLocalKeys(0);
  EXPECT_EQ(Lockstep.sendCounter, KeyTableSize + 1);
  NotePeerPlayed(4);
  SendLocalKeys(0);
  EXPECT_EQ(Lockstep.sendCounter, 4 + KeyTableSize + 1);
  NotePeerPlayed(8);
  SendLocalKeys(0);
  EXPECT_EQ(Lockstep.sendCounter, 10 + MaxLead + 1);
  EXPECT_EQ(PeerGot(200).size(), static_cast<size_t>(10 + MaxLead));
}

// Before the first frame this copy sends the lead's frames ahead (frame 1 and
// the lead - 1 after it) and waits for the peer's first; then the round runs.
TEST_F(NetReceive, ThePreRollSendsTheLeadsFramesAndTakesTheFirst) {
  StartLockstep();
  Lockstep.lead = 4;
  PeerSends(Data(1 * 256 + 2));
  ASSERT_TRUE(LockstepPreRoll());
  EXPECT_EQ(Lockstep.sendCounter, 5);
  EXPECT_EQ(Lockstep.framesPlayed, 1);
  ApplyTakenKeys();
  EXPECT_EQ(PlayerState[1].Command, 2);
  std::vector<int32_t> frames;
  for (const std::vector<uint8_t>& image : PeerGot(200)) {
    int32_t value = 0;
    if (image.size() >= 12 && std::memcmp(image.data(), "data", 4) == 0) std::memcpy(&value, image.data() + 8, 4);
    frames.push_back(value / 256);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4}));
}

// A late peer costs this copy time, and the fire cooldown falls with it as
// in a frame's own wait: once per frame period waited.
TEST_F(NetReceive, TheFireCooldownFallsWhileTheKeysAreLate) {
  StartLockstep();
  Lockstep.lead = 1;
  PeerSends(Data(1 * 256));
  ASSERT_TRUE(LockstepPreRoll());
  PlayerState[0].FrameCount = 1;
  PlayerState[0].FireCooldown = 10;
  SendLocalKeys(0);
  std::thread late([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    PeerSends(Data(2 * 256));
  });
  EXPECT_EQ(TakeNextFrameKeys(), KeyWait::Taken);
  late.join();
  EXPECT_LE(PlayerState[0].FireCooldown, 8) << "400 ms are five frame periods";
}

// The two copies' hashes of a frame meet whichever comes first: the peer's
// before this copy's own, or after it.
TEST(MirrorCheck, AMismatchShowsWhicheverHashComesFirst) {
  plat::SetHomeOverride(plat_test::FreshTestDir().string());  // where the report goes
  for (const bool peerFirst : {true, false}) {
    ResetMirrorCheck();
    if (peerFirst) NotePeerMirror(5, 0x1111);
    NoteOwnMirror(5, 0x2222, 0, 0);
    if (!peerFirst) NotePeerMirror(5, 0x1111);
    EXPECT_TRUE(MirrorMismatchSeen()) << peerFirst;
    EXPECT_EQ(MirrorMismatchFrame(), 5) << peerFirst;
  }
  ResetMirrorCheck();
  plat::SetHomeOverride("");
}

// A round's frames begin again at 1: no key of a new round carries the hash
// of a frame of the round before.
TEST_F(NetReceive, ANewRoundForgetsTheLastRoundsMirrorFrame) {
  NoteOwnMirror(40, 0x1234, 0, 0);
  ASSERT_EQ(LastMirrorFrame(), 40);
  StartLockstep();
  EXPECT_EQ(LastMirrorFrame(), 0);
}

// The figures of a session are told at its end and start again from
// nothing for the next.
TEST(LockstepFigures, EachSessionTellsItsOwn) {
  Lockstep = LockstepRecord{};
  Lockstep.framesPlayed = 30;
  Lockstep.framesWaited = 2;
  Lockstep.longestWaitMs = 500;
  testing::internal::CaptureStderr();
  NoteLockstepFigures();
  NoteLockstepFigures();  // nothing played since: nothing told
  Lockstep.framesPlayed = 20;
  NoteLockstepFigures();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("30 frames played, 2 waited for the peer's keys past a round's start, longest 500 ms\n"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("20 frames played, 0 waited for the peer's keys past a round's start, longest 0 ms\n"),
            std::string::npos)
      << told;
  size_t lines = 0;
  for (const char c : told) lines += c == '\n';
  EXPECT_EQ(lines, 2u) << told;
}

// The lead covers half the round trip and 20 ms more in whole 80 ms frames.
TEST(LockstepLead, CoversHalfTheRoundTripAndTwentyMilliseconds) {
  const struct {
    int32_t roundTripMs, lead;
  } cases[] = {{-1, MinLead}, {0, MinLead}, {120, 1},   {121, 2},        {280, 2},         {281, 3},
               {440, 3},      {441, 4},     {2520, 16}, {2521, MaxLead}, {100000, MaxLead}};
  for (const auto& c : cases) EXPECT_EQ(LeadForRoundTrip(c.roundTripMs), c.lead) << c.roundTripMs;
}

// One accepted fire of this copy's player opens a cooldown: a fire while it
// runs goes as no command, and any command that goes closes the input.
TEST(LockstepFire, OneFireOpensTheCooldown) {
  const struct {
    int16_t inputOpen, command, cooldown;
    int16_t commandAfter, inputOpenAfter, cooldownAfter;
  } cases[] = {
      {1, Command::Fire, 0, Command::Fire, 0, 10},  {1, Command::Fire, 1, Command::None, 1, 1},
      {1, Command::Fire, 10, Command::None, 1, 10}, {0, Command::Fire, 0, Command::Fire, 0, 0},
      {1, Command::None, 0, Command::None, 1, 0},   {1, Command::Left, 3, Command::Left, 0, 3},
  };
  for (const auto& c : cases) {
    PlayerStateRecord& p = PlayerState[0];
    p.InputOpen = c.inputOpen;
    p.Command = c.command;
    p.FireCooldown = c.cooldown;
    FilterLocalFire();
    EXPECT_EQ(p.Command, c.commandAfter) << c.inputOpen << " " << c.command << " " << c.cooldown;
    EXPECT_EQ(p.InputOpen, c.inputOpenAfter) << c.inputOpen << " " << c.command << " " << c.cooldown;
    EXPECT_EQ(p.FireCooldown, c.cooldownAfter) << c.inputOpen << " " << c.command << " " << c.cooldown;
  }
}

}  // namespace
