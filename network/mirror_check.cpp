#include "network/mirror_check.h"

#include <array>
#include <cstdio>
#include <type_traits>

#include "frame/input_tape.h"
#include "network/net_state.h"
#include "network/network.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "state/player_state.h"
#include "state/record_fields.h"
#include "state/snapshot_bytes.h"

namespace {

// Slot frame % 64 holds a frame, so frame 65 replaces frame 1; a comparison needs both marks
// before either is overwritten.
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
  int32_t mismatchFrame = 0;
  std::string reportPath;
};
MirrorRecord Mirror;

// FNV-1a over the four bytes of the value, low byte first, so the result does not depend on the
// machine's byte order.
void Mix(uint32_t& hash, int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    hash ^= static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift);
    hash *= 16777619u;
  }
}

// The fields of a side both copies hold alike (MirrorView::Shared in the
// side's field list); each copy's own and the positions on screen are left
// out by their view.
struct MixShared {
  uint32_t& hash;
  template <typename T>
  void Value(const T& value) const {
    if constexpr (std::is_integral_v<T>) {
      Mix(hash, static_cast<int32_t>(value));
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& element : value) Value(element);
    } else if constexpr (std::is_same_v<T, ForcedEntry>) {
      ForEachForcedEntryField([&](const char*, const auto& field) { Value(field); }, value);
    } else if constexpr (std::is_same_v<T, RisingEntry>) {
      ForEachRisingEntryField([&](const char*, const auto& field) { Value(field); }, value);
    } else {
      static_assert(std::is_array_v<T>, "the mirror hash has no rule for this field");
    }
  }
  template <MirrorView View, typename T>
  void operator()(SideField<View>, const T& value) const {
    if constexpr (View == MirrorView::Shared) Value(value);
  }
  // The kinds in the cells; the sprite slots behind them follow the sprite
  // table, which each copy fills in its own order (its overlay spawns the
  // round's texts side 0 first, and side 0 is its own player), and are left
  // out.
  template <MirrorView View, typename Cells>
  void operator()(SideField<View>, GridCells<Cells> cells) const {
    if constexpr (View == MirrorView::Shared) Value(cells.grid);
  }
};

const FrameMark* Find(const std::array<FrameMark, Kept>& marks, int32_t frame) {
  // An unused slot has frame 0 and callers ask for frame 1 or later, so it is not mistaken for a
  // mark.
  const FrameMark& mark = marks[static_cast<size_t>(frame) % Kept];
  return mark.frame == frame ? &mark : nullptr;
}

void Report(int32_t frame, uint32_t own, uint32_t peer) {
  Mirror.reported = true;
  Mirror.mismatchFrame = frame;
  Mirror.reportPath = plat::UserDataDir() + "/desync-report.txt";
  // A replay of the game finds the same mismatch; the report of the game
  // itself stays as it was written.
  std::FILE* out = TapePlaying() ? nullptr : plat::CreateTextFile(Mirror.reportPath);
  if (out) {
    std::fprintf(out, "frame %d\nthis copy (%s) %08x\npeer %08x\n", static_cast<int>(frame),
                 NetworkSession.isParent ? "parent" : "child", own, peer);
    // tidepop --replay of either plays that copy's frames again.
    std::fprintf(out, "this copy's recording %s\nthe other copy's recording %s\nframe local peer\n",
                 OwnRecordingName().empty() ? "(none)" : OwnRecordingName().c_str(),
                 PeerNews.peerRecording.empty() ? "(not told)" : PeerNews.peerRecording.c_str());
    for (int32_t f = frame - static_cast<int32_t>(CommandsReported) + 1; f <= frame; ++f) {
      if (const FrameMark* mark = f >= 1 ? Find(Mirror.own, f) : nullptr) {
        std::fprintf(out, "%d %d %d\n", static_cast<int>(f), static_cast<int>(mark->local),
                     static_cast<int>(mark->peer));
      }
    }
    std::fclose(out);
  }
  NetworkLog("the two copies' fields differ");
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
  ForEachSideField(MixShared{hash}, PlayerState[first]);
  ForEachSideField(MixShared{hash}, PlayerState[1 - first]);
  return hash;
}

void ResetMirrorCheck() {
  // A mismatch ends the match before another round starts; the report stays
  // where it was written.
  const std::string path = Mirror.reportPath;
  Mirror = MirrorRecord{};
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
int32_t MirrorMismatchFrame() { return Mirror.mismatchFrame; }

void ReportPeerMismatch(int32_t frame) {
  if (Mirror.reported) return;
  const FrameMark* own = Find(Mirror.own, frame);
  const FrameMark* peer = Find(Mirror.peer, frame);
  Mirror.mismatchFrame = frame;
  Report(frame, own ? own->hash : 0, peer ? peer->hash : 0);
}
std::string MirrorReportPath() { return Mirror.reportPath; }

void TakeMirrorState(SnapshotWriter& out) {
  for (const auto* marks : {&Mirror.own, &Mirror.peer}) {
    for (const FrameMark& mark : *marks) {
      out.Word(mark.frame);
      out.Word(mark.hash);
      out.Word(mark.local);
      out.Word(mark.peer);
    }
  }
  out.Word(Mirror.lastFrame);
  out.Word(Mirror.lastHash);
  out.Word(static_cast<uint8_t>(Mirror.reported ? 1 : 0));
  out.Word(Mirror.mismatchFrame);
}

void RestoreMirrorState(SnapshotReader& in) {
  for (auto* marks : {&Mirror.own, &Mirror.peer}) {
    for (FrameMark& mark : *marks) {
      in.Word(mark.frame);
      in.Word(mark.hash);
      in.Word(mark.local);
      in.Word(mark.peer);
    }
  }
  in.Word(Mirror.lastFrame);
  in.Word(Mirror.lastHash);
  uint8_t reported = 0;
  in.Word(reported);
  Mirror.reported = reported != 0;
  in.Word(Mirror.mismatchFrame);
}
