// A copy of the whole rules state, put back when it goes.
#pragma once
#include <functional>
#include <vector>

// Every record of ForEachRulesRecord is copied when one is made and put back
// when it goes: a board the computer plays for a check leaves the game, its
// random sequence and its state hash as they were.
class SavedRulesState {
 public:
  SavedRulesState();
  ~SavedRulesState();
  SavedRulesState(const SavedRulesState&) = delete;
  SavedRulesState& operator=(const SavedRulesState&) = delete;

 private:
  std::vector<std::function<void()>> putBack_;
};
