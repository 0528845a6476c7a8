// The field lists the reset, the state hash and the state text walk: each
// list names every field of its record, so a field added to a record without
// its list fails here. The side's list also says how the two copies of a
// network game hold each field, and the mirror hash between them takes the
// shared fields and only those.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "network/mirror_check.h"
#include "rules/rules.h"
#include "rules/rules_records.h"
#include "state/record_fields.h"
#include "state/shell_state.h"

namespace {

struct Span {
  size_t offset, size, align;
  std::string name;
};

// Where each listed field lies inside its record.
template <typename Record>
struct SpanRecorder {
  const Record& record;
  std::vector<Span>& spans;

  template <typename T>
  void operator()(const char* name, const T& field) {
    Add(name, field);
  }
  template <typename Cells>
  void operator()(const char* name, GridCells<Cells> cells) {
    Add(name, cells.grid);
    Add(name, cells.gridSprite);
  }
  template <typename T>
  void Add(const char* name, const T& field) {
    const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record);
    spans.push_back({static_cast<size_t>(offset), sizeof(T), alignof(T), name});
  }
};

size_t RoundUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

// What the spans leave out of a record of `size` bytes aligned to `align`:
// every gap must be the padding the next field's alignment asks for, and no
// two fields may share a byte.
std::vector<std::string> Unlisted(std::vector<Span> spans, size_t size, size_t align) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  std::vector<std::string> found;
  size_t end = 0;
  std::string last = "the start";
  for (const Span& s : spans) {
    if (s.offset < end)
      found.push_back(s.name + " overlaps " + last);
    else if (s.offset != RoundUp(end, s.align))
      found.push_back("bytes between " + last + " and " + s.name);
    end = std::max(end, s.offset + s.size);
    last = s.name;
  }
  if (RoundUp(end, align) != size) found.push_back("bytes after " + last);
  return found;
}

template <typename Record, typename List>
std::vector<std::string> UnlistedFields(List list) {
  static Record record;
  std::vector<Span> spans;
  list(SpanRecorder<Record>{record, spans}, record);
  return Unlisted(spans, sizeof(Record), alignof(Record));
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "\n  " + item;
  return text;
}

TEST(StateFields, EachListNamesEveryFieldOfItsRecord) {
  const auto side = UnlistedFields<PlayerStateRecord>([](auto visit, auto& r) { ForEachSideField(visit, r); });
  EXPECT_TRUE(side.empty()) << "PlayerStateRecord fields missing from ForEachSideField:" << Joined(side);
  const auto sprite = UnlistedFields<Sprite>([](auto visit, auto& r) { ForEachSpriteField(visit, r); });
  EXPECT_TRUE(sprite.empty()) << "Sprite fields missing from ForEachSpriteField:" << Joined(sprite);
  const auto forced = UnlistedFields<ForcedEntry>([](auto visit, auto& r) { ForEachForcedEntryField(visit, r); });
  EXPECT_TRUE(forced.empty()) << Joined(forced);
  const auto rising = UnlistedFields<RisingEntry>([](auto visit, auto& r) { ForEachRisingEntryField(visit, r); });
  EXPECT_TRUE(rising.empty()) << Joined(rising);
}

// ShellState's list leaves out only this machine's data root and the
// harness's screen name.
TEST(StateFields, TheShellStateListNamesEveryWordOfAGame) {
  static ShellStateRecord record;
  std::vector<Span> spans;
  ForEachShellStateField(SpanRecorder<ShellStateRecord>{record, spans}, record);
  SpanRecorder<ShellStateRecord>{record, spans}.Add("DataRoot", record.DataRoot);
  SpanRecorder<ShellStateRecord>{record, spans}.Add("ScreenName", record.ScreenName);
  const auto unlisted = Unlisted(spans, sizeof(ShellStateRecord), alignof(ShellStateRecord));
  EXPECT_TRUE(unlisted.empty()) << "ShellStateRecord fields missing from ForEachShellStateField:" << Joined(unlisted);
}

// The check itself: a record with a field its list forgets.
struct Probe {
  int32_t a = 0;
  int16_t b = 0;
  int16_t c = 0;
  int32_t forgotten = 0;
  int8_t d = 0;
};

// Probe's list without the field named `left` (nullptr: complete).
auto ProbeListWithout(const char* left) {
  return [left](auto visit, Probe& r) {
    const auto field = [&](const char* name, auto& value) {
      if (left == nullptr || std::string(name) != left) visit(name, value);
    };
    field("a", r.a);
    field("b", r.b);
    field("c", r.c);
    field("forgotten", r.forgotten);
    field("d", r.d);
  };
}

TEST(StateFields, TheCheckFindsAForgottenFieldAndAcceptsPadding) {
  EXPECT_TRUE(UnlistedFields<Probe>(ProbeListWithout(nullptr)).empty());
  EXPECT_EQ(UnlistedFields<Probe>(ProbeListWithout("forgotten")), std::vector<std::string>{"bytes between c and d"});
  EXPECT_EQ(UnlistedFields<Probe>(ProbeListWithout("d")), std::vector<std::string>{"bytes after forgotten"});
}

// Every listed field of a side and a sprite holds its start value after the
// reset, whatever it held before.
TEST(StateFields, TheResetPutsEveryListedFieldBack) {
  for (PlayerStateRecord& side : PlayerState) std::memset(static_cast<void*>(&side), 0x5A, sizeof side);
  for (Sprite& sprite : SpriteTable) std::memset(static_cast<void*>(&sprite), 0x5A, sizeof sprite);
  Level = 9;
  BodyY = 9;
  ResetRulesState();
  const PlayerStateRecord side{};
  std::vector<std::string> differing;
  const auto compare = [&differing](const char* name, const auto& now, const auto& start) {
    if (std::memcmp(&now, &start, sizeof now) != 0) differing.push_back(name);
  };
  for (const PlayerStateRecord& p : PlayerState) {
    ForEachSideField(
        [&](const char* name, const auto& now, const auto& start) {
          if constexpr (requires { now.grid; }) {
            compare(name, now.grid, start.grid);
            compare(name, now.gridSprite, start.gridSprite);
          } else {
            compare(name, now, start);
          }
        },
        p, side);
  }
  const Sprite sprite{};
  for (const Sprite& s : SpriteTable) ForEachSpriteField(compare, s, sprite);
  EXPECT_TRUE(differing.empty()) << Joined(differing);
  EXPECT_EQ(Level, StartLevel);
  EXPECT_EQ(BodyY, 0);
}

// The side's fields sorted by their mirror view.
struct Sorter {
  std::vector<std::string>& own;
  std::vector<std::string>& place;
  template <MirrorView View, typename... T>
  void operator()(SideField<View> field, const T&...) const {
    if constexpr (View == MirrorView::OwnCopy) own.push_back(field.name);
    if constexpr (View == MirrorView::BySide) place.push_back(field.name);
  }
};

// Changes each field in turn and sees whether the mirror hash follows.
struct Poke {
  std::vector<std::string>& missed;
  std::vector<std::string>& taken;
  template <typename T>
  static void Change(T& value) {
    if constexpr (std::is_same_v<T, OccupiedAreaSet>) {
      value.Add(40, 40);
    } else {
      std::memset(static_cast<void*>(&value), 0x5A, sizeof value);
    }
  }
  template <MirrorView View, typename T>
  void Check(const char* name, T& value) const {
    const uint32_t before = MirrorHash();
    Change(value);
    const bool followed = MirrorHash() != before;
    if (View == MirrorView::Shared && !followed) missed.push_back(name);
    if (View != MirrorView::Shared && followed) taken.push_back(name);
  }
  template <MirrorView View, typename T>
  void operator()(SideField<View> field, T& value) const {
    Check<View>(field.name, value);
  }
  template <MirrorView View, typename Cells>
  void operator()(SideField<View>, GridCells<Cells> cells) const {
    Check<View>("Grid", cells.grid);
    // The sprite slots follow the sprite table, filled in each copy's order.
    Check<MirrorView::OwnCopy>("GridSprite", cells.gridSprite);
  }
};

// The network's view of a side: what the two copies hold each their own, and
// what lies where the side is drawn. Anything else is checked between them
// every frame; a field moved out of the check is moved here by decision.
TEST(StateFields, TheMirrorLeavesOutOnlyTheseFields) {
  std::vector<std::string> own, place;
  ForEachSideField(Sorter{own, place}, PlayerState[0]);
  // The player's input and fire filter, the local clock and what it makes
  // (the time bonus), the figure and guide each copy draws, the loser's texts.
  EXPECT_EQ(own,
            (std::vector<std::string>{"StartTick", "Character", "FieldStateTimer", "PoseFrame", "InputOpen", "GuideOn",
                                      "Command", "LoseFrame", "TimeBonus", "FireCooldown", "GuideBlink"}));
  EXPECT_EQ(place, (std::vector<std::string>{"LauncherX", "LauncherY", "ShotX", "ShotY", "LastFreeX", "LastFreeY",
                                             "LeftBound", "RightBound", "OccupiedArea"}));
}

// Each field changed in turn on either side: the mirror hash follows every
// shared field and no other.
TEST(StateFields, TheMirrorHashTakesEverySharedFieldAndNoOther) {
  for (int side = 0; side < 2; ++side) {
    std::vector<std::string> missed, taken;
    ResetRulesState();
    ForEachSideField(Poke{missed, taken}, PlayerState[side]);
    EXPECT_TRUE(missed.empty()) << "side " << side << ", shared but not hashed:" << Joined(missed);
    EXPECT_TRUE(taken.empty()) << "side " << side << ", hashed but left out:" << Joined(taken);
  }
  ResetRulesState();
}

}  // namespace
