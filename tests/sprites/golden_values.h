// Golden frames kept in a data file of "<name> <hex>" lines with comments:
// reading them, checking the frame on the work surface against one, and
// rewriting one (TIDEPOP_GOLDEN_WRITE=1) in place, or at the end when new.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/platform/test_dir.h"
#include "tests/sprites/field_driver.h"

namespace golden {

inline std::map<std::string, uint64_t> Read(const std::filesystem::path& file) {
  std::map<std::string, uint64_t> values;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, hex;
    if (words >> name >> hex) values[name] = std::stoull(hex, nullptr, 16);
  }
  return values;
}

inline void Write(const std::filesystem::path& file, const std::string& name, uint64_t value) {
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
  std::ifstream in(file);
  std::ostringstream out;
  std::string line;
  bool found = false;
  while (std::getline(in, line)) {
    if (line.rfind(name + " ", 0) == 0) {
      line = name + " " + hex;
      found = true;
    }
    out << line << '\n';
  }
  in.close();
  if (!found) out << name << ' ' << hex << '\n';
  std::ofstream(file) << out.str();
}

inline bool Writing() { return std::getenv("TIDEPOP_GOLDEN_WRITE") != nullptr; }

// The frame on the work surface against the file's value for name; the frame
// is also written as a PNG into the test's temporary folder for a look.
inline void CheckFrame(const std::filesystem::path& file, const std::string& name) {
  const uint64_t hash = spritetest::FrameHash();
  const std::filesystem::path png = plat_test::TestDir() / (name + ".png");
  spritetest::WriteFramePng(png.string());
  if (Writing()) {
    Write(file, name, hash);
    std::printf("%s %016llx (%s)\n", name.c_str(), static_cast<unsigned long long>(hash), png.string().c_str());
    return;
  }
  const auto values = Read(file);
  const auto it = values.find(name);
  ASSERT_NE(it, values.end()) << name << " missing from " << file;
  EXPECT_EQ(it->second, hash) << name << ": the frame differs (see " << png << ")";
}

}  // namespace golden
