// The budget of refusal lines: a hostile peer's thousands of bad messages
// leave twenty lines and then one a minute, not megabytes of log.
#include <cstdio>
#include <mutex>

#include "platform/net_session.h"

namespace plat::net {
namespace {

struct RefusalLog {
  std::mutex mutex;
  RefusalBudget budget;
};

RefusalLog& Log() {
  static RefusalLog log;
  return log;
}

}  // namespace

bool RefusalBudget::Admit(Clock::time_point now, uint64_t& unshown) {
  const bool show = shown_ < RefusalLinesShown || now - lastShown_ >= RefusalQuietSpan;
  if (!show) {
    ++unshown_;
    return false;
  }
  unshown = unshown_;
  unshown_ = 0;
  ++shown_;
  lastShown_ = now;
  return true;
}

void LogPeerRefusal(const std::string& text) {
  RefusalLog& log = Log();
  std::lock_guard lock(log.mutex);
  uint64_t unshown = 0;
  if (!log.budget.Admit(RefusalBudget::Clock::now(), unshown)) return;
  if (unshown == 0) {
    std::fprintf(stderr, "tidepop: network: %s\n", text.c_str());
  } else {
    std::fprintf(stderr, "tidepop: network: %s (and %llu more refused, not shown)\n", text.c_str(),
                 static_cast<unsigned long long>(unshown));
  }
}

void RestartPeerRefusalLog() {
  RefusalLog& log = Log();
  std::lock_guard lock(log.mutex);
  if (log.budget.Unshown() > 0) {
    std::fprintf(stderr, "tidepop: network: %llu more refused, not shown\n",
                 static_cast<unsigned long long>(log.budget.Unshown()));
  }
  log.budget = RefusalBudget{};
}

}  // namespace plat::net
