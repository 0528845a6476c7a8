// The game state as one hash (harness trace) and the fields as text (state file).
#include <cstdio>

#include "rules/rules_internal.h"

namespace {
// Folds values into one 64-bit number in the FNV-1a manner: xor a byte in, then multiply. The
// result depends on the order of the Add calls, so moving or inserting one changes the hash of an
// unchanged game state.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      // Low byte first, by shifting, so the host's byte order does not matter. Signed fields
      // arrive sign-extended: an int16_t -1 and an int32_t -1 hash alike.
      h ^= static_cast<uint8_t>(v >> (8 * i));
      h *= 1099511628211ull;
    }
  }
  // Takes one-dimensional arrays, as an element must convert to int64_t; the grids are therefore
  // passed column by column.
  template <typename T, size_t N>
  void AddAll(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
};

// A field counts only if it is named here: one added to PlayerStateRecord alone could differ
// between two runs without changing the hash.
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
  hash.AddAll(p.KindPresent);
  hash.AddAll(p.AllowedColours);
  for (int c = 0; c < GridColumns; ++c) {
    hash.AddAll(p.Grid[c]);
    hash.AddAll(p.GridSprite[c]);
  }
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

// RulesScratch is left out, as its contents mean something only during one operation.
uint64_t HashGameState() {
  Hasher hash;
  for (const PlayerStateRecord& side : PlayerState) AddSide(hash, side);
  // Free slots are hashed too, and by position: the same sprite in another slot gives another
  // hash.
  for (const Sprite& s : SpriteTable) {
    for (int64_t v : {s.Owner, s.X, s.Y, s.Column, s.Row, s.Kind, s.Picture, s.Behaviour, s.Timer, s.AccelX,
                      s.AccelY, s.VelX, s.VelY})
      hash.Add(v);
  }
  hash.Add(RandomState.Seed);
  hash.AddAll(RandomTable);
  hash.Add(CurrentPlayer);
  hash.Add(FieldLayout);
  return hash.h;
}

// Each side gives one long line, built from pieces that share the buffer, then its grid rows. Only
// the piece with the cursors ends the long line.
std::string DescribeSidesForState() {
  std::string text;
  char line[512];
  for (int s = 0; s < 2; ++s) {
    const PlayerStateRecord& p = PlayerState[s];
    std::snprintf(line, sizeof line,
                  "side %d score %d angle %d loaded %d next %d drop %d countdown %d state %d active %d shot %d %d "
                  "launcher %d %d bounds %d %d count %d",
                  s, static_cast<int>(p.Score), p.Angle, p.LoadedKind, p.NextKind, p.CeilingDrop,
                  p.CeilingCountdown, p.FieldState, static_cast<int>(p.Active), static_cast<int>(p.ShotX),
                  static_cast<int>(p.ShotY), p.LauncherX, p.LauncherY, static_cast<int>(p.LeftBound),
                  static_cast<int>(p.RightBound), static_cast<int>(p.FrameCount));
    text += line;
    // What passes between the fields, so that two fields can be checked from outside.
    std::snprintf(line, sizeof line, " attack %d %d half %d rising", p.IncomingAttack, p.OutgoingAttack,
                  p.AttackHalf);
    text += line;
    for (const RisingEntry& e : p.RisingGarbage) {
      std::snprintf(line, sizeof line, " %d %d", e.Row, e.Kind);
      text += line;
    }
    std::snprintf(line, sizeof line, " cursors %d %d character %d\n", p.TableCursorUp, p.TableCursorDown,
                  p.Character);
    text += line;
    // Grid is indexed column first, so the row is the outer loop here. The ranges are the same in
    // each layout and go past row 10, the last one matching looks at.
    for (int r = 0; r <= 12; ++r) {
      int used = std::snprintf(line, sizeof line, "row %d", r);
      // A row takes at most 6 + 17 * 7 = 125 characters, so the remaining size cannot go negative.
      for (int c = 0; c <= 16; ++c) used += std::snprintf(line + used, sizeof line - used, " %d", p.Grid[c][r]);
      text.append(line, static_cast<size_t>(used));
      text.push_back('\n');
    }
  }
  return text;
}

std::string DescribeRandomTable() {
  std::string text = "table";
  char number[16];
  for (const int16_t entry : RandomTable) {
    // The longest entry, " -32768", needs 8 bytes with its terminator.
    std::snprintf(number, sizeof number, " %d", entry);
    text += number;
  }
  text.push_back('\n');
  return text;
}
