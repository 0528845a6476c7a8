// Any bytes as a harness script: parsing never crashes, a refusal names a line
// of the text in a short message, and what is accepted stays within the screen and key table.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/script.h"

namespace {

constexpr size_t MaxErrorLength = 200;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<plat::ScriptEvent> events;
  plat::ScriptError error;
  if (!plat::ParseScript(text, events, error)) {
    // A refusal quotes at most the start of the word at fault.
    Check(error.line >= 1 && !error.what.empty() && error.what.size() <= MaxErrorLength);
    return 0;
  }
  for (size_t i = 0; i < events.size(); ++i) {
    const plat::ScriptEvent& e = events[i];
    Check(e.key >= 0 && e.key < 256 && e.sideKey >= 0 && e.sideKey < 256);
    Check(e.x >= 0 && e.x < 320 && e.y >= 0 && e.y < 240);
    if (i > 0 && events[i - 1].atTick == e.atTick) Check(events[i - 1].time <= e.time);
  }
  return 0;
}
