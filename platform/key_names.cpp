// Names of the keys a script can hold. Letters, digits and kp0..kp9 follow a
// rule (LookUpKeyName); everything else is in this table.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/script.h"

namespace plat {
namespace {

// Translates between key codes and key names in both directions. Each direction settles letters,
// digits and the numeric pad by arithmetic first, then scans the one table from the top. A row
// holds a main code and a side code, with 0 meaning no side code. Display names are for reading
// only: code 101 shows as "Pad 5", while the lookup takes "kp5".
struct KeyName {
  std::string_view name;
  int32_t key;
  int32_t sideKey;
};

constexpr KeyName kKeyNames[] = {
    {"backspace", 8, 0}, {"tab", 9, 0},     {"enter", 13, 0}, {"shift", 16, 160}, {"ctrl", 17, 162}, {"alt", 18, 164},
    {"pause", 19, 0},    {"escape", 27, 0}, {"space", 32, 0}, {"pgup", 33, 0},    {"pgdn", 34, 0},   {"end", 35, 0},
    {"home", 36, 0},     {"left", 37, 0},   {"up", 38, 0},    {"right", 39, 0},   {"down", 40, 0},   {"insert", 45, 0},
    {"delete", 46, 0},   {"f1", 112, 0},    {"f2", 113, 0},   {"f3", 114, 0},     {"f4", 115, 0},    {"f5", 116, 0},
    {"f6", 117, 0},      {"f7", 118, 0},    {"f8", 119, 0},   {"f9", 120, 0},     {"f10", 121, 0},   {"f11", 122, 0},
    {"f12", 123, 0},
};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts keep a negative char out of tolower, where it would be undefined.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string KeyDisplayName(int32_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= 96 && key <= 105) return "Pad " + std::to_string(key - 96);
  for (const KeyName& k : kKeyNames) {
    // Either code finds the row, so 16 and 160 both read "Shift".
    if (k.key != key && k.sideKey != key) continue;
    std::string name(k.name);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  }
  return "Key " + std::to_string(key);
}

bool LookUpKeyName(std::string_view name, int32_t& key, int32_t& sideKey) {
  // Cleared before any return, so letters, digits and pad keys report no side key. On failure key
  // keeps its old value.
  sideKey = 0;
  if (name.size() == 1) {
    const int c = std::tolower(static_cast<unsigned char>(name[0]));
    if (c >= 'a' && c <= 'z') {
      // Both cases give the capital's code: "q" and "Q" become 65 + 16 = 81.
      key = 'A' + (c - 'a');
      return true;
    }
    if (IsDigit(static_cast<char>(c))) {
      key = c;
      return true;
    }
    return false;
  }
  if (name.size() == 3 && SameIgnoringCase(name.substr(0, 2), "kp") && IsDigit(name[2])) {
    // "kp7" gives 96 + 7 = 103.
    key = 96 + (name[2] - '0');
    return true;
  }
  const auto* found = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                   [&](const KeyName& k) { return SameIgnoringCase(k.name, name); });
  if (found == std::end(kKeyNames)) return false;
  key = found->key;
  sideKey = found->sideKey;
  return true;
}

}  // namespace plat
