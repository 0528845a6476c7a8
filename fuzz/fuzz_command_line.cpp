// Any bytes as the command line, the words split at zero bytes: parsing
// never fails hard, a refusal says why, and every file option taken has a
// name to open; only the lobby's word is left for the game.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/harness_options.h"
#include "shell/startup.h"

namespace {
constexpr size_t MaxErrorLength = 200;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  if (args.size() > 64) args.resize(64);
  const ParsedCommandLine parsed = ParseCommandLine(args);
  const HarnessOptions& o = parsed.options;
  switch (parsed.action) {
    case CommandLineAction::Error:
      // A refusal quotes at most the start of the word at fault.
      fuzzsupport::Require(!parsed.error.empty() && parsed.error.size() <= MaxErrorLength);
      return 0;
    case CommandLineAction::Help:
    case CommandLineAction::Version:
      return 0;
    case CommandLineAction::Run:
      break;
  }
  for (const HarnessShot& shot : o.shots) fuzzsupport::Require(!shot.file.empty());
  for (const std::string* file : {&o.scriptFile, &o.traceFile, &o.stateFile, &o.soundLogFile, &o.drawLogFile}) {
    fuzzsupport::Require(file->find('\0') == std::string::npos);
  }
  // An option is only ever set by its own name.
  const auto named = [&args](const char* name) { return std::find(args.begin(), args.end(), name) != args.end(); };
  fuzzsupport::Require(!o.hasFrameLimit || named("--frames"));
  fuzzsupport::Require(!o.hasTickLimit || named("--ticks"));
  fuzzsupport::Require(o.shots.empty() || named("--shot"));
  fuzzsupport::Require(!o.headless || named("--headless"));
  // The game sees the lobby's word or nothing.
  fuzzsupport::Require(parsed.gameCommandLine.empty() || IsLobbyCommandLine(parsed.gameCommandLine));
  return 0;
}
