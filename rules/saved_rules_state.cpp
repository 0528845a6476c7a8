/*
 * Copies rules records in the constructor and writes the copies back in the destructor, through
 * closures kept in putBack_.
 */
#include "rules/saved_rules_state.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

#include "rules/rules_records.h"

SavedRulesState::SavedRulesState() {
  ForEachRulesRecord([this](auto& record, auto, const auto&) {
    using Record = std::remove_reference_t<decltype(record)>;
    if constexpr (std::is_array_v<Record>) {
      auto copy = std::make_shared<std::vector<std::remove_extent_t<Record>>>(std::begin(record), std::end(record));
      putBack_.push_back([&record, copy] { std::copy(copy->begin(), copy->end(), std::begin(record)); });
    } else {
      // The copy is held by shared_ptr because std::function needs a copyable closure; the record
      // itself is captured by reference, so the live one is overwritten.
      auto copy = std::make_shared<Record>(record);
      putBack_.push_back([&record, copy] { record = *copy; });
    }
  });
}

SavedRulesState::~SavedRulesState() {
  for (const auto& putBack : putBack_) putBack();
}
