// Any bytes as a settings file: reading never fails hard, and setting a value
// makes exactly that value read back while every other one stays as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/ini_text.h"

namespace {

constexpr const char* kSections[] = {"SOFTWARE\\Korvane\\Tidemere\\1.0", "SOFTWARE\\Korvane\\Orbtide\\1.0", "A"};
constexpr const char* kNames[] = {"OPT_SOUND", "OPT_MUSIC", "KEY1_FIRE", "X"};

struct Reading {
  bool found = false;
  uint32_t value = 0;
};

Reading Read(const std::string& text, const char* section, const char* name) {
  Reading r;
  r.found = plat::ini::FindValue(text, section, name, r.value);
  return r;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the value to set and where; the rest is the file.
  const uint8_t pick = data[0];
  const std::string original(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* section = kSections[pick % 3];
  const char* name = kNames[(pick / 3) % 4];
  const uint32_t value = pick * 16777619u;

  Reading before[3][4];
  for (int s = 0; s < 3; ++s) {
    for (int n = 0; n < 4; ++n) before[s][n] = Read(original, kSections[s], kNames[n]);
  }
  std::string text = original;
  Check(plat::ini::SetValue(text, section, name, value));
  for (int s = 0; s < 3; ++s) {
    for (int n = 0; n < 4; ++n) {
      const Reading after = Read(text, kSections[s], kNames[n]);
      if (kSections[s] == section && kNames[n] == name) {
        Check(after.found && after.value == value);
      } else {
        Check(after.found == before[s][n].found && (!after.found || after.value == before[s][n].value));
      }
    }
  }
  // Setting the same value again changes nothing more.
  std::string again = text;
  Check(plat::ini::SetValue(again, section, name, value) && again == text);
  return 0;
}
