// Only platform/ (and the tools, tests, benchmarks and fuzz targets) may reach
// SDL, POSIX or sockets; the game proper goes through the platform headers.
#include <gtest/gtest.h>

#include "tests/platform/test_dir.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::regex kForbidden(
    R"(^\s*#\s*include\s*[<"]\s*(SDL[^>"]*|unistd\.h|sys/[^>"]*|fcntl\.h|dirent\.h|pthread\.h|netinet/[^>"]*|arpa/[^>"]*|netdb\.h|poll\.h|termios\.h|dlfcn\.h|pwd\.h|signal\.h)\s*[>"])");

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
      if (std::regex_search(line, kForbidden)) found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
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
