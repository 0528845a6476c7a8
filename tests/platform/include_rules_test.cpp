// The house rules on includes: only platform/ (and the tools, tests,
// benchmarks and fuzz targets) may reach SDL, POSIX or sockets, and no game
// folder includes one on its own floor or above it.
#include <gtest/gtest.h>

#include "tests/platform/test_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The header named by an #include line, or "" for any other line.
std::string IncludedHeader(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return "";
  const size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
  return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

bool Forbidden(const std::string& header) {
  static const std::set<std::string> exact{"unistd.h", "fcntl.h",   "dirent.h", "pthread.h", "netdb.h",
                                           "poll.h",   "termios.h", "dlfcn.h",  "pwd.h",     "signal.h"};
  for (const char* prefix : {"SDL", "sys/", "netinet/", "arpa/"}) {
    if (header.rfind(prefix, 0) == 0) return true;
  }
  return exact.count(header) > 0;
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> extensions{".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".hh", ".inc"};
  return extensions.count(p.extension().string()) > 0;
}

bool Exempt(const std::string& topFolder) {
  static const std::set<std::string> exempt{"platform", "tools", "tests", "bench", "fuzz"};
  // Build trees and hidden folders hold no sources of ours.
  return exempt.count(topFolder) > 0 || topFolder.rfind("build", 0) == 0 || topFolder.rfind(".", 0) == 0;
}

std::vector<std::string> Offences(const fs::path& root) {
  std::vector<std::string> found;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    if (it->is_directory()) {
      if (it.depth() == 0 && Exempt(relative.string())) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(it->path())) continue;
    std::ifstream in(it->path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (Forbidden(IncludedHeader(line))) {
        found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

std::string Listed(const std::vector<std::string>& offences) {
  std::string list;
  for (const std::string& o : offences) list += "\n  " + o;
  return list;
}

// The floors of the game, from the ground up (docs/architecture.md). A folder
// includes its own headers and those of lower floors only; two folders of
// one floor know nothing of each other.
const std::map<std::string, int>& Floors() {
  static const std::map<std::string, int> floors{
      {"state", 0}, {"platform", 0}, {"resources", 1}, {"graphics", 2}, {"audio", 2}, {"input", 2},
      {"frame", 3}, {"rules", 4},    {"modes", 5},     {"network", 6},  {"shell", 7},
  };
  return floors;
}

// The top folder of a path ("rules/shot.h" -> "rules"), or "" without one.
std::string TopFolder(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool IsQuotedInclude(const std::string& line) {
  const size_t i = line.find_first_not_of(" \t");
  return i != std::string::npos && line[i] == '#' && line.find('"') != std::string::npos;
}

// Includes that run sideways or up, and game folders missing from the table.
std::vector<std::string> FloorOffences(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    if (Exempt(folder) || folder == "data" || folder == "docs" || folder == "cmake") continue;
    const auto floor = Floors().find(folder);
    bool holdsSources = false;
    for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
      if (!file.is_regular_file() || !IsSource(file.path())) continue;
      holdsSources = true;
      if (floor == Floors().end()) break;
      std::ifstream in(file.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (!IsQuotedInclude(line)) continue;
        const std::string target = TopFolder(IncludedHeader(line));
        if (target.empty() || target == folder) continue;
        const auto targetFloor = Floors().find(target);
        if (targetFloor != Floors().end() && targetFloor->second < floor->second) continue;
        found.push_back(fs::relative(file.path(), root).string() + ":" + std::to_string(number) + ": " + line);
      }
    }
    if (holdsSources && floor == Floors().end()) found.push_back(folder + "/ has no floor in the table");
  }
  return found;
}

TEST(IncludeRules, NoFolderIncludesOneOnItsOwnFloorOrAbove) {
  const std::vector<std::string> offences = FloorOffences(TIDEPOP_SOURCE_DIR);
  EXPECT_TRUE(offences.empty()) << "includes against the floor order:" << Listed(offences);
}

TEST(IncludeRules, TheFloorScanFindsArrowsUpAndSideways) {
  const fs::path root = plat_test::FreshTestDir();
  for (const char* folder : {"state", "graphics", "audio", "rules", "shell", "annex", "tests"}) {
    fs::create_directories(root / folder);
  }
  std::ofstream(root / "rules" / "field.cpp") << "#include \"rules/field.h\"\n#include \"state/words.h\"\n"
                                                 "#include \"graphics/pictures.h\"\n#include <vector>\n"
                                                 "#include \"shell/shell.h\"\n";
  std::ofstream(root / "graphics" / "draw.cpp") << "#include \"audio/audio.h\"\n#include \"local.h\"\n";
  std::ofstream(root / "state" / "words.h") << "#pragma once\n#include \"rules/field.h\"\n";
  std::ofstream(root / "shell" / "main.cpp") << "#include \"rules/field.h\"\n#include \"state/words.h\"\n";
  std::ofstream(root / "annex" / "new.cpp") << "int x;\n";
  std::ofstream(root / "tests" / "any_test.cpp") << "#include \"shell/shell.h\"\n";
  std::vector<std::string> offences = FloorOffences(root);
  std::sort(offences.begin(), offences.end());
  const std::vector<std::string> expected{
      "annex/ has no floor in the table",
      "graphics/draw.cpp:1: #include \"audio/audio.h\"",
      "rules/field.cpp:5: #include \"shell/shell.h\"",
      "state/words.h:2: #include \"rules/field.h\"",
  };
  EXPECT_EQ(offences, expected);
  fs::remove_all(root);
}

TEST(IncludeRules, OnlyThePlatformLayerIncludesSystemHeaders) {
  const std::vector<std::string> offences = Offences(TIDEPOP_SOURCE_DIR);
  EXPECT_TRUE(offences.empty()) << "system headers outside platform/:" << Listed(offences);
}

TEST(IncludeRules, TheScanFindsAnOffenceAndSkipsExemptFolders) {
  const fs::path root = plat_test::FreshTestDir();
  fs::create_directories(root / "rules");
  fs::create_directories(root / "platform");
  std::ofstream(root / "rules" / "field.cpp") << "#include <vector>\n  #  include <SDL.h>\n#include \"sys/types.h\"\n";
  std::ofstream(root / "rules" / "notes.txt") << "#include <unistd.h>\n";
  std::ofstream(root / "platform" / "ok.cpp") << "#include <SDL.h>\n#include <unistd.h>\n";
  std::ofstream(root / "main.cpp") << "#include <netinet/in.h>\n// #include <SDL.h> is not an include\n";
  const std::vector<std::string> offences = Offences(root);
  EXPECT_EQ(offences.size(), 3u);
  fs::remove_all(root);
}

}  // namespace
