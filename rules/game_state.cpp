// The game state as one hash (harness trace) and the sides as text (state
// file), both from the record and field lists.
#include <map>
#include <string>
#include <type_traits>

#define XXH_STATIC_LINKING_ONLY  // the hash state on the stack
#include <xxhash.h>

#include "rules/rules_internal.h"
#include "rules/rules_records.h"

namespace {
// XXH3 over the fields laid end to end: the words go through a small
// buffer, tables of plain numbers in as they lie in memory, many times faster
// than mixing in one byte at a time.
class Hasher {
 public:
  Hasher() { XXH3_64bits_reset(&state_); }
  template <typename T>
  void Add(T v) {
    static_assert(sizeof(T) <= sizeof(int32_t), "a wider field needs a wider slot");
    buffer_[used_++] = static_cast<int32_t>(v);
    if (used_ == BufferWords) Flush();
  }
  template <typename T>
  void AddMemory(const T& table) {
    static_assert(std::has_unique_object_representations_v<T>, "no padding may reach the hash");
    Flush();
    XXH3_64bits_update(&state_, &table, sizeof table);
  }
  uint64_t Digest() {
    Flush();
    return XXH3_64bits_digest(&state_);
  }

 private:
  static constexpr size_t BufferWords = 1024;
  void Flush() {
    XXH3_64bits_update(&state_, buffer_, used_ * sizeof(int32_t));
    used_ = 0;
  }
  XXH3_state_t state_;
  int32_t buffer_[BufferWords];
  size_t used_ = 0;
};

template <typename T>
void HashField(Hasher& hash, const T& value);

struct HashEachField {
  Hasher& hash;
  template <typename T>
  void operator()(const char*, const T& value) const {
    HashField(hash, value);
  }
  template <typename Cells>
  void operator()(const char*, GridCells<Cells> cells) const {
    for (int c = 0; c < GridColumns; ++c) {
      HashField(hash, cells.grid[c]);
      HashField(hash, cells.gridSprite[c]);
    }
  }
};

template <typename T>
void HashField(Hasher& hash, const T& value) {
  if constexpr (std::is_array_v<T> && std::is_integral_v<std::remove_all_extents_t<T>>) {
    hash.AddMemory(value);
  } else if constexpr (std::is_array_v<T>) {
    for (const auto& element : value) HashField(hash, element);
  } else if constexpr (std::is_integral_v<T>) {
    hash.Add(value);
  } else if constexpr (std::is_same_v<T, PlayerStateRecord>) {
    ForEachSideField(HashEachField{hash}, value);
  } else if constexpr (std::is_same_v<T, Sprite>) {
    ForEachSpriteField(HashEachField{hash}, value);
  } else if constexpr (std::is_same_v<T, ForcedEntry>) {
    ForEachForcedEntryField(HashEachField{hash}, value);
  } else if constexpr (std::is_same_v<T, RisingEntry>) {
    ForEachRisingEntryField(HashEachField{hash}, value);
  } else if constexpr (std::is_same_v<T, RandomStateRecord>) {
    hash.Add(value.Seed);
  } else if constexpr (std::is_same_v<T, OccupiedAreaSet>) {
    hash.Add(value.Count());
    for (int i = 0; i < value.Count(); ++i) {
      hash.Add(value.CornerX(i));
      hash.Add(value.CornerY(i));
    }
  } else {
    static_assert(std::is_array_v<T>, "the state hash has no rule for this field");
  }
}

// The side line of the state file: labels and the side fields after each.
struct SideLineItem {
  const char* label;
  const char* fields[2];
  bool rising = false;  // the seven rising garbage entries, row and kind, follow the label
};
constexpr SideLineItem SideLine[] = {
    {"score", {"Score"}},
    {"angle", {"Angle"}},
    {"loaded", {"LoadedKind"}},
    {"next", {"NextKind"}},
    {"drop", {"CeilingDrop"}},
    {"countdown", {"CeilingCountdown"}},
    {"state", {"FieldState"}},
    {"active", {"Active"}},
    {"shot", {"ShotX", "ShotY"}},
    {"launcher", {"LauncherX", "LauncherY"}},
    {"bounds", {"LeftBound", "RightBound"}},
    {"count", {"FrameCount"}},
    // What passes between the fields, so that two fields can be checked from outside.
    {"attack", {"IncomingAttack", "OutgoingAttack"}},
    {"half", {"AttackHalf"}},
    {"rising", {}, true},
    {"cursors", {"TableCursorUp", "TableCursorDown"}},
    {"character", {"Character"}},
};
constexpr int StateRows = 13;
constexpr int StateColumns = 17;

// The side's word fields by name, and its grid, as the field list gives them.
struct SideWords {
  std::map<std::string, int64_t> words;
  const int16_t (*grid)[GridRows] = nullptr;
  const RisingEntry* rising = nullptr;
  template <typename T>
  void operator()(const char* name, const T& value) {
    if constexpr (std::is_integral_v<T>) words[name] = value;
    if constexpr (std::is_same_v<T, RisingEntry[RisingColumns]>) rising = value;
  }
  template <typename Cells>
  void operator()(const char*, GridCells<Cells> cells) {
    grid = cells.grid;
  }
};
}  // namespace

uint64_t HashGameState() {
  Hasher hash;
  ForEachRulesRecord([&hash](const char*, const auto& record, auto taken, const auto&) {
    if constexpr (decltype(taken)::value) HashField(hash, record);
  });
  return hash.Digest();
}

std::string DescribeSidesForState() {
  std::string text;
  const auto number = [&text](int64_t n) {
    text.push_back(' ');
    text.append(std::to_string(n));
  };
  for (int s = 0; s < 2; ++s) {
    SideWords side;
    ForEachSideField(side, PlayerState[s]);
    text.append("side");
    number(s);
    for (const SideLineItem& item : SideLine) {
      text.push_back(' ');
      text.append(item.label);
      for (const char* field : item.fields) {
        if (field) number(side.words.at(field));
      }
      for (int c = 0; item.rising && side.rising != nullptr && c < RisingColumns; ++c) {
        number(side.rising[c].Row);
        number(side.rising[c].Kind);
      }
    }
    text.push_back('\n');
    for (int r = 0; r < StateRows; ++r) {
      text.append("row");
      number(r);
      for (int c = 0; c < StateColumns; ++c) number(side.grid[c][r]);
      text.push_back('\n');
    }
  }
  return text;
}

std::string DescribeRandomTable() {
  std::string text = "table";
  for (const int16_t entry : RandomTable) {
    text.push_back(' ');
    text.append(std::to_string(entry));
  }
  text.push_back('\n');
  return text;
}
