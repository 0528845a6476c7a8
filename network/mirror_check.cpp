#include "network/mirror_check.h"

#include <array>
#include <cstdio>

#include "network/net_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "state/player_state.h"

namespace {

constexpr size_t Kept = 64;
constexpr size_t CommandsReported = 32;

struct FrameMark {
  int32_t frame = 0;
  uint32_t hash = 0;
  int32_t local = 0, peer = 0;
};

struct MirrorRecord {
  std::array<FrameMark, Kept> own{};
  std::array<FrameMark, Kept> peer{};
  int32_t lastFrame = 0;
  uint32_t lastHash = 0;
  bool reported = false;
  std::string reportPath;
};
MirrorRecord Mirror;

void Mix(uint32_t& hash, int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    hash ^= static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift);
    hash *= 16777619u;
  }
}

// What both copies hold alike for a side; positions on screen differ by
// side and are left out.
void MixSide(uint32_t& hash, const PlayerStateRecord& p) {
  for (int32_t v : {p.Score, static_cast<int32_t>(p.Angle), static_cast<int32_t>(p.LoadedKind),
                    static_cast<int32_t>(p.NextKind), static_cast<int32_t>(p.CeilingDrop),
                    static_cast<int32_t>(p.CeilingCountdown), static_cast<int32_t>(p.FieldState), p.Active,
                    static_cast<int32_t>(p.RoundsWon), static_cast<int32_t>(p.IncomingAttack),
                    static_cast<int32_t>(p.TableCursorUp), static_cast<int32_t>(p.TableCursorDown)}) {
    Mix(hash, v);
  }
  for (const auto& column : p.Grid) {
    for (int16_t kind : column) Mix(hash, kind);
  }
}

const FrameMark* Find(const std::array<FrameMark, Kept>& marks, int32_t frame) {
  const FrameMark& mark = marks[static_cast<size_t>(frame) % Kept];
  return mark.frame == frame ? &mark : nullptr;
}

void Report(int32_t frame, uint32_t own, uint32_t peer) {
  Mirror.reported = true;
  Mirror.reportPath = plat::UserDataDir() + "/desync-report.txt";
  if (std::FILE* out = plat::CreateTextFile(Mirror.reportPath)) {
    std::fprintf(out, "frame %d\nthis copy (%s) %08x\npeer %08x\nframe local peer\n", static_cast<int>(frame),
                 NetworkSession.isParent ? "parent" : "child", own, peer);
    for (int32_t f = frame - static_cast<int32_t>(CommandsReported) + 1; f <= frame; ++f) {
      if (const FrameMark* mark = f >= 1 ? Find(Mirror.own, f) : nullptr) {
        std::fprintf(out, "%d %d %d\n", static_cast<int>(f), static_cast<int>(mark->local),
                     static_cast<int>(mark->peer));
      }
    }
    std::fclose(out);
  }
  NetworkLog("the two copies' fields differ");
  ShowNetworkMessage("Network play out of step: the two games differ.");
}

void Compare(int32_t frame) {
  if (Mirror.reported) return;
  const FrameMark* own = Find(Mirror.own, frame);
  const FrameMark* peer = Find(Mirror.peer, frame);
  if (own && peer && own->hash != peer->hash) Report(frame, own->hash, peer->hash);
}

}  // namespace

uint32_t MirrorHash() {
  uint32_t hash = 2166136261u;
  const int first = NetworkSession.isParent ? 0 : 1;
  MixSide(hash, PlayerState[first]);
  MixSide(hash, PlayerState[1 - first]);
  return hash;
}

void ResetMirrorCheck() {
  const bool reported = Mirror.reported;
  const std::string path = Mirror.reportPath;
  Mirror = MirrorRecord{};
  Mirror.reported = reported;
  Mirror.reportPath = path;
}

void NoteOwnMirror(int32_t frame, uint32_t hash, int32_t localCommand, int32_t peerCommand) {
  if (frame < 1) return;
  Mirror.own[static_cast<size_t>(frame) % Kept] = {frame, hash, localCommand, peerCommand};
  Mirror.lastFrame = frame;
  Mirror.lastHash = hash;
  Compare(frame);
}

void NotePeerMirror(int32_t frame, uint32_t hash) {
  if (frame < 1) return;
  Mirror.peer[static_cast<size_t>(frame) % Kept] = {frame, hash, 0, 0};
  Compare(frame);
}

int32_t LastMirrorFrame() { return Mirror.lastFrame; }
uint32_t LastMirrorHash() { return Mirror.lastHash; }
bool MirrorMismatchSeen() { return Mirror.reported; }
std::string MirrorReportPath() { return Mirror.reportPath; }
