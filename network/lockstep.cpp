#include "network/lockstep.h"

#include <cstdio>
#include <cstring>

#include "frame/frame_service.h"
#include "network/mirror_check.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "network/network.h"
#include "state/command_codes.h"
#include "state/menu_event_codes.h"
#include "state/player_state.h"
#include "state/shell_state.h"

LockstepRecord Lockstep;

namespace {

constexpr int32_t PreRollLead = 3;
constexpr int16_t FireCooldownFrames = 10;

void PutInt(uint8_t* at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

void LowerCooldowns() {
  for (PlayerStateRecord& side : PlayerState)
    if (side.FireCooldown > 0) --side.FireCooldown;
}

bool Left() { return ShellState.MenuEvent == MenuEvent::ReturnToDemo; }

// A late peer costs whole frame periods; more than one is worth a note.
void NoteLongKeyWait(int32_t frame, int32_t periods) {
  std::fprintf(stderr, "tidepop: network: frame %d waited %d frame periods for the peer's keys\n",
               static_cast<int>(frame), static_cast<int>(periods));
}

}  // namespace

void StartLockstep() {
  ResetKeyTables(KeyTables);
  Lockstep = LockstepRecord{};
  NetworkWords.FrameKeysReady = 0;
  ResetMirrorCheck();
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

void SendLocalKey() {
  const int32_t frame = Lockstep.sendCounter;
  // Only the low byte travels; packing it unmasked would move a negative
  // command (the computer's quick turns) into the frame before.
  // A command outside the set (the computer may aim one step past the
  // launcher's range) does nothing here; sent as it is, the peer would drop
  // the key and both copies would wait for it for ever.
  const int32_t command = KnownCommand(PlayerState[0].Command & 0xFF) ? PlayerState[0].Command & 0xFF : 0;
  const int32_t value = frame * 256 + command;
  if (StoreLocalKey(KeyTables, value, frame) == 0) return;
  uint8_t* payload = NetworkWords.sendBuffer + 8;
  PutInt(payload, value);
  PutInt(payload + 4, LastMirrorFrame());
  PutInt(payload + 8, static_cast<int32_t>(LastMirrorHash()));
  SendNetMessage("data", 12);
  ++Lockstep.sendCounter;
}

void WaitOneFramePeriod() {
  NetworkIdle();
  WaitTicks(FramePeriod);
  LowerCooldowns();
}

bool LockstepPreRoll() {
  for (;;) {
    if (ServiceFrame(1)) FilterLocalFire();
    if (Lockstep.sendCounter <= PreRollLead) SendLocalKey();
    Lockstep.keys = TakeFrameKeys(KeyTables, 1);
    if (Lockstep.keys.found) return true;
    DebugTrace("get key false");
    WaitOneFramePeriod();
    ServiceFrame(0);
    if (Left()) return false;
  }
}

bool TakeNextFrameKeys() {
  const int32_t frame = PlayerState[0].FrameCount + 1;
  for (int32_t periods = 0;; ++periods) {
    ServiceNetwork();
    while (ShellState.Paused) RunPause();
    if (NetworkWords.FrameKeysReady != 0) return true;
    Lockstep.keys = TakeFrameKeys(KeyTables, frame);
    if (Lockstep.keys.found) {
      if (periods > 1) NoteLongKeyWait(frame, periods);
      return true;
    }
    WaitOneFramePeriod();
    ServiceFrame(0);
    if (Left()) return false;
  }
}

void ApplyTakenKeys() {
  PlayerState[0].Command = static_cast<int16_t>(Lockstep.keys.localValue & 0xFF);
  PlayerState[1].Command = static_cast<int16_t>(Lockstep.keys.peerValue & 0xFF);
}
