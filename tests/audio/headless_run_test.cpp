// The built game, headless: the sound log records the logo's effect, and the
// logo stays up for as long as that effect lasts in virtual time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/test_pack.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> ReadRows(const fs::path& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (words >> word) row.push_back(word);
    rows.push_back(row);
  }
  return rows;
}

TEST(AudioInTheGame, LogoWaitsForItsEffectAndTheLogShowsIt) {
  const fs::path dir = fs::path(TIDEPOP_BINARY_DIR) / "audio_test_roots" / "headless_run";
  fs::remove_all(dir);
  fs::create_directories(dir / "home");
  testpack::WritePack(dir);
  const std::string command = std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --frames 140 --data " +
                              dir.string() + " --home " + (dir / "home").string() + " --sound-log " +
                              (dir / "sound.log").string() + " --trace " + (dir / "trace.txt").string() +
                              " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const auto log = ReadRows(dir / "sound.log");
  // The logo's effect comes first; the title's music follows it.
  ASSERT_GE(log.size(), 1u);
  for (const auto& row : log) ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(log[0][1], "effect");
  EXPECT_EQ(log[0][2], "59");

  // Effect 59 lasts 1.89 s: the next screen comes no sooner than 118 ticks later.
  const auto trace = ReadRows(dir / "trace.txt");
  long logoTick = -1, nextTick = -1;
  for (const auto& row : trace) {
    if (row.size() < 5) continue;
    if (row[4] == "logo" && logoTick < 0)
      logoTick = std::atol(row[1].c_str());
    else if (logoTick >= 0 && row[4] != "logo") {
      nextTick = std::atol(row[1].c_str());
      break;
    }
  }
  ASSERT_GE(logoTick, 0);
  ASSERT_GE(nextTick, 0);
  EXPECT_GE(nextTick - logoTick, 118);
  fs::remove_all(dir);
}

}  // namespace
