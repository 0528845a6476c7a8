// The codes that travel between the parts are written by name in the game:
// an effect or music number handed to the audio, a menu event, a command, a
// field state, a behaviour, the game mode or a round's result compared with or
// set to a bare number fails here, and so does a network message kind written
// as its text anywhere but its one table.
#include <gtest/gtest.h>

#include "tests/platform/test_dir.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const GameFolders[] = {"state", "platform", "resources", "graphics", "audio", "input",
                                   "frame", "rules",    "modes",     "network",  "shell"};

// Calls whose argument is an effect or a music number.
const char* const NumberedCalls[] = {
    "PlaySoundEffect(", "PlaySoundEffectLooping(", "RulesPlayEffect(", "RulesPlayEffectLooping(",
    "LoadSoundEffect(", "UnloadSoundEffect(",      "PlayMusic(",       "StartMusic("};
// Words holding a named code, as a field or a program-wide word.
const char* const CodeWords[] = {"MenuEvent",    "Command",  "FieldState", "Behaviour",
                                 "DelayedSound", "GameMode", "RoundResult"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The line without its comment and its string literals.
std::string CodeOf(const std::string& line) {
  std::string code;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!quoted && line.compare(i, 2, "//") == 0) break;
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    if (!quoted) code.push_back(line[i]);
  }
  return code;
}

bool NumberAt(const std::string& code, size_t i) {
  while (i < code.size() && code[i] == ' ') ++i;
  if (i < code.size() && code[i] == '-') ++i;
  return i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])) != 0;
}

// A record's own default (`int16_t MenuEvent = 0;`) is no use of the code.
bool IsDeclaration(const std::string& code, size_t wordAt) {
  const size_t start = code.find_first_not_of(' ');
  return start != std::string::npos && code.compare(start, 3, "int") == 0 && wordAt > start;
}

bool BareCode(const std::string& code) {
  for (const char* call : NumberedCalls) {
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
      if ((at == 0 || !IsWordChar(code[at - 1])) && NumberAt(code, at + std::string(call).size())) return true;
    }
  }
  for (const char* word : CodeWords) {
    const std::string w = word;
    for (size_t at = code.find(w); at != std::string::npos; at = code.find(w, at + 1)) {
      const size_t end = at + w.size();
      if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
      size_t i = end;
      while (i < code.size() && code[i] == ' ') ++i;
      size_t after = 0;
      if (code.compare(i, 2, "==") == 0 || code.compare(i, 2, "!=") == 0)
        after = i + 2;
      else if (i < code.size() && code[i] == '=' && code.compare(i, 2, "==") != 0)
        after = i + 1;
      if (after != 0 && NumberAt(code, after) && !IsDeclaration(code, at)) return true;
    }
  }
  return false;
}

std::vector<std::string> BareCodes(const fs::path& root) {
  std::vector<std::string> found;
  for (const char* folder : GameFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (BareCode(CodeOf(line))) {
          found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + line);
        }
      }
    }
  }
  return found;
}

// The texts the network message kinds travel as: the network code names a
// kind by NetKind, and only the kinds' table knows the texts.
const char* const KindTexts[] = {"\"data\"",   "\"rnd\"",     "\"send\"", "\"start\"", "\"OK\"",      "\"conti\"",
                                 "\"paused\"", "\"exitpse\"", "\"end\"",  "\"hello\"", "\"outstep\"", "\"record\""};
const char* const KindTable = "network/net_messages.cpp";

// The line without its comment, string literals kept.
std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!quoted && line.compare(i, 2, "//") == 0) return line.substr(0, i);
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
  }
  return line;
}

std::vector<std::string> KindTextsOutsideTheirTable(const fs::path& root) {
  std::vector<std::string> found;
  if (!fs::exists(root / "network")) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / "network")) {
    const std::string extension = entry.path().extension().string();
    const std::string name = fs::relative(entry.path(), root).string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") || name == KindTable) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = WithoutComment(line);
      for (const char* kind : KindTexts) {
        if (code.find(kind) == std::string::npos) continue;
        found.push_back(name + ":" + std::to_string(number) + ": " + line);
        break;
      }
    }
  }
  return found;
}

TEST(NamedCodes, TheGameWritesItsCodesByName) {
  const std::vector<std::string> found = BareCodes(TIDEPOP_SOURCE_DIR);
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "bare numbers where a named code belongs:" << list;
  const std::vector<std::string> kinds = KindTextsOutsideTheirTable(TIDEPOP_SOURCE_DIR);
  list.clear();
  for (const std::string& f : kinds) list += "\n  " + f;
  EXPECT_TRUE(kinds.empty()) << "message kinds written as text, where NetKind belongs:" << list;
}

TEST(NamedCodes, TheScanFindsBareNumbersAndPassesNames) {
  const fs::path root = plat_test::FreshTestDir();
  fs::create_directories(root / "modes");
  fs::create_directories(root / "tests");
  std::ofstream(root / "modes" / "screen.cpp") << "PlaySoundEffect(11);\n"                    // 1: bare effect
                                               << "PlaySoundEffect(Effect::Confirm);\n"       // named
                                               << "if (ShellState.MenuEvent == 6) return;\n"  // 3: bare menu event
                                               << "side.Command = -4;\n"                      // 4: bare command
                                               << "int16_t FieldState = 0;\n"                 // a record's default
                                               << "s.Behaviour = Behaviour::Falling;\n"       // named
                                               << "// PlayMusic(4, 0) in a comment\n"         // comment
                                               << "DrawText(\"Command = 1\");\n"              // string
                                               << "p.FieldStateTimer = 24;\n"                 // another word
                                               << "PlayMusic(StageMusic, 1);\n"               // a word, not a number
                                               << "if (RoundResult != 0) break;\n"            // 11: bare result
                                               << "ShellState.GameMode = GameMode::VsCpu;\n"  // named
                                               << "s.GameMode = 2;\n"                         // 13: bare mode
                                               << "EnterGameMode = 1;\n";                     // another word
  std::ofstream(root / "tests" / "any_test.cpp") << "PlaySoundEffect(3);\n";
  const std::vector<std::string> found = BareCodes(root);
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[0].rfind("modes/screen.cpp:1:", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("modes/screen.cpp:3:", 0), 0u) << found[1];
  EXPECT_EQ(found[2].rfind("modes/screen.cpp:4:", 0), 0u) << found[2];
  EXPECT_EQ(found[3].rfind("modes/screen.cpp:11:", 0), 0u) << found[3];
  EXPECT_EQ(found[4].rfind("modes/screen.cpp:13:", 0), 0u) << found[4];
  fs::remove_all(root);
}

TEST(NamedCodes, TheScanFindsMessageKindsWrittenAsText) {
  const fs::path root = plat_test::FreshTestDir();
  fs::create_directories(root / "network");
  fs::create_directories(root / "platform");
  std::ofstream(root / "network" / "handshake.cpp") << "SendNetMessage(\"start\", 0);\n"        // 1: a kind's text
                                                    << "SendNetSignal(NetKind::Start);\n"       // named
                                                    << "if (ReceivedBegins(\"OK\")) return;\n"  // 3: a prefix
                                                    << "// the closing \"end\" exchange\n"      // comment
                                                    << "DebugTrace(\"Resend start\");\n";       // another text
  std::ofstream(root / "network" / "net_messages.cpp") << "{NetKind::Start, \"start\", 5},\n";  // the table
  std::ofstream(root / "platform" / "dialog.cpp") << "button(\"OK\");\n";                       // not a message
  const std::vector<std::string> found = KindTextsOutsideTheirTable(root);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].rfind("network/handshake.cpp:1:", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("network/handshake.cpp:3:", 0), 0u) << found[1];
  fs::remove_all(root);
}

}  // namespace
