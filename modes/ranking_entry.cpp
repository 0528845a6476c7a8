// The ranking entry after a game: the table with the new row, and a name
// picked letter by letter against a 60-second timer.
#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/ranking_entry.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/menu_event_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
const char* const OrdinalSuffixes[5] = {"ST", "ND", "RD", "TH", "TH"};

const int16_t VsStageFaces[16] = {2389, 2390, 2397, 2394, 2393, 2396, 2392, 2399,
                                  2400, 2395, 2391, 2402, 2403, 2398, 2401, 2390};

constexpr uint32_t EntryTicks = 3600;
constexpr uint32_t StepTicks = 15;

int32_t RowY(int row) { return 40 * row + 32; }

// A name as stored: at most three characters, whatever the file held.
void CopyName(const RankingEntry& entry, char (&out)[4]) {
  std::memcpy(out, entry.name, 3);
  out[3] = 0;
}

void DrawRow(const RankingEntry& entry, int n, const RankingLayout& layout) {
  const int32_t y = RowY(n);
  char text[24], number[12];
  std::snprintf(text, sizeof text, "%1d", n + 1);
  DrawText16(layout.rankX, y, text);
  DrawText8(layout.rankX + 16, y + 16, OrdinalSuffixes[n]);
  int32_t round = entry.round;
  if (layout.vsCpu) {
    const int16_t face = round >= 0 && round < 16 ? VsStageFaces[round] : Pictures::RankingFaces;
    DrawPicture(face, 112, static_cast<int16_t>(y));
    if (round > 12) round -= 12;
  }
  if (round != 0) {
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(round));
    DrawText16(layout.roundX, y, text);
    DrawText8(layout.roundX + 32, y + 16, "R");
  } else {
    DrawText16(layout.roundX, y, "ALL");
  }
  FormatNumber(entry.score, number);
  std::snprintf(text, sizeof text, layout.vsCpu ? "%8s0=" : "%9s0=", number);
  DrawText8(layout.scoreX, y + 16, text);
  char name[4];
  CopyName(entry, name);
  DrawText16(layout.nameX, y, name);
}

void DrawTable(const RankingTable& table, const RankingLayout& layout) {
  LoadPicture(Pictures::NameEntryCursor);
  LoadPicture(Pictures::RankingTile);
  TilePicture(Pictures::RankingTile);
  FreePicture(Pictures::RankingTile);
  if (layout.vsCpu) LoadPictureRange(Pictures::RankingFaces, Pictures::RankingFacesLast);
  DrawText8(48, 8, "RANKING");
  DrawText8(208, 8, layout.vsCpu ? "VS CPU" : "PUZZLE");
  DrawRankingRows(table, layout);
  CreateScene(DisplayState.ScreenRect);
  CaptureScene();
  PresentFrame();
  PlayMusic(Music::NameEntry, 1);
  ShellState.GameStartEnabled = 0;
  ShellState.ReturnToDemoEnabled = 0;
  MenuFlagsChanged();
}

// The keyboard types a name too: letters and digits as the keyboard's
// layout types them, Backspace and Enter once per press. A key bound to
// player 1 keeps its arcade meaning: what it types is not taken.
class TypedKeys {
 public:
  // Keys already held when the entry starts act only once let go, and what
  // was typed before is not part of the name.
  TypedKeys() : seen_(ShellState.TypedCount) {
    for (const int32_t vk : {Backspace, Enter}) down_[vk] = IsKeyDown(vk) != 0;
  }
  template <typename Typed>
  void Read(Typed typed) {
    const uint32_t count = ShellState.TypedCount;
    if (count - seen_ > ShellStateRecord::TypedRingSize) seen_ = count - ShellStateRecord::TypedRingSize;
    for (; seen_ != count; ++seen_) {
      if (!PlayerKeyHeld()) typed(ShellState.TypedRing[seen_ % ShellStateRecord::TypedRingSize]);
    }
    for (const int32_t vk : {Backspace, Enter}) {
      const bool now = IsKeyDown(vk) != 0;
      if (now && !down_[vk] && !BoundToPlayer1(vk)) typed(vk == Backspace ? '\b' : '\r');
      down_[vk] = now;
    }
  }

 private:
  static constexpr int32_t Backspace = 8, Enter = 13;
  static bool BoundToPlayer1(int32_t vk) {
    const KeyBinding& p1 = GameConfig.keyBinding[0];
    return p1.keySet != 4 &&
           (vk == p1.fireKey || vk == p1.leftKey || vk == p1.rightKey || vk == p1.upKey || vk == p1.downKey);
  }
  static bool PlayerKeyHeld() {
    const KeyBinding& p1 = GameConfig.keyBinding[0];
    if (p1.keySet == 4) return false;
    for (const int32_t vk : {p1.fireKey, p1.leftKey, p1.rightKey, p1.upKey, p1.downKey}) {
      if (IsKeyDown(vk)) return true;
    }
    return false;
  }
  uint32_t seen_;
  bool down_[256] = {};
};

// Polls until the deadline; fire acts once per press, a direction once per
// step, a typed character at once.
void TakeInput(NameEntryState& entry, int32_t& latch, uint32_t deadline, TypedKeys& keys) {
  bool moved = false;
  for (; FrameTicks() < deadline; IdleUntil(deadline)) {
    const int32_t any = ServiceFrame(1);
    keys.Read([&entry](char typed) { NameEntryType(entry, typed); });
    if (!any) {
      latch = 0;
      continue;
    }
    if (latch) continue;
    const int16_t event = ShellState.MenuEvent;
    if (event == MenuEvent::Fire) {
      NameEntryFire(entry);
      latch = 1;
    } else if (!moved && (event == MenuEvent::Left || event == MenuEvent::Up)) {
      NameEntryStep(entry, -1);
      moved = true;
    } else if (!moved && (event == MenuEvent::Right || event == MenuEvent::Down)) {
      NameEntryStep(entry, 1);
      moved = true;
    }
  }
}

void EnterName(RankingEntry& row, int rowIndex, const RankingLayout& layout) {
  const int32_t y = RowY(rowIndex);
  const uint32_t end = FrameTicks() + EntryTicks;
  uint32_t deadline = FrameTicks() + FramePeriod;
  NameEntryState entry;
  // A fire still held from the last shot of the game must not enter a letter.
  int32_t latch = 1;
  TypedKeys keys;
  for (bool finish = false; !finish;) {
    RestoreBackground();
    int32_t seconds = (static_cast<int32_t>(end) - static_cast<int32_t>(FrameTicks())) / 60;
    if (seconds <= 0 || seconds > 100) {
      seconds = 0;
      finish = true;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(seconds));
    DrawText8(272, 8, text);
    DrawText16(layout.nameX, y, entry.name);
    if (entry.done()) {
      finish = true;
    } else {
      const int32_t x = layout.nameX + 16 * entry.position;
      DrawPicture(Pictures::NameEntryCursor, static_cast<int16_t>(x), static_cast<int16_t>(y + 28));
      const char selected[2] = {NameAlphabet[entry.selection], 0};
      DrawText16(x, y, selected);
    }
    PresentFrame();
    TakeInput(entry, latch, deadline, keys);
    std::memcpy(row.name, entry.name, 4);
    deadline = FrameTicks() + StepTicks;
  }
}

int RowOf(const RankingTable& table, const RankingEntry& entry) {
  for (int n = 0; n < 5; ++n) {
    const RankingEntry& row = table.rows[n];
    if (row.score == entry.score && row.round == entry.round && std::memcmp(row.name, entry.name, 4) == 0) return n;
  }
  return -1;
}

}  // namespace

void DrawRankingRows(const RankingTable& table, const RankingLayout& layout) {
  for (int n = 0; n < 5; ++n) DrawRow(table.rows[n], n, layout);
}

void RunRankingEntry(RankingTable& table, int16_t round, const RankingLayout& layout) {
  ShellState.StartKeyActive = 0;
  const int inserted = InsertRankingEntry(table, PlayerState[0].Score, round);
  if (inserted < 0) return;
  const RankingEntry entry = table.rows[inserted];
  // Saved before and after the name, so that no way out loses the score.
  // The save takes in what another copy of the game on the same home saved
  // meanwhile, which may move the new row down or, past the fifth, out.
  SaveOptions();
  const int row = RowOf(table, entry);
  if (row < 0) return;
  SetScreenName("ranking");
  DrawTable(table, layout);
  EnterName(table.rows[row], row, layout);
  SaveOptions();
  ReleaseScene();
  FreePicture(Pictures::NameEntryCursor);
  if (layout.vsCpu) FreePictureRange(Pictures::RankingFaces, Pictures::RankingFacesLast);
}

const RankingLayout PuzzleRankingLayout{false, 32, 72, 128, 240};
const RankingLayout VsCpuRankingLayout{true, 24, 64, 144, 248};

void RankingEntryPuzzle() { RunRankingEntry(GameConfig.puzzleRanking, RoundNumber, PuzzleRankingLayout); }

void RankingEntryVsCpu() { RunRankingEntry(GameConfig.vsCpuRanking, RoundNumber, VsCpuRankingLayout); }
