#include "network/lockstep.h"

#include <algorithm>
#include <cstdio>

#include "frame/frame_service.h"
#include "network/mirror_check.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "network/peer_wait.h"
#include "state/command_codes.h"
#include "state/player_state.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t FireCooldownFrames = 10;
constexpr uint32_t FramePeriodMs = FramePeriod * 16;
// The frames of a session whose long waits are noted one by one; the
// session's figures at its end count them all.
constexpr int32_t LongWaitsNoted = 20;

void LowerCooldowns() {
  for (PlayerStateRecord& side : PlayerState)
    if (side.FireCooldown > 0) --side.FireCooldown;
}

// A late peer costs this copy time; the cooldowns fall once per frame
// period of it, as they do in a frame's own wait.
class CooldownClock {
 public:
  CooldownClock() : start_(FrameTicks()) {}
  void Catch() {
    while ((FrameTicks() - start_) / FramePeriod > lowered_) {
      LowerCooldowns();
      ++lowered_;
    }
  }

 private:
  uint32_t start_;
  uint32_t lowered_ = 0;
};

void NoteKeyWait(int32_t frame, uint32_t waitedMs) {
  if (waitedMs == 0) return;
  ++Lockstep.framesWaited;
  Lockstep.longestWaitMs = std::max(Lockstep.longestWaitMs, waitedMs);
  if (waitedMs <= FramePeriodMs || Lockstep.framesWaited > LongWaitsNoted) return;
  std::fprintf(stderr, "tidepop: network: frame %d waited %u ms for the peer's keys\n", static_cast<int>(frame),
               static_cast<unsigned>(waitedMs));
}

// Stores and sends this copy's command for the frame; false when the local
// table is full (the same frame goes again next time).
bool SendKey(int32_t frame, int16_t command) {
  // Only the low byte travels. A command outside the set (the computer may
  // aim one step past the launcher's range) does nothing here; sent as it
  // is, the peer would drop the key and both copies would wait for it.
  const int32_t low = KnownCommand(command & 0xFF) ? command & 0xFF : 0;
  if (StoreLocalKey(KeyTables, frame * 256 + low, frame) == 0) return false;
  NetMessage key;
  key.kind = NetKind::Data;
  key.frame = frame;
  key.command = low;
  key.hasMirror = true;
  key.mirrorFrame = LastMirrorFrame();
  key.mirrorHash = LastMirrorHash();
  SendNet(key);
  ++Lockstep.sendCounter;
  return true;
}

}  // namespace

int32_t LeadForRoundTrip(int32_t roundTripMs) {
  // lead * 80 ms >= roundTrip / 2 + 20 ms, in whole milliseconds.
  const int32_t lead = (std::max(roundTripMs, 0) + 40 + 159) / 160;
  return std::clamp(lead, MinLead, MaxLead);
}

void StartLockstep() {
  ResetKeyTables(KeyTables);
  Lockstep.sendCounter = 1;
  Lockstep.peerPlayed = 0;
  Lockstep.keys = FrameKeys{};
  PeerNews.continued = false;
  ResetMirrorCheck();
}

bool TakeBothKeys(int32_t frame) {
  Lockstep.keys = TakeFrameKeys(KeyTables, frame);
  return Lockstep.keys.found;
}

void FilterLocalFire() {
  PlayerStateRecord& p = PlayerState[0];
  if (p.InputOpen != 0 && p.Command == Command::Fire) {
    if (p.FireCooldown != 0) {
      p.Command = Command::None;
    } else {
      p.InputOpen = 0;
      p.FireCooldown = FireCooldownFrames;
    }
  }
  if (p.Command != Command::None) p.InputOpen = 0;
}

void SendLocalKeys(int16_t command) {
  const int32_t due = PlayerState[0].FrameCount + Lockstep.lead;
  // The peer holds keys up to KeyTableSize frames past the last frame it is
  // known to have played; one further would be dropped there.
  const int32_t reach = Lockstep.peerPlayed + KeyTableSize;
  while (Lockstep.sendCounter <= due && Lockstep.sendCounter <= reach) {
    if (!SendKey(Lockstep.sendCounter, command)) return;
    // Keys sent to catch up after a hold carry no command of their own.
    command = Command::None;
  }
}

bool LockstepPreRoll() {
  PeerWait wait;
  CooldownClock cooldowns;
  for (;;) {
    if (ServiceFrame(1)) FilterLocalFire();
    if (PlayersLeft()) return false;
    SendLocalKeys(PlayerState[0].Command);
    if (TakeBothKeys(1)) break;
    DebugTrace("get key false");
    if (!wait.Pass()) return false;
    cooldowns.Catch();
  }
  ++Lockstep.framesPlayed;
  // The child begins as the parent's first keys reach it; the parent holds
  // its first frame as long, so that the lead covers the line both ways.
  while (Lockstep.firstFrameAtMs != 0 && MachineClockMs() < Lockstep.firstFrameAtMs) {
    NetworkRest();
    if (!HeedPeer()) return false;
    ServiceFrame(0);
    if (PlayersLeft()) return false;
  }
  return true;
}

KeyWait TakeNextFrameKeys() {
  const int32_t frame = PlayerState[0].FrameCount + 1;
  FileNetworkMail();
  if (!HeedPeer()) return KeyWait::Ended;
  if (PeerNews.continued) return KeyWait::PeerContinued;
  if (TakeBothKeys(frame)) {
    ++Lockstep.framesPlayed;
    return KeyWait::Taken;
  }
  const uint32_t begunMs = MachineClockMs();
  PeerWait wait;
  CooldownClock cooldowns;
  for (;;) {
    if (!wait.Pass()) return KeyWait::Ended;
    cooldowns.Catch();
    if (PeerNews.continued) return KeyWait::PeerContinued;
    // The peer may have played on since this copy last sent.
    SendLocalKeys(Command::None);
    if (TakeBothKeys(frame)) {
      ++Lockstep.framesPlayed;
      NoteKeyWait(frame, MachineClockMs() - begunMs);
      return KeyWait::Taken;
    }
  }
}

void ApplyTakenKeys() {
  PlayerState[0].Command = static_cast<int16_t>(Lockstep.keys.localValue & 0xFF);
  PlayerState[1].Command = static_cast<int16_t>(Lockstep.keys.peerValue & 0xFF);
}
