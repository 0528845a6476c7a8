// The house rules on includes: only platform/ (and the tools, tests,
// benchmarks and fuzz targets) may reach SDL, POSIX, sockets, the image and
// sound libraries, files and sleeps; the game reaches the platform through its
// seam, never a backend's room; no game folder includes one on its own floor or
// above it, nor another folder's internal header.
#include <gtest/gtest.h>

#include "tests/platform/test_dir.h"

#include <algorithm>
#include <cctype>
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
  // Blanks are allowed before the # and after it, so "  #  include <SDL.h>" gives "SDL.h". Each
  // step checks for npos before indexing, as a line may end at any point.
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  // This also turns away longer words such as include_next, where the next character is an
  // underscore, and includes whose header is a macro.
  if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return "";
  // The closing mark must match the opening one; without it the line counts as no include.
  const size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
  return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

bool Forbidden(const std::string& header) {
  static const std::set<std::string> exact{"unistd.h",  "fcntl.h",   "dirent.h", "pthread.h", "netdb.h",
                                           "poll.h",    "termios.h", "dlfcn.h",  "pwd.h",     "signal.h",
                                           "ifaddrs.h", "net/if.h",  "png.h",    "pngconf.h"};
  for (const char* prefix : {"SDL", "sys/", "netinet/", "arpa/", "vorbis/", "ogg/"}) {
    if (header.rfind(prefix, 0) == 0) return true;
  }
  return exact.count(header) > 0;
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> extensions{".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".hh", ".inc"};
  return extensions.count(p.extension().string()) > 0;
}

bool Exempt(const std::string& topFolder) {
  // debian/ holds the packaging, and a package build's tree while it builds.
  static const std::set<std::string> exempt{"platform", "tools", "tests", "bench", "fuzz", "debian"};
  // Build trees and hidden folders hold no sources of ours.
  return exempt.count(topFolder) > 0 || topFolder.rfind("build", 0) == 0 || topFolder.rfind(".", 0) == 0;
}

// visit(place, line) for every line of every source outside the exempt
// folders; place is "path:line".
template <typename Visit>
void ForEachGameSourceLine(const fs::path& root, Visit visit) {
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    if (it->is_directory()) {
      if (it.depth() == 0 && Exempt(relative.string())) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(it->path())) continue;
    std::ifstream in(it->path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      visit(relative.string() + ":" + std::to_string(number), line);
  }
}

std::vector<std::string> Offences(const fs::path& root) {
  std::vector<std::string> found;
  ForEachGameSourceLine(root, [&](const std::string& place, const std::string& line) {
    if (Forbidden(IncludedHeader(line))) found.push_back(place + ": " + line);
  });
  return found;
}

// The standard library's ways to open files, walk folders and sleep: the
// game does these through the platform (plat::OpenRegularFile,
// plat::CreateTextFile, plat::SleepRealTime, ...), so that every file the
// game touches and every wait it makes stand in one place. Writing to a
// file the platform opened is the caller's.
bool SystemCall(const std::string& line) {
  static const std::set<std::string> calls{"fopen",      "freopen",   "tmpfile",     "ifstream", "ofstream", "fstream",
                                           "filesystem", "sleep_for", "sleep_until", "usleep",   "nanosleep"};
  const std::string code = line.substr(0, line.find("//"));
  for (size_t i = 0; i < code.size();) {
    if (!std::isalpha(static_cast<unsigned char>(code[i])) && code[i] != '_') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
    if (calls.count(code.substr(i, end - i)) > 0) return true;
    i = end;
  }
  return false;
}

std::vector<std::string> CallOffences(const fs::path& root) {
  std::vector<std::string> found;
  ForEachGameSourceLine(root, [&](const std::string& place, const std::string& line) {
    if (SystemCall(line)) found.push_back(place + ": " + line);
  });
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

// What a game folder may include of the platform: the seam headers at its
// top, the toolkit (ui/) and the network's wire format; never a backend's
// room (sdl/, headless/, the sockets of net/) nor what stands behind the seam
// (core/).
bool PlatformSeam(const std::string& header) {
  const std::string inside = header.substr(std::string("platform/").size());
  return inside.find('/') == std::string::npos || inside.rfind("ui/", 0) == 0 || inside == "net/net_wire.h";
}

// A header named *_internal.h is for its own folder only.
bool InternalHeader(const std::string& header) {
  const std::string suffix = "_internal.h";
  return header.size() > suffix.size() && header.compare(header.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A cheap first filter that also passes lines such as #define NAME "x". IncludedHeader gives ""
// for those, and FloorOffences then skips them.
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
        const std::string header = IncludedHeader(line);
        const std::string target = TopFolder(header);
        if (target.empty() || target == folder) continue;
        const auto targetFloor = Floors().find(target);
        const bool below = targetFloor != Floors().end() && targetFloor->second < floor->second;
        const bool closed = InternalHeader(header) || (target == "platform" && !PlatformSeam(header));
        if (below && !closed) continue;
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
  // A package build's tree below debian/, with a generated source in it.
  fs::create_directories(root / "debian" / "build" / "generated");
  std::ofstream(root / "debian" / "build" / "generated" / "made.cpp") << "#include \"shell/shell.h\"\n";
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

TEST(IncludeRules, TheGameOpensFilesAndSleepsOnlyThroughThePlatform) {
  const std::vector<std::string> offences = CallOffences(TIDEPOP_SOURCE_DIR);
  EXPECT_TRUE(offences.empty()) << "file or sleep calls outside platform/:" << Listed(offences);
}

// Each probe of the scans on a tree of one file: the line it must find, or
// none for what the house allows.
TEST(IncludeRules, EachProbeFindsWhatItGuardsAndLetsTheRestThrough) {
  struct Probe {
    const char* file;
    const char* line;
    bool offence;
  };
  const Probe probes[] = {
      {"shell/menu.cpp", "#include \"platform/sdl/sdl_keymap.h\"", true},
      {"graphics/draw.cpp", "#include \"platform/headless/frames.h\"", true},
      {"modes/mode.cpp", "#include \"platform/core/backend_impl.h\"", true},
      {"network/link.cpp", "#include \"platform/net/net_socket.h\"", true},
      {"network/link.cpp", "#include \"platform/net/net_wire.h\"", false},
      {"shell/menu.cpp", "#include \"platform/ui/ui_menu.h\"", false},
      {"shell/menu.cpp", "#include \"platform/display.h\"", false},
      {"modes/mode.cpp", "#include \"rules/rules_internal.h\"", true},
      {"rules/field.cpp", "#include \"rules/rules_internal.h\"", false},
      {"rules/field.cpp", "#include <png.h>", true},
      {"audio/track.cpp", "#include <vorbis/vorbisfile.h>", true},
      {"graphics/draw.cpp", "#include <SDL2/SDL.h>", true},
      {"network/link.cpp", "#include <sys/socket.h>", true},
      {"network/link.cpp", "#include <ifaddrs.h>", true},
      {"audio/track.cpp", "#include <fstream>", true},
      {"audio/track.cpp", "  std::ifstream in(path);", true},
      {"audio/track.cpp", "  if (std::filesystem::exists(path)) return;", true},
      {"shell/log.cpp", "  std::FILE* file = std::fopen(path, \"w\");", true},
      {"network/wait.cpp", "  std::this_thread::sleep_for(slice);", true},
      {"shell/log.cpp", "  std::fprintf(file, \"%d\\n\", n);  // the platform did the fopen", false},
      {"modes/mode.cpp", "int fopen_count = 0;", false},
      {"platform/file.cpp", "  std::FILE* file = std::fopen(path, \"r\");", false},
      {"tools/art.cpp", "#include <png.h>", false},
  };
  const fs::path root = plat_test::FreshTestDir();
  int n = 0;
  for (const Probe& probe : probes) {
    const fs::path tree = root / std::to_string(n++);
    fs::create_directories((tree / probe.file).parent_path());
    std::ofstream(tree / probe.file) << probe.line << "\n";
    std::vector<std::string> found = Offences(tree);
    for (const auto& more : {FloorOffences(tree), CallOffences(tree)})
      found.insert(found.end(), more.begin(), more.end());
    std::vector<std::string> expected;
    if (probe.offence) expected.push_back(std::string(probe.file) + ":1: " + probe.line);
    EXPECT_EQ(found, expected) << probe.file << ": " << probe.line;
  }
  fs::remove_all(root);
}

}  // namespace
