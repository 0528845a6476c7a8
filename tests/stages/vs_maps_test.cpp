// The shipped two-player maps: each one holds only what a two-field round
// can show, starts both players alike, is mirror-symmetric, and is played
// to its end by the computer on both sides within a bound of frames. One
// case per group of maps so that ctest spreads the work; each prints the
// frames and the loser of its rounds. TIDEPOP_VS_ROUNDS raises the rounds
// played per map (each from another random table) for a soak run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../rules/vs_round.h"
#include "graphics/pictures.h"

namespace {
// The computer at a middle skill, past the careless first rounds.
constexpr int16_t Skill = 6, CpuRound = 4;
// A round between two computers ends in well under two thousand frames; a
// field that neither side can break down would run far past this.
constexpr int32_t FrameBound = 6000;

struct VsMapGroup {
  std::string name;
  int32_t first, last;
};

const VsMapGroup Groups[] = {
    {"Standard", 0, 0}, {"FirstRuleSet", 1, 16}, {"SecondRuleSetEarly", 101, 116}, {"SecondRuleSetLate", 117, 132}};

int32_t RoundsPerMap() {
  const char* text = std::getenv("TIDEPOP_VS_ROUNDS");
  const int32_t n = text != nullptr ? std::atoi(text) : 1;
  return n < 1 ? 1 : n;
}

void UseShippedData() {
  ResetRulesState();
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  ShellState.GameMode = 2;
}

bool MirrorOf(const MapBubble& a, const MapBubble& b) {
  return a.Kind == b.Kind && a.Row == b.Row && a.Column + b.Column == 7 - (a.Row % 2);
}

// What a two-field round can draw: colours, star, block, random colour, and
// the first map piece on the second rule set's maps only.
bool KindAllowed(int16_t kind, int32_t map) {
  if ((kind >= 1 && kind <= 9) || kind == 11 || kind == 13) return true;
  return kind == 15 && map >= 101;
}

class VsMaps : public ::testing::TestWithParam<VsMapGroup> {};

TEST_P(VsMaps, HoldOnlyWhatTwoFieldsShowAndAreMirrored) {
  const VsMapGroup& group = GetParam();
  for (int32_t map = group.first; map <= group.last; ++map) {
    UseShippedData();
    ASSERT_TRUE(ReadStageMap("\\VS\\", map, 2)) << "VS map " << map << " is missing from the data pack";
    EXPECT_EQ(MapImage.Layout, 2) << map;
    EXPECT_EQ(MapImage.Background2, 1659) << map;
    bool anyColour = false;
    for (int32_t k = 0; k < 8; ++k) anyColour = anyColour || MapImage.AllowedColours[k] != 0;
    EXPECT_TRUE(anyColour) << map;
    for (const ForcedEntry& entry : MapImage.ForcedKinds) {
      if (entry.Kind == 0) break;
      EXPECT_NE(entry.Kind, 13) << "VS map " << map << " forces a random colour";
      EXPECT_TRUE(KindAllowed(entry.Kind, map) && entry.Kind != 11) << map;
    }
    std::vector<MapBubble> bubbles;
    for (const MapBubble& b : MapImage.Bubbles) {
      if (b.Kind == 0) break;
      bubbles.push_back(b);
      EXPECT_TRUE(KindAllowed(b.Kind, map)) << "VS map " << map << " kind " << b.Kind;
      EXPECT_LE(b.Row, 8) << "VS map " << map << " starts in danger";
    }
    EXPECT_GE(bubbles.size(), 20u) << map;
    for (const MapBubble& b : bubbles) {
      bool twin = false;
      for (const MapBubble& c : bubbles) twin = twin || MirrorOf(b, c);
      EXPECT_TRUE(twin) << "VS map " << map << ": no mirror twin for column " << b.Column << " row " << b.Row;
    }
  }
}

TEST_P(VsMaps, BothSidesStartAlike) {
  const VsMapGroup& group = GetParam();
  for (int32_t map = group.first; map <= group.last; ++map) {
    UseShippedData();
    StartVsRound("\\VS\\", map);
    const PlayerStateRecord& left = PlayerState[0];
    const PlayerStateRecord& right = PlayerState[1];
    for (int32_t c = 0; c < 8; ++c)
      for (int32_t r = 0; r < 13; ++r) ASSERT_EQ(left.Grid[c][r], right.Grid[c][r]) << map << " " << c << "/" << r;
    EXPECT_EQ(left.LoadedKind, right.LoadedKind) << map;
    EXPECT_EQ(left.NextKind, right.NextKind) << map;
    EXPECT_EQ(left.CeilingCountdown, right.CeilingCountdown) << map;
    EXPECT_EQ(left.LauncherX - 24, right.LauncherX - 168) << map;
  }
}

TEST_P(VsMaps, ComputerOnBothSidesEndsEveryRound) {
  const VsMapGroup& group = GetParam();
  const int32_t rounds = RoundsPerMap();
  for (int32_t map = group.first; map <= group.last; ++map) {
    for (int32_t round = 0; round < rounds; ++round) {
      UseShippedData();
      RandomState.Seed = static_cast<uint32_t>(map * 7919 + round * 104729 + 1);
      const VsRoundResult r = PlayVsRound("\\VS\\", map, Skill, CpuRound, FrameBound);
      std::printf("VS map %03d round %d: %s after %d frames, shots %d/%d\n", map, round + 1,
                  r.loser < 0    ? "NO LOSER"
                  : r.loser == 0 ? "side 1 lost"
                                 : "side 2 lost",
                  r.frames, r.shots[0], r.shots[1]);
      EXPECT_GE(r.loser, 0) << "VS map " << map << " ran " << r.frames << " frames without an end";
      EXPECT_GT(r.shots[0] + r.shots[1], 6) << "VS map " << map << " ended before it was played";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, VsMaps, ::testing::ValuesIn(Groups),
                         [](const ::testing::TestParamInfo<VsMapGroup>& info) { return info.param.name; });
}  // namespace
