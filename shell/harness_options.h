// The command line: harness options first, the rest is the game's own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct HarnessShot {
  bool atTick = false;  // @T: at a clock tick instead of a presented frame
  uint32_t when = 0;
  std::string file;
};

struct HarnessOptions {
  bool headless = false;
  bool autoplay = false;    // the computer plays player 1's side
  bool autoplayP2 = false;  // and player 2's side of the two-player game
  bool hasFrameLimit = false;
  uint32_t frameLimit = 0;
  bool hasTickLimit = false;
  uint32_t tickLimit = 0;
  std::string scriptFile;
  std::vector<HarnessShot> shots;
  std::string traceFile;
  std::string stateFile;
  std::string soundLogFile;
  std::string drawLogFile;
  std::string homeDir;
  std::string dataDir;
  std::string recordFile;  // the recording of the run's game
  std::string replayFile;  // a recording to play back instead of a game
  bool synctest = false;   // every round frame run twice from one snapshot
  // --edit FOLDER/NNN: the map the editor opens on at start (empty: none).
  std::string editFolder;
  int32_t editNumber = 0;
};

enum class CommandLineAction { Run, Help, Version, Error };

struct ParsedCommandLine {
  CommandLineAction action = CommandLineAction::Run;
  HarnessOptions options;
  std::string gameCommandLine;  // what is left, words joined by one space
  std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The usage: the play keys, then the harness options.
std::string HarnessUsage();
