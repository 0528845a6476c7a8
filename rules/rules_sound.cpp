// The effects the rules ask for, kept in a list while a test listens.
#include "audio/audio.h"
#include "rules/rules.h"

namespace {
std::vector<RulesSoundRequest> soundLog;
bool logging = false;
}  // namespace

std::vector<RulesSoundRequest>& RulesSoundLog() { return soundLog; }
void SetRulesSoundLogging(bool on) {
  logging = on;
  soundLog.clear();
}

void RulesPlayEffect(int16_t n) {
  if (logging) soundLog.push_back({n, false});
  PlaySoundEffect(n);
}

void RulesPlayEffectLooping(int16_t n) {
  if (logging) soundLog.push_back({n, true});
  PlaySoundEffectLooping(n);
}
