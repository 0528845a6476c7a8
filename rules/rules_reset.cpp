// Every rules record back to its start value, walking the record list and,
// within a side or a sprite, its field list.
#include <type_traits>

#include "rules/rules_internal.h"
#include "rules/rules_records.h"

namespace {

template <typename T>
void CopyField(T& to, const T& from);

struct CopyEachField {
  template <typename T>
  void operator()(const char*, T& to, const T& from) const {
    CopyField(to, from);
  }
  template <typename Cells>
  void operator()(const char*, GridCells<Cells> to, GridCells<const Cells> from) const {
    CopyField(to.grid, from.grid);
    CopyField(to.gridSprite, from.gridSprite);
  }
};

template <typename T>
void CopyField(T& to, const T& from) {
  if constexpr (std::is_array_v<T>) {
    for (size_t i = 0; i < std::extent_v<T>; ++i) CopyField(to[i], from[i]);
  } else if constexpr (std::is_same_v<T, PlayerStateRecord>) {
    ForEachSideField(CopyEachField{}, to, from);
  } else if constexpr (std::is_same_v<T, Sprite>) {
    ForEachSpriteField(CopyEachField{}, to, from);
  } else {
    to = from;
  }
}

// A table's elements all start alike; a single record starts as given.
template <typename Record, typename Start>
void PutBack(Record& record, const Start& start) {
  if constexpr (std::is_array_v<Record>) {
    for (auto& element : record) PutBack(element, start);
  } else {
    CopyField(record, start);
  }
}

}  // namespace

void ResetRulesState() {
  ForEachRulesRecord([](const char*, auto& record, auto, const auto& start) { PutBack(record, start); });
}
