#include "platform/backend.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/backend_impl.h"

namespace plat {
namespace {

// Not destroyed at exit (only by Stop): code that runs from exit handlers may
// still read the clock or post a message.
detail::BackendImpl* active = nullptr;
Backend activeKind = Backend::Headless;

bool LoadScript(const std::string& path, std::vector<ScriptEvent>& events) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the script file\n", path.c_str());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ScriptError error;
  if (!ParseScript(text.str(), events, error)) {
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
  std::unique_ptr<detail::BackendImpl> backend;
  if (options.backend == Backend::Headless) {
    std::vector<ScriptEvent> script;
    if (!options.scriptFile.empty() && !LoadScript(options.scriptFile, script)) return false;
    backend = detail::MakeHeadless(std::move(script));
  } else {
    backend = detail::MakeSdl();
    if (!backend) return false;
  }
  active = backend.release();
  activeKind = options.backend;
  return true;
}

Backend CurrentBackend() { return activeKind; }
bool IsHeadless() { return activeKind == Backend::Headless; }

void Stop() {
  if (active) active->CloseWindow();
  delete active;
  active = nullptr;
  activeKind = Backend::Headless;
  detail::ResetDisplay();
  detail::ClearMessages();
}

}  // namespace plat
