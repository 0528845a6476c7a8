/*
 * Saves the rules records as one run of bytes, puts such bytes back, and names the first place
 * where two such runs differ. All three uses go through WalkRecords and Walk, which choose the
 * action's method by each value's type. The bytes carry no names or types, so they can be read
 * only because reading walks the records in the same order as writing. Restoring first runs the
 * comparison over the bytes as a trial, and touches the live records only when that finds nothing
 * wrong.
 */
#include "rules/state_snapshot.h"

#include <cstring>
#include <type_traits>

#include "rules/rules_internal.h"
#include "rules/rules_records.h"
#include "state/snapshot_bytes.h"

namespace {

// One walk serves the three uses: an action takes each value (Take), puts it
// back (Restore) or compares two snapshots at it (Compare). Names are only
// followed by the comparison.
template <typename Act, typename T>
void Walk(Act& act, T& value);

// The callback handed to the field lists. The name stays on the action's path while the value
// below it is walked, so each Name needs its Up.
template <typename Act>
struct FieldWalk {
  Act& act;
  template <typename T>
  void operator()(const char* name, T& value) const {
    act.Name(name);
    Walk(act, value);
    act.Up();
  }
  template <typename Cells>
  void operator()(const char*, GridCells<Cells> cells) const {
    (*this)("Grid", cells.grid);
    (*this)("GridSprite", cells.gridSprite);
  }
};

template <typename Act, typename T>
void Walk(Act& act, T& value) {
  // Only the last dimension goes as a table; outer ones are taken index by index below, so an
  // int16_t[2][3] becomes index 0 with a table of three, then index 1 with another.
  if constexpr (std::is_array_v<T> && std::is_integral_v<std::remove_all_extents_t<T>> && std::rank_v<T> == 1) {
    act.Table(value);
  } else if constexpr (std::is_array_v<T>) {
    for (size_t i = 0; i < std::extent_v<T>; ++i) {
      act.Index(i);
      Walk(act, value[i]);
      act.Up();
    }
  } else if constexpr (std::is_integral_v<T>) {
    act.Word(value);
  } else if constexpr (std::is_same_v<T, PlayerStateRecord>) {
    ForEachSideField(FieldWalk<Act>{act}, value);
  } else if constexpr (std::is_same_v<T, Sprite>) {
    ForEachSpriteField(FieldWalk<Act>{act}, value);
  } else if constexpr (std::is_same_v<T, ForcedEntry>) {
    ForEachForcedEntryField(FieldWalk<Act>{act}, value);
  } else if constexpr (std::is_same_v<T, RisingEntry>) {
    ForEachRisingEntryField(FieldWalk<Act>{act}, value);
  } else if constexpr (std::is_same_v<T, RandomStateRecord>) {
    FieldWalk<Act>{act}("Seed", value.Seed);
  } else if constexpr (std::is_same_v<T, OccupiedAreaSet>) {
    act.Area(value);
  } else if constexpr (std::is_same_v<T, StageMapInPlayRecord>) {
    FieldWalk<Act>{act}("folder", value.folder);
    FieldWalk<Act>{act}("number", value.number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    act.Text(value);
  } else {
    // A record without a field list goes as it lies in memory, so a field
    // added to it is taken too.
    static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>,
                  "the snapshot has no rule for this record");
    // Unique object representations mean no padding, so records with equal values also have equal
    // bytes and unset padding cannot show up as a difference.
    act.Raw(value);
  }
}

template <typename Act>
void WalkRecords(Act& act) {
  ForEachRulesRecord([&act](const char* name, auto& record, auto, const auto&) {
    act.Name(name);
    Walk(act, record);
    act.Up();
  });
}

// Names cost nothing where nobody reads them.
struct Unnamed {
  void Name(const char*) {}
  void Index(size_t) {}
  void Up() {}
};

struct Take : Unnamed {
  SnapshotWriter out;
  template <typename T>
  void Word(const T& value) {
    out.Word(value);
  }
  template <typename T, size_t N>
  void Table(const T (&table)[N]) {
    if constexpr (std::endian::native == std::endian::little) {
      // This shortcut has to give the same bytes as the loop below, since Compare reads tables
      // value by value with Word on either kind of machine.
      out.Raw(table, sizeof table);
    } else {
      for (const T& value : table) out.Word(value);
    }
  }
  template <typename T>
  void Raw(const T& record) {
    out.Raw(&record, sizeof record);
  }
  void Text(const std::string& text) {
    out.Word(static_cast<uint32_t>(text.size()));
    out.Raw(text.data(), text.size());
  }
  // Only the corners in use: those beyond are left over from earlier squares.
  void Area(const OccupiedAreaSet& area) {
    // The cast fixes the count at the 32 bits that Restore and Compare read.
    out.Word(static_cast<int32_t>(area.Count()));
    for (int i = 0; i < area.Count(); ++i) {
      out.Word(area.CornerX(i));
      out.Word(area.CornerY(i));
    }
  }
};

struct Restore : Unnamed {
  explicit Restore(const std::vector<uint8_t>& bytes) : in(bytes) {}
  SnapshotReader in;
  template <typename T>
  void Word(T& value) {
    in.Word(value);
  }
  template <typename T, size_t N>
  void Table(T (&table)[N]) {
    if constexpr (std::endian::native == std::endian::little) {
      in.Raw(table, sizeof table);
    } else {
      for (T& value : table) in.Word(value);
    }
  }
  template <typename T>
  void Raw(T& record) {
    in.Raw(&record, sizeof record);
  }
  // When the length or the characters cannot be read, the live text keeps its value.
  void Text(std::string& text) {
    uint32_t size = 0;
    const uint8_t* bytes = in.Word(size) ? in.Peek(size) : nullptr;
    if (bytes != nullptr) text.assign(reinterpret_cast<const char*>(bytes), size);
  }
  void Area(OccupiedAreaSet& area) {
    int32_t count = 0;
    // The count is checked before the loop because it bounds the writes into two arrays of
    // Capacity elements; zero passes and reads no corners.
    if (!in.Word(count) || count < 0 || count > OccupiedAreaSet::Capacity) {
      in.Fail();
      return;
    }
    int32_t x[OccupiedAreaSet::Capacity], y[OccupiedAreaSet::Capacity];
    for (int32_t i = 0; i < count; ++i) {
      in.Word(x[i]);
      in.Word(y[i]);
    }
    area.Assign(count, x, y);
  }
};

// Reads both snapshots side by side and stops at the first value that differs.
class Compare {
 public:
  Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) : a_(a), b_(b) {}

  void Name(const char* name) { path_.push_back({name, 0}); }
  void Index(size_t i) { path_.push_back({nullptr, i}); }
  void Up() { path_.pop_back(); }

  // The argument only says which type to read; its live value plays no part. The walk has no early
  // exit and runs on after a difference, so Found keeps the first report from being overwritten.
  template <typename T>
  void Word(const T&) {
    T a{}, b{};
    if (!Readable(a_.Word(a), b_.Word(b)) || a == b || Found()) return;
    Report(std::to_string(a) + ", then " + std::to_string(b));
  }
  template <typename T, size_t N>
  void Table(const T (&table)[N]) {
    for (size_t i = 0; i < N && !Found(); ++i) {
      Index(i);
      Word(table[i]);
      Up();
    }
  }
  template <typename T>
  void Raw(const T&) {
    const uint8_t* a = a_.Peek(sizeof(T));
    const uint8_t* b = b_.Peek(sizeof(T));
    if (!Readable(a != nullptr, b != nullptr) || Found()) return;
    for (size_t i = 0; i < sizeof(T); ++i) {
      if (a[i] == b[i]) continue;
      Report(std::to_string(a[i]) + ", then " + std::to_string(b[i]), " byte " + std::to_string(i));
      return;
    }
  }
  void Text(const std::string&) {
    uint32_t sizeA = 0, sizeB = 0;
    if (!Readable(a_.Word(sizeA), b_.Word(sizeB))) return;
    const uint8_t* a = a_.Peek(sizeA);
    const uint8_t* b = b_.Peek(sizeB);
    if (!Readable(a != nullptr, b != nullptr) || Found()) return;
    const std::string textA(reinterpret_cast<const char*>(a), sizeA), textB(reinterpret_cast<const char*>(b), sizeB);
    if (textA != textB) Report("\"" + textA + "\", then \"" + textB + "\"");
  }
  void Area(const OccupiedAreaSet&) {
    int32_t countA = 0, countB = 0;
    if (!Readable(a_.Word(countA), b_.Word(countB)) || Found()) return;
    // With this check the trial run in RestoreRulesSnapshot refuses a count that Restore::Area
    // would not take.
    if (countA < 0 || countB < 0 || countA > OccupiedAreaSet::Capacity || countB > OccupiedAreaSet::Capacity) {
      found_ = "an occupied area holds more corners than it can";
      return;
    }
    Name("count");
    if (countA != countB) {
      Report(std::to_string(countA) + ", then " + std::to_string(countB));
      Up();
      // The corners stay unread, which puts the two readers out of step; that does not matter,
      // because once a difference is found nothing later is reported.
      return;
    }
    Up();
    for (int32_t i = 0; i < countA && !Found(); ++i) {
      Index(static_cast<size_t>(i));
      int32_t xy = 0;
      Word(xy);
      Word(xy);
      Up();
    }
  }

  bool Found() const { return !found_.empty(); }
  std::string Result() {
    if (Found()) return found_;
    // Reached when no value differed: bytes left over on either side then mean that the snapshot
    // holds more than the records walked.
    if (!a_.AtEnd() || !b_.AtEnd()) return "the snapshots differ in size";
    return {};
  }

 private:
  // One step of the path: a null name marks an array index, and with a name the index is unused.
  struct Part {
    const char* name;
    size_t index;
  };
  bool Readable(bool a, bool b) {
    if (a && b) return true;
    if (!Found()) found_ = "the snapshots differ in size";
    return false;
  }
  // PlayerState, index 1 and Score join to "PlayerState[1].Score": a dot goes only before a name
  // that is not the first part.
  void Report(const std::string& values, const std::string& within = {}) {
    std::string where;
    for (const Part& part : path_) {
      if (part.name == nullptr) {
        where.push_back('[');
        where.append(std::to_string(part.index));
        where.push_back(']');
      } else {
        if (!where.empty()) where += '.';
        where += part.name;
      }
    }
    found_ = where + within + ": " + values;
  }
  SnapshotReader a_, b_;
  std::vector<Part> path_;
  std::string found_;
};

}  // namespace

std::vector<uint8_t> TakeRulesSnapshot() {
  Take take;
  take.out.bytes.reserve(32 * 1024);
  WalkRecords(take);
  // A plain return does not move a member of a local, so without std::move the whole buffer would
  // be copied.
  return std::move(take.out.bytes);
}

bool RestoreRulesSnapshot(const std::vector<uint8_t>& bytes) {
  // Read into nothing first: a broken snapshot must leave the state alone.
  {
    // Set against itself a snapshot cannot show two different values, so a result here means that
    // it is too short, has bytes left over or holds an impossible corner count.
    Compare check(bytes, bytes);
    WalkRecords(check);
    if (!check.Result().empty()) return false;
  }
  Restore restore(bytes);
  WalkRecords(restore);
  return !restore.in.Failed() && restore.in.AtEnd();
}

std::string FirstRulesDifference(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  if (before == after) return {};
  Compare compare(before, after);
  WalkRecords(compare);
  return compare.Result();
}
