/*
 * Saves network play's records as bytes and puts them back by one template walk, so that writing
 * and reading visit the fields in the same order. The walk writes no names or tags: a field's
 * place is its only mark, and a change of order or type makes older bytes unreadable. Take copies
 * from the live records, Restore writes straight into them.
 */
#include "network/net_snapshot.h"

#include <string>

#include "network/lockstep.h"
#include "network/mirror_check.h"
#include "network/net_state.h"
#include "network/network.h"
#include "state/snapshot_bytes.h"

namespace {

// The drop's reason is one of the game's own texts; put back, it lives here.
std::string RestoredDropReason;

// One walk for both directions: Word(value) takes or puts back a word, Text
// a text.
template <typename Io>
void WalkNetwork(Io& io) {
  io.Word(NetworkSession.localPlayer);
  io.Word(NetworkSession.peerPlayer);
  io.Word(NetworkSession.isParent);
  PeerNewsRecord& news = PeerNews;
  io.Flag(news.handshakeWaiting);
  NetMessage& m = news.handshake;
  io.Enum(m.kind);
  io.Flag(m.longForm);
  io.Word(m.frame);
  io.Word(m.command);
  io.Flag(m.hasMirror);
  io.Word(m.mirrorFrame);
  io.Word(m.mirrorHash);
  io.Word(m.lead);
  for (int16_t& entry : m.table) io.Word(entry);
  io.Text(m.version);
  io.Word(m.dataHash);
  io.Flag(news.continued);
  io.Flag(news.pauseRequested);
  io.Flag(news.pauseEnded);
  io.Flag(news.stalePauseSteps);
  io.Word(news.outOfStepFrame);
  io.Enum(news.departure);
  io.DropReason(news.dropReason);
  io.Text(news.peerRecording);
  io.Text(m.recording);
  // The accessor returns a reference, so a restore sets the waiting screen's deadline through it.
  io.Word(NetworkWaitingDeadline());
  for (KeyEntry* table : {KeyTables.LocalKeyTable, KeyTables.PeerKeyTable}) {
    for (int i = 0; i < KeyTableSize; ++i) {
      io.Word(table[i].free);
      io.Word(table[i].frame);
      io.Word(table[i].value);
    }
  }
  LockstepRecord& l = Lockstep;
  io.Word(l.sendCounter);
  io.Word(l.lead);
  io.Word(l.peerPlayed);
  io.Word(l.firstFrameAtMs);
  io.Flag(l.keys.found);
  io.Word(l.keys.peerValue);
  io.Word(l.keys.localValue);
  io.Word(l.framesPlayed);
  io.Word(l.framesWaited);
  io.Word(l.longestWaitMs);
  io.Word(l.roundTripMs);
  io.Mirror();
}

struct Take {
  SnapshotWriter out;
  template <typename T>
  void Word(const T& value) {
    out.Word(value);
  }
  void Flag(bool value) { out.Word(static_cast<uint8_t>(value ? 1 : 0)); }
  template <typename E>
  void Enum(E value) {
    // One byte holds the value, so each enumerator must stay below 256 to come back unchanged.
    out.Word(static_cast<uint8_t>(value));
  }
  void Text(const std::string& text) {
    // The length goes first, as the text has no terminator: "ab" is a 2, then its two characters.
    out.Word(static_cast<uint32_t>(text.size()));
    out.Raw(text.data(), text.size());
  }
  // A std::string cannot be built from a null pointer, so a null reason goes as an empty text.
  void DropReason(const char* reason) { Text(reason ? reason : ""); }
  void Mirror() { TakeMirrorState(out); }
};

struct Restore {
  explicit Restore(const std::vector<uint8_t>& bytes) : in(bytes) {}
  SnapshotReader in;
  template <typename T>
  void Word(T& value) {
    in.Word(value);
  }
  void Flag(bool& value) {
    uint8_t b = 0;
    in.Word(b);
    value = b != 0;
  }
  template <typename E>
  void Enum(E& value) {
    uint8_t b = 0;
    in.Word(b);
    value = static_cast<E>(b);
  }
  void Text(std::string& text) {
    uint32_t size = 0;
    // If the length or the characters cannot be had, the text keeps its present value.
    const uint8_t* bytes = in.Word(size) ? in.Peek(size) : nullptr;
    if (bytes) text.assign(reinterpret_cast<const char*>(bytes), size);
  }
  void DropReason(const char*& reason) {
    Text(RestoredDropReason);
    // The pointer is fetched after the assignment, which may move the string's buffer.
    reason = RestoredDropReason.c_str();
  }
  void Mirror() { RestoreMirrorState(in); }
};

}  // namespace

std::vector<uint8_t> TakeNetworkSnapshot() {
  Take take;
  WalkNetwork(take);
  return std::move(take.out.bytes);
}

bool RestoreNetworkSnapshot(const std::vector<uint8_t>& bytes) {
  // Put back over the records as they are, which a broken snapshot restores.
  const std::vector<uint8_t> before = TakeNetworkSnapshot();
  Restore restore(bytes);
  WalkNetwork(restore);
  // Both tests count: a read may have failed, or bytes may be left over after the last field.
  if (!restore.in.Failed() && restore.in.AtEnd()) return true;
  // The failed walk may already have overwritten live records, so the saved bytes are walked over
  // them.
  Restore back(before);
  WalkNetwork(back);
  return false;
}
