#include "platform/backend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/core/backend_impl.h"
#include "platform/core/virtual_pads.h"
#include "platform/file_io.h"

namespace plat {
namespace {

// Not destroyed at exit (only by Stop): code that runs from exit handlers may
// still read the clock or post a message.
detail::BackendImpl* active = nullptr;
Backend activeKind = Backend::Headless;

// Far longer than any script written by hand or by a test; a bigger file (or
// an endless device) is refused rather than read until memory runs out.
constexpr size_t MaxScriptBytes = 4 << 20;

bool LoadScript(const std::string& path, std::vector<ScriptEvent>& events) {
  std::string text, why;
  const ReadStatus status = ReadWholeFile(path, MaxScriptBytes, text, why);
  if (status != ReadStatus::Ok) {
    if (status == ReadStatus::Missing) why = "there is no such file";
    std::fprintf(stderr, "%s: cannot read the script file (%s)\n", path.c_str(), why.c_str());
    return false;
  }
  ScriptError error;
  if (!ParseScript(text, events, error)) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), error.line, error.what.c_str());
    return false;
  }
  return true;
}

}  // namespace

namespace detail {

BackendImpl& Active() {
  if (!active) active = MakeHeadless({}).release();
  return *active;
}

}  // namespace detail

bool Start(const StartOptions& options) {
  Stop();
  // Beyond a file-size limit a write is to fail like a full disk, and be told
  // as one, instead of ending the game on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  // For measurement: TIDEPOP_SPIN_WAITS=1 runs the game as a busy-waiting
  // copy (bench/ compares the processor share of both).
  const char* spin = std::getenv("TIDEPOP_SPIN_WAITS");
  SetSpinningWaits(spin != nullptr && std::string(spin) == "1");
  std::unique_ptr<detail::BackendImpl> backend;
  std::vector<ScriptEvent> script;
  if (!options.scriptFile.empty() && !LoadScript(options.scriptFile, script)) return false;
  if (options.backend == Backend::Headless) {
    backend = detail::MakeHeadless(std::move(script));
  } else {
    backend = detail::MakeSdl(std::move(script));
    if (!backend) return false;
  }
  active = backend.release();
  activeKind = options.backend;
  return true;
}

Backend CurrentBackend() { return activeKind; }
bool IsHeadless() { return activeKind == Backend::Headless; }
bool InputLeft() { return detail::Active().InputLeft(); }

void Stop() {
  if (active) active->CloseWindow();
  delete active;
  active = nullptr;
  activeKind = Backend::Headless;
  // A run's virtual controllers go with it.
  if (detail::VirtualPadsInUse()) detail::UnplugAllVirtualPads();
  detail::ResetDisplay();
  detail::ClearMessages();
}

}  // namespace plat
