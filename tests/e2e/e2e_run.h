// Runs the built game headless on a small data pack of its own: the archive
// the build made, and the maps of tests/data/e2e compiled for the run.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modes/modes.h"

namespace e2e {

namespace fs = std::filesystem;

struct TraceLine {
  uint32_t frame = 0, tick = 0;
  std::string frameHash, stateHash, screen;
};

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<TraceLine> ReadTrace(const fs::path& path) {
  std::vector<TraceLine> lines;
  std::istringstream in(ReadText(path));
  TraceLine line;
  while (in >> line.frame >> line.tick >> line.frameHash >> line.stateHash >> line.screen) lines.push_back(line);
  return lines;
}

// The screens in the order shown, each run of frames once.
inline std::vector<std::string> ScreenRuns(const std::vector<TraceLine>& trace) {
  std::vector<std::string> runs;
  for (const TraceLine& line : trace) {
    if (runs.empty() || runs.back() != line.screen) runs.push_back(line.screen);
  }
  return runs;
}

// The first n screen runs (fewer when the trace has fewer).
inline std::vector<std::string> FirstScreenRuns(const std::vector<TraceLine>& trace, size_t n) {
  std::vector<std::string> runs = ScreenRuns(trace);
  if (runs.size() > n) runs.resize(n);
  return runs;
}

// Frame of the first line from index `from` on that shows `screen`; 0 if none.
inline uint32_t FirstFrameOf(const std::vector<TraceLine>& trace, const std::string& screen, size_t from = 0) {
  for (size_t i = from; i < trace.size(); ++i) {
    if (trace[i].screen == screen) return trace[i].frame;
  }
  return 0;
}

// One line per effect or music request: frame, kind, number.
struct SoundLine {
  uint32_t frame;
  std::string kind;
  int number;
};
inline std::vector<SoundLine> ReadSounds(const fs::path& path) {
  std::vector<SoundLine> lines;
  std::istringstream in(ReadText(path));
  SoundLine line;
  while (in >> line.frame >> line.kind >> line.number) lines.push_back(line);
  return lines;
}

// The game line of one presented frame of a state file: its screen, and
// each word with the values that follow it ("map" -> {"VS", "0"}).
struct GameLine {
  uint32_t frame = 0;
  std::string screen;
  std::map<std::string, std::vector<std::string>> words;
  int Number(const std::string& word, size_t i = 0) const { return std::stoi(words.at(word).at(i)); }
};
inline std::vector<GameLine> ReadGameLines(const fs::path& stateFile) {
  std::vector<GameLine> lines;
  std::istringstream in(ReadText(stateFile));
  std::string text, word, screen;
  uint32_t frame = 0;
  while (std::getline(in, text)) {
    std::istringstream words(text);
    words >> word;
    if (word == "frame") {
      std::string tick;
      words >> frame >> tick >> screen;
    } else if (word == "game") {
      GameLine line{frame, screen, {}};
      // How many values follow each label.
      static const std::map<std::string, int> Values = {
          {"credits", 1}, {"course", 1}, {"level", 1},   {"rules", 1},  {"handicap", 2}, {"matchpoint", 1},
          {"map", 2},     {"rounds", 2}, {"matches", 2}, {"result", 1}, {"network", 1}};
      while (words >> word) {
        const auto count = Values.find(word);
        if (count == Values.end()) break;
        std::vector<std::string>& values = line.words[word];
        for (int i = 0; i < count->second && words >> text; ++i) values.push_back(text);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

// Both sides' launcher angles, by presented frame, from a state file.
inline std::map<uint32_t, std::pair<int, int>> ReadSideAngles(const fs::path& stateFile) {
  std::map<uint32_t, std::pair<int, int>> angles;
  std::istringstream in(ReadText(stateFile));
  std::string line, word;
  uint32_t frame = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    words >> word;
    if (word == "frame") words >> frame;
    if (word != "side") continue;
    int side = 0, score = 0, angle = 0;
    std::string scoreWord, angleWord;
    words >> side >> scoreWord >> score >> angleWord >> angle;
    (side == 0 ? angles[frame].first : angles[frame].second) = angle;
  }
  return angles;
}

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(TIDEPOP_BINARY_DIR) / "test-home" / (std::string("e2e.") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "pack" / "MAP");
    const fs::path build(TIDEPOP_BINARY_DIR);
    for (const char* name : {"entry.dat", "Pict.dat"}) fs::create_symlink(build / name, dir_ / "pack" / name);
    for (const auto& source : fs::directory_iterator(fs::path(TIDEPOP_TEST_DATA_DIR) / "e2e" / "MAP")) {
      CompileMap(source.path());
    }
  }

  // Compiles a map source into the pack's folder (MAP, VS or COM), under the
  // source's number.
  void CompileMap(const fs::path& source, const std::string& folder = "MAP") const {
    fs::create_directories(dir_ / "pack" / folder);
    const fs::path map = dir_ / "pack" / folder / source.filename().replace_extension(".map");
    const std::string command = (fs::path(TIDEPOP_BINARY_DIR) / "tidepop_mapc").string() + " --folder " + folder + " " +
                                source.string() + " " + map.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // The maps of the leftmost road of the puzzle route (a new route map each
  // time the cursor stays left), each a narrow field of two colours that the
  // computer clears in a few shots, group g over background backgrounds[g];
  // returns the road's final node.
  int16_t CompileEasyLeftRoad(const int16_t (&backgrounds)[6]) const {
    fs::create_directories(Path("maps"));
    int16_t node = 0;
    for (int group = 0; group < 6; ++group) {
      node = RouteGraph[node].left;
      for (int16_t stage = 0; stage < 5; ++stage) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.txt", static_cast<int>(PuzzleMapNumber(node, stage, 1, 0)));
        std::ofstream(Path("maps") / name) << "layout 1\nbackground " << backgrounds[group]
                                           << "\noverlay 247\nmusic 3\ncolours 1 2\nfield\n1 1 2 2 1 1 2 2\n";
        CompileMap(Path("maps") / name);
      }
    }
    return node;
  }

  // Runs tidepop headless with the home `home`; returns the exit code.
  int Run(const std::string& home, const std::string& options) const { return RunWithin(0, home, options); }

  // The same, stopped after `seconds` (0: never) with the exit code 124, for
  // runs that must end by themselves.
  int RunWithin(int seconds, const std::string& home, const std::string& options) const {
    const std::string limit = seconds > 0 ? "timeout " + std::to_string(seconds) + " " : "";
    const std::string command = limit + std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                                (dir_ / home).string() + " --data " + (dir_ / "pack").string() + " " + options + " >" +
                                (dir_ / "run.out").string() + " 2>" + (dir_ / "run.err").string();
    const int status = std::system(command.c_str());
    return status == 0 ? 0 : (status == -1 ? -1 : (status >> 8) & 0xFF);
  }

  // A home whose option file the game wrote, with the credits option and the
  // puzzle ranking changed: rows of score 0, so that any game makes the table.
  void MakeHome(const std::string& home, int16_t creditsOption, bool emptyRanking, int16_t ruleSet = 2) const {
    WriteScript("close.txt", "5 close\n");
    ASSERT_EQ(Run(home, "--frames 100 --script " + Path("close.txt").string()), 0);
    std::fstream file(dir_ / home / "tidesave.dat", std::ios::binary | std::ios::in | std::ios::out);
    ASSERT_TRUE(file);
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(&ruleSet), 2);
    file.seekp(4);
    file.write(reinterpret_cast<const char*>(&creditsOption), 2);
    const int32_t zero = 0;
    for (int row = 0; emptyRanking && row < 5; ++row) {
      file.seekp(72 + 12 * row);
      file.write(reinterpret_cast<const char*>(&zero), 4);
    }
  }

  // A home for two-player matches on the shipped standard map: one credit,
  // match point 1 (offset 6 of the option file), so one round a match.
  void MakeTwoPlayerHome(const std::string& home) {
    CompileMap(fs::path(TIDEPOP_SOURCE_DIR) / "data" / "maps" / "VS" / "000.txt", "VS");
    MakeHome(home, 1, false);
    std::fstream file(dir_ / home / "tidesave.dat", std::ios::binary | std::ios::in | std::ios::out);
    const int16_t matchPoint = 1;
    file.seekp(6);
    file.write(reinterpret_cast<const char*>(&matchPoint), 2);
  }

  // Bytes of the option file in `home`.
  std::string OptionFile(const std::string& home) const { return ReadText(dir_ / home / "tidesave.dat"); }

  fs::path Path(const std::string& name) const { return dir_ / name; }
  void WriteScript(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  std::string Records(const std::string& name) const {
    return " --trace " + Path(name + ".trace").string() + " --state " + Path(name + ".state").string() +
           " --sound-log " + Path(name + ".sounds").string();
  }

  fs::path dir_;
};

}  // namespace e2e
