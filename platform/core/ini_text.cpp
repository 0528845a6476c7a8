/*
 * Reads and edits settings text line by line, keeping no parsed form between calls. SplitLines
 * cuts the text into views and Classify sorts each line; the finds and SetText share both, so a
 * written line is read back by the same rules. The number functions wrap the text ones.
 */
#include "platform/core/ini_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace plat::ini {
namespace {

// The carriage return counts as blank, so CRLF files read the same as LF ones.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

enum class Kind { Section, BrokenSection, Value, Other };

// The views point into the text given to Classify and last only as long as it does.
struct Line {
  Kind kind = Kind::Other;
  std::string_view section;  // Section: the key path
  std::string_view name;     // Value
  std::string_view value;    // Value, raw
};

Line Classify(std::string_view raw) {
  const std::string_view s = Trim(raw);
  Line line;
  if (s.empty() || s.front() == ';' || s.front() == '#') return line;
  if (s.front() == '[') {
    // A header without its bracket ends the section before it, so its lines
    // are not taken for another section's.
    if (s.size() < 2 || s.back() != ']') {
      line.kind = Kind::BrokenSection;
      return line;
    }
    line.kind = Kind::Section;
    line.section = Trim(s.substr(1, s.size() - 2));
    return line;
  }
  // The first equals sign divides, so "A = b=c" has the name "A" and the value "b=c". A value may
  // hold the sign, a name may not.
  const size_t equals = s.find('=');
  if (equals == std::string_view::npos) return line;
  line.name = Trim(s.substr(0, equals));
  if (line.name.empty()) return line;
  line.kind = Kind::Value;
  line.value = Trim(s.substr(equals + 1));
  return line;
}

// A final newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    lines.push_back(text.substr(0, newline));
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  }
  return lines;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// What Classify would read back exactly as written.
bool CanHold(std::string_view keyPath, std::string_view name) {
  if (keyPath.empty() || name.empty() || HasLineBreak(keyPath) || HasLineBreak(name)) return false;
  // Blanks at either end would be trimmed off on reading, and the name would no longer match.
  if (Trim(keyPath) != keyPath || Trim(name) != name) return false;
  if (name.find('=') != std::string_view::npos) return false;
  return name.front() != '[' && name.front() != ';' && name.front() != '#';
}

}  // namespace

std::optional<uint32_t> ParseValue(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // A digit must come first, which refuses "", "-", "+5" and "--5".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The number must take up the whole text, so "12x" is refused, as is one too big for 64 bits.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) {
    if (magnitude > 0x80000000ull) return std::nullopt;
    // -1 becomes 4294967295 and -2147483648 becomes 2147483648.
    return static_cast<uint32_t>(0x100000000ull - magnitude);
  }
  if (magnitude > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(magnitude);
}

bool FindText(std::string_view text, std::string_view keyPath, std::string_view name, std::string& value) {
  bool inSection = false;
  for (const std::string_view raw : SplitLines(text)) {
    const Line line = Classify(raw);
    if (line.kind == Kind::Section || line.kind == Kind::BrokenSection) {
      // A later section of the same name opens the search again, so its lines count when the
      // earlier one lacks the name.
      inSection = line.kind == Kind::Section && SameName(line.section, keyPath);
    } else if (line.kind == Kind::Value && inSection && SameName(line.name, name)) {
      value = std::string(line.value);
      return true;
    }
  }
  return false;
}

bool FindValue(std::string_view text, std::string_view keyPath, std::string_view name, uint32_t& value) {
  std::string found;
  if (!FindText(text, keyPath, name, found)) return false;
  const std::optional<uint32_t> parsed = ParseValue(found);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool SetValue(std::string& text, std::string_view keyPath, std::string_view name, uint32_t value) {
  return SetText(text, keyPath, name, std::to_string(value));
}

bool SetText(std::string& text, std::string_view keyPath, std::string_view name, std::string_view value) {
  // Every refusal happens here, before anything is changed; text itself is only replaced at the
  // end.
  if (!CanHold(keyPath, name) || HasLineBreak(value) || Trim(value) != value) return false;
  std::string newLine(name);
  newLine += '=';
  newLine += value;
  std::vector<std::string_view> lines = SplitLines(text);
  std::vector<std::string> out(lines.begin(), lines.end());

  bool inSection = false, sectionSeen = false, done = false;
  size_t insertAt = 0;  // after the last non-blank line of the first matching section
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    const Line line = Classify(lines[i]);
    if (line.kind == Kind::Section || line.kind == Kind::BrokenSection) {
      // The name may still stand in a repeated section further down. That line stays, but the one
      // added here comes before it and is the one FindText returns.
      if (inSection) break;  // the first matching section has ended
      inSection = line.kind == Kind::Section && SameName(line.section, keyPath);
      if (inSection && !sectionSeen) {
        sectionSeen = true;
        insertAt = i + 1;
      }
    } else if (inSection) {
      if (line.kind == Kind::Value && SameName(line.name, name)) {
        // The whole line is replaced, so its old spacing and the old spelling of the name go too.
        out[i] = newLine;
        done = true;
      } else if (!Trim(lines[i]).empty()) {
        // Comments and damaged lines move the place on, blank lines do not. With "[a]", "x=1", "",
        // "[b]" it ends at 2, so the new line goes before the blank one that parts the sections.
        insertAt = i + 1;
      }
    }
  }
  if (!done && sectionSeen) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
  } else if (!done) {
    // Sets a new section off with a blank line, unless the text is empty or already ends in one.
    if (!out.empty() && !Trim(out.back()).empty()) out.emplace_back();
    std::string header(1, '[');
    header.append(keyPath);
    header += ']';
    out.push_back(std::move(header));
    out.push_back(newLine);
  }
  std::string joined;
  // Each line gets a newline, even a last one that had none.
  for (const std::string& line : out) {
    joined += line;
    joined += '\n';
  }
  // The views in lines point into the old text, so it may be replaced only after their last use.
  text = std::move(joined);
  return true;
}

}  // namespace plat::ini
