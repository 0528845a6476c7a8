// The game state as one hash (harness trace) and the fields as text (state file).
#include <cstdio>
#include <type_traits>

#define XXH_STATIC_LINKING_ONLY  // the hash state on the stack
#include <xxhash.h>

#include "rules/rules_internal.h"

namespace {
// The values are gathered in a small buffer and hashed a buffer at a time,
// many times faster than mixing them in one by one; the result is the hash of
// all of them laid end to end.
class Hasher {
 public:
  Hasher() { XXH3_64bits_reset(&state_); }
  void Add(int64_t v) {
    buffer_[used_++] = v;
    if (used_ == BufferValues) Flush();
  }
  // Tables of plain numbers go in as they lie in memory.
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
  static constexpr size_t BufferValues = 512;
  void Flush() {
    XXH3_64bits_update(&state_, buffer_, used_ * sizeof(int64_t));
    used_ = 0;
  }
  XXH3_state_t state_;
  int64_t buffer_[BufferValues];
  size_t used_ = 0;
};

void AddSide(Hasher& hash, const PlayerStateRecord& p) {
  for (int64_t v : {int64_t{p.Score}, int64_t{p.FrameCount}, int64_t{p.LastShotFrame}, int64_t{p.StartTick},
                    int64_t{p.LauncherX}, int64_t{p.LauncherY}, int64_t{p.LoadedKind}, int64_t{p.NextKind},
                    int64_t{p.LastDrawnKind}, int64_t{p.Angle}, int64_t{p.DrawCount}, int64_t{p.Character},
                    int64_t{p.FieldState}, int64_t{p.FieldStateTimer}, int64_t{p.PoseFrame},
                    int64_t{p.InputOpen}, int64_t{p.Active}, int64_t{p.GuideOn}, int64_t{p.ShotX},
                    int64_t{p.ShotY}, int64_t{p.ShotVelX}, int64_t{p.ShotVelY}, int64_t{p.AttachColumn},
                    int64_t{p.AttachRow}, int64_t{p.LastFreeX}, int64_t{p.LastFreeY}, int64_t{p.Command},
                    int64_t{p.LeftBound}, int64_t{p.RightBound}, int64_t{p.CeilingDrop},
                    int64_t{p.CeilingCountdown}, int64_t{p.ClearFrame}, int64_t{p.LoseFrame},
                    int64_t{p.ContinueEnd}, int64_t{p.RoundEndFrame}, int64_t{p.TimeBonus},
                    int64_t{p.DelayedSoundFrame}, int64_t{p.DelayedSound}, int64_t{p.RoundsWon},
                    int64_t{p.MatchesWon}, int64_t{p.IncomingAttack}, int64_t{p.OutgoingAttack},
                    int64_t{p.AttackHalf}, int64_t{p.TableCursorUp}, int64_t{p.TableCursorDown},
                    int64_t{p.FireCooldown}, int64_t{p.GuideBlink}})
    hash.Add(v);
  for (const ForcedEntry& e : p.ForcedKinds) {
    hash.Add(e.Kind);
    hash.Add(e.DrawNumber);
  }
  hash.AddMemory(p.KindPresent);
  hash.AddMemory(p.AllowedColours);
  hash.AddMemory(p.Grid);
  hash.AddMemory(p.GridSprite);
  for (const RisingEntry& e : p.RisingGarbage) {
    hash.Add(e.Row);
    hash.Add(e.Kind);
  }
  hash.Add(p.OccupiedArea.Count());
  for (int i = 0; i < p.OccupiedArea.Count(); ++i) {
    hash.Add(p.OccupiedArea.CornerX(i));
    hash.Add(p.OccupiedArea.CornerY(i));
  }
}
}  // namespace

uint64_t HashGameState() {
  Hasher hash;
  for (const PlayerStateRecord& side : PlayerState) AddSide(hash, side);
  hash.AddMemory(SpriteTable);
  hash.Add(RandomState.Seed);
  hash.AddMemory(RandomTable);
  hash.Add(CurrentPlayer);
  hash.Add(FieldLayout);
  return hash.Digest();
}

std::string DescribeSidesForState() {
  std::string text;
  char line[512];
  for (int s = 0; s < 2; ++s) {
    const PlayerStateRecord& p = PlayerState[s];
    std::snprintf(line, sizeof line,
                  "side %d score %d angle %d loaded %d next %d drop %d countdown %d state %d active %d shot %d %d "
                  "launcher %d %d bounds %d %d count %d\n",
                  s, static_cast<int>(p.Score), p.Angle, p.LoadedKind, p.NextKind, p.CeilingDrop,
                  p.CeilingCountdown, p.FieldState, static_cast<int>(p.Active), static_cast<int>(p.ShotX),
                  static_cast<int>(p.ShotY), p.LauncherX, p.LauncherY, static_cast<int>(p.LeftBound),
                  static_cast<int>(p.RightBound), static_cast<int>(p.FrameCount));
    text += line;
    for (int r = 0; r <= 12; ++r) {
      int used = std::snprintf(line, sizeof line, "row %d", r);
      for (int c = 0; c <= 16; ++c) used += std::snprintf(line + used, sizeof line - used, " %d", p.Grid[c][r]);
      text.append(line, static_cast<size_t>(used));
      text.push_back('\n');
    }
  }
  return text;
}
