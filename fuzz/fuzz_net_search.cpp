// Any bytes as a datagram on the search port, or as an answer to a search:
// a query is known only between its limits and is never answered with more
// bytes than it had; an answer gives a name of printable characters within
// the name's limit; and an answer made for a name reads back as that name.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/net/net_wire.h"

namespace {

using plat::net::Identity;
namespace wire = plat::net::wire;

const Identity Game{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11, 0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

bool Printable(const std::string& text) {
  for (char c : text) {
    if (c < 32 || c > 126) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (wire::IsQuery(data, size, Game)) {
    fuzzsupport::Require(size >= wire::SearchTagSize && size <= wire::QuerySize);
    // The name the answer carries is the rest of the input, as long as it is.
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto answer = wire::AnswerDatagram(Game, name, size);
    fuzzsupport::Require(answer.size() <= size);
    std::string read;
    fuzzsupport::Require(wire::ReadAnswer(answer.data(), answer.size(), Game, read));
    fuzzsupport::Require(read.size() == answer.size() - wire::SearchTagSize && Printable(read));
  }
  std::string name;
  if (wire::ReadAnswer(data, size, Game, name)) {
    fuzzsupport::Require(name.size() <= wire::MaxSessionName && Printable(name));
    fuzzsupport::Require(name.size() == size - wire::SearchTagSize);
    fuzzsupport::Require(!wire::IsQuery(data, size, Game));
  }
  // Any text as a session's name: its answer to the longest query reads
  // back as the name, cut to its limit, in printable characters.
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const auto answer = wire::AnswerDatagram(Game, typed, wire::QuerySize);
  fuzzsupport::Require(answer.size() <= wire::QuerySize);
  fuzzsupport::Require(wire::ReadAnswer(answer.data(), answer.size(), Game, name));
  const std::string kept = typed.substr(0, wire::MaxSessionName);
  fuzzsupport::Require(name.size() == kept.size() && (Printable(kept) ? name == kept : Printable(name)));
  return 0;
}
