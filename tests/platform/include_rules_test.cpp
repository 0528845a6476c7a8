// Only platform/ (and the tools, tests, benchmarks and fuzz targets) may reach
// SDL, POSIX or sockets; the game proper goes through the platform headers.
#include <gtest/gtest.h>

#include "tests/platform/test_dir.h"

#include <filesystem>
#include <fstream>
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

TEST(IncludeRules, OnlyThePlatformLayerIncludesSystemHeaders) {
  const std::vector<std::string> offences = Offences(TIDEPOP_SOURCE_DIR);
  std::string list;
  for (const std::string& o : offences) list += "\n  " + o;
  EXPECT_TRUE(offences.empty()) << "system headers outside platform/:" << list;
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
