// Any bytes as what a peer puts on the stream: the framing never hands over a
// body longer than its type allows (a message never more than the receive
// buffer), and every message either passes its check with its values in
// range, as the game would make it again, or is refused; the keys that pass
// file into the tables by frame.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "network/key_tables.h"
#include "network/net_messages.h"
#include "platform/net/net_wire.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first bytes choose the frame in play and how the stream is cut. The
  // next key frame is the one after the frame played, as the game has it
  // (NextKeyFrame), so never 0: the first frame is 1, and frame 0 is what a
  // fresh key table's entries hold.
  const int32_t nextFrame = data[0] + 1;
  const size_t piece = data[1] % 13 + 1;
  plat::net::wire::FrameReader reader;
  KeyTablesRecord tables;
  plat::net::wire::Frame frame;
  for (size_t at = 2; at < size; at += piece) {
    reader.Feed(data + at, at + piece <= size ? piece : size - at);
    while (reader.Next(frame)) {
      Check(frame.body.size() <= plat::net::wire::MaxBody(frame.type));
      if (frame.type != plat::net::wire::Message) continue;
      Check(frame.body.size() <= plat::net::MaxMessageSize);
      NetMessage m;
      const char* reason = nullptr;
      const NetCheck check = CheckNetMessage(frame.body.data(), frame.body.size(), nextFrame, m, reason);
      if (check != NetCheck::Accepted) {
        Check(reason != nullptr && *reason != '\0');
        continue;
      }
      // What passes is what the game would have sent: made again, it
      // passes again as the same message.
      const std::vector<uint8_t> again = NetImage(m);
      NetMessage back;
      Check(CheckNetMessage(again.data(), again.size(), nextFrame, back, reason) == NetCheck::Accepted);
      Check(back.kind == m.kind && back.frame == m.frame && back.command == m.command && back.lead == m.lead &&
            back.table == m.table && back.version == m.version && back.dataHash == m.dataHash);
      if (m.kind != NetKind::Data) continue;
      Check(m.frame >= nextFrame && m.frame < nextFrame + KeyTableSize);
      Check(KnownCommand(m.command));
      // Keys file by frame; with none of this copy's own, no frame may run.
      PushPeerKey(tables, KeyValue(m));
      Check(!TakeFrameKeys(tables, m.frame).found);
    }
  }
  return 0;
}
