/*
 * Rolls two five-row score tables up the screen over drifting bubbles. RunRankingRolls scatters
 * the bubbles once, then Roll builds each frame from scratch: clear, bubbles, headings, rows,
 * credit line, present, wait. The bubble positions live in one shared array that DrawBubbles moves
 * as it draws, so the second roll carries on from where the first left them.
 */
#include "modes/ranking_roll.h"

#include <cstdio>
#include <cstring>

#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "rules/rules.h"
#include "state/game_config.h"

namespace {

constexpr int16_t Bubbles[8] = {280, 301, 322, 343, 364, 385, 406, 427};
constexpr int BubbleCount = 16;

struct FloatingBubble {
  int32_t x, y, vx, vy;
};
FloatingBubble Floating[BubbleCount];

void ScatterBubbles() {
  for (FloatingBubble& b : Floating) {
    b.x = RandomRange(0, 320);
    b.y = RandomRange(0, 240);
    b.vx = RandomRange(0, 32) - 16;
    // The two speeds share 16 between them, so no bubble stands still: vx -10 gives vy 6 or -6.
    b.vy = 16 - (b.vx < 0 ? -b.vx : b.vx);
    if (RandomRange(0, 1) == 0) b.vy = -b.vy;
  }
}

int32_t Wrap(int32_t v, int32_t size) {
  if (v > size) return v - size;
  if (v < 0) return v + size;
  return v;
}

void DrawBubbles() {
  for (int n = 0; n < BubbleCount; ++n) {
    FloatingBubble& b = Floating[n];
    b.x = Wrap(b.x + b.vx, 320);
    b.y = Wrap(b.y + b.vy, 240);
    DrawPictureCentered(Bubbles[n % 8], static_cast<int16_t>(b.x), static_cast<int16_t>(b.y));
  }
}

// True when the player ended the display.
bool Roll(const RankingTable& table, const char* title, bool vsCpu, int frames, int32_t start) {
  for (int32_t m = 0; m < frames * 2; m += 2) {
    const uint32_t deadline = FrameTicks() + FramePeriod;
    ClearScreen();
    DrawBubbles();
    // The block climbs 2 pixels a frame. The 215-frame roll from 300 ends with y0 at -128 and the
    // fifth row at -16, above the screen.
    const int32_t y0 = start - m;
    DrawText8(136, y0, "BEST 5");
    DrawText8(208, y0 + 8, title);
    DrawText8(48, y0 + 32, "RANK SCORE      NAME  ROUND");
    for (int n = 0; n < 5; ++n) DrawText8(48, y0 + 48 + 16 * n, RankingRollRow(n + 1, table.rows[n], vsCpu).c_str());
    DrawCreditLine();
    PresentFrame();
    if (AttractWait(deadline)) return true;
  }
  return false;
}

}  // namespace

std::string RankingRollRow(int rank, const RankingEntry& entry, bool vsCpu) {
  char score[12], name[4], round[8], row[64];
  FormatNumber(entry.score, score);
  std::memcpy(name, entry.name, 3);
  name[3] = 0;
  int32_t shown = entry.round;
  // Round 13 becomes 1 and 15 becomes 3. Testing for more than 12 keeps the subtraction from
  // producing the 0 that prints as ALL.
  if (vsCpu && shown > 12) shown -= 12;
  if (shown == 0) {
    std::snprintf(round, sizeof round, " ALL");
  } else {
    std::snprintf(round, sizeof round, "%4d", static_cast<int>(static_cast<int16_t>(shown)));
  }
  // The 0 after %10s is a literal digit, so the row shows ten times the stored score.
  std::snprintf(row, sizeof row, "%4d%10s0  %3s   %4s", rank, score, name, round);
  return row;
}

void RunRankingRolls() {
  ScatterBubbles();
  if (Roll(GameConfig.puzzleRanking, "PUZZLE MODE", false, 215, 300)) return;
  Roll(GameConfig.vsCpuRanking, "VS CPU MODE", true, 200, 250);
}
