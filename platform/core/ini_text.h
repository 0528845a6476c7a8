// The settings file's text: "[key path]" sections holding "NAME=value" lines
// with decimal 32-bit values. Damaged lines are kept but never read; names
// and key paths compare without regard to case, as the registry's do.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::ini {

// A decimal 32-bit number: 0 to 4294967295, or -2147483648 to -1 (stored as
// its two's complement). Anything else is unreadable.
std::optional<uint32_t> ParseValue(std::string_view text);

// The text of the first NAME line under a matching section, as written;
// false when there is none.
bool FindText(std::string_view text, std::string_view keyPath, std::string_view name, std::string& value);

// The first NAME line under a matching section decides; false when there is
// none or it does not hold a readable number.
bool FindValue(std::string_view text, std::string_view keyPath, std::string_view name, uint32_t& value);

// Sets NAME in the text, keeping every other line as it is: the first
// matching line is replaced, or the line is added at the end of the first
// matching section, or a new section is added at the end. False (and text
// unchanged) for a key path or name the file cannot hold.
bool SetValue(std::string& text, std::string_view keyPath, std::string_view name, uint32_t value);
// The same with a value of text (a name), which must fit on its line as it is.
bool SetText(std::string& text, std::string_view keyPath, std::string_view name, std::string_view value);

}  // namespace plat::ini
