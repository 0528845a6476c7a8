/*
 * Runs the dialog that lists kept recordings and lets the player watch, keep or delete one.
 * Refresh reads the folders into Replays.kept and fills the list in the same order, so a list row
 * is an index into that vector; ShowChosen then sets the detail text and the buttons for the
 * chosen row. Watching starts a second copy of the game, which a timer polls until it ends.
 * Keeping and deleting change the folders, so each is followed by another Refresh.
 */
#include "shell/replays_dialog.h"

#include <ctime>
#include <vector>

#include "platform/backend.h"
#include "platform/child_process.h"
#include "platform/paths.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/game_recording.h"
#include "shell/replay_keeping.h"
#include "state/shell_state.h"

namespace {

constexpr uint32_t FrameMs = 80;
constexpr uint32_t WatchPollMs = 200;

struct ReplaysDialogRecord {
  std::vector<KeptReplay> kept;
  // Holds a path, not a row, so that a refreshed list cannot turn the second press on another
  // recording.
  std::string armedDelete;  // the replay a first press of Delete chose
  int32_t watching = 0;     // the game copy showing a replay
};
ReplaysDialogRecord Replays;

// Null when no row is chosen or the list is empty. The pointer goes into Replays.kept and is dead
// after the next Refresh.
const KeptReplay* Chosen(const plat::ui::Dialog& dialog) {
  const int32_t row = dialog.Selection(ReplaysList);
  if (row < 0 || row >= static_cast<int32_t>(Replays.kept.size())) return nullptr;
  return &Replays.kept[static_cast<size_t>(row)];
}

void ShowChosen(plat::ui::Dialog& dialog) {
  const KeptReplay* replay = Chosen(dialog);
  std::string detail;
  if (replay) {
    detail = replay->readable ? DescribeReplay(replay->info) : std::string("cannot be played: ").append(replay->fault);
    detail.append("\n").append(replay->saved ? "saved/" : "").append(replay->name);
  }
  dialog.SetText(ReplaysDetail, detail);
  const bool watching = plat::GameCopyRunning(Replays.watching);
  // Off while a copy runs, since Replays.watching can follow only one.
  dialog.Enable(ReplaysWatch, replay && replay->readable && !watching);
  dialog.Enable(ReplaysKeep, replay && !replay->saved);
  dialog.Enable(ReplaysDelete, replay != nullptr);
}

// The list as the folders hold it, the game being recorded left out.
void Refresh(plat::ui::Dialog& dialog, const std::string& keepChosen = {}) {
  const std::string recording = GameRecordingPath();
  Replays.kept.clear();
  for (KeptReplay& replay : ListKeptReplays()) {
    if (replay.path != recording) Replays.kept.push_back(std::move(replay));
  }
  std::vector<std::string> rows;
  int32_t chosen = 0;
  for (const KeptReplay& replay : Replays.kept) {
    // Matched by name because the path changes when a recording moves to saved/. With no match the
    // first row is chosen. When both folders hold the name the last match wins, which is the one
    // outside saved/, as saved/ is listed first.
    if (replay.name == keepChosen) chosen = static_cast<int32_t>(rows.size());
    rows.push_back(ReplayListRow(replay));
  }
  dialog.SetListItems(ReplaysList, rows);
  if (!rows.empty()) dialog.Select(ReplaysList, chosen);
  ShowChosen(dialog);
}

// Another copy of the game, on the same data and home, headless when this
// one is: the game here stays paused as it is while the replay runs there.
void Watch(plat::ui::Dialog& dialog, const KeptReplay& replay) {
  std::vector<std::string> args = {"--replay", replay.path, "--data", ShellState.DataRoot};
  if (!plat::HomeOverride().empty()) args.insert(args.end(), {"--home", plat::HomeOverride()});
  if (plat::IsHeadless()) args.push_back("--headless");
  std::string why;
  Replays.watching = plat::StartGameCopy(args, why);
  // Headless there is no window to keep answering: the copy is waited for.
  if (Replays.watching && plat::IsHeadless()) {
    // Blocks until the copy ends, so no timer is needed; a status other than 0 is reported as a
    // replay that could not be played.
    const int status = plat::WaitForGameCopy(Replays.watching);
    Replays.watching = 0;
    dialog.SetText(ReplaysStatus, "Watched " + replay.name + (status == 0 ? "" : " (it could not be played)"));
    ShowChosen(dialog);
    return;
  }
  dialog.SetText(ReplaysStatus, std::string(Replays.watching ? "Watching " : "Cannot start the replay: ")
                                    .append(Replays.watching ? replay.name : why));
  // Only a copy that started is polled; the Timer message stops the timer once it has ended.
  if (Replays.watching) dialog.SetTimer(WatchPollMs);
  ShowChosen(dialog);
}

}  // namespace

// The text of one list row: a star for saved/, the mode, the date, the scores, the length and,
// while it is still held, the ranking row. A damaged file shows just its name, as its header
// cannot be relied on.
std::string ReplayListRow(const KeptReplay& replay) {
  std::string row = replay.saved ? "* " : "";
  if (!replay.readable) return row.append(replay.name).append(" (damaged)");
  const ReplayInfo& info = replay.info;
  row += info.network != 0    ? "Network"
         : info.gameMode == 0 ? "Puzzle"
         : info.gameMode == 1 ? "VS CPU"
         : info.gameMode == 2 ? "Two players"
                              : "Game";
  row += ReplayDate(info.startedAt, " %m-%d %H:%M ");
  row += std::to_string(int64_t{info.scores[0]} * 10);
  if (info.gameMode == 2 || info.network != 0) row.append(":").append(std::to_string(int64_t{info.scores[1]} * 10));
  // Length from the frame count at FrameMs each, multiplied in 64 bits so that a large count
  // cannot overflow: 1500 frames are 120 seconds, shown as 2:00.
  const uint64_t seconds = uint64_t{info.frames} * FrameMs / 1000;
  char length[24];
  std::snprintf(length, sizeof length, " %u:%02u", static_cast<unsigned>(seconds / 60),
                static_cast<unsigned>(seconds % 60));
  row += length;
  if (info.ranking.table != 0 && replay.holdsRanking) {
    row += info.ranking.table == PuzzleTable ? " P" : " V";
    row.append(std::to_string(info.ranking.row + 1)).append(" ").append(info.ranking.name);
  }
  if (!info.finished) row += " cut";
  return row;
}

// Returns 1 for a message it handled and 0 for the rest. Only Command goes on past the switch, to
// the buttons.
int32_t ReplaysDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id) {
  using plat::ui::DialogMessage;
  switch (message) {
    case DialogMessage::Init:
      Replays.armedDelete.clear();
      Refresh(dialog);
      dialog.SetText(ReplaysStatus, Replays.kept.empty() ? "No game has been recorded yet." : "");
      return 1;
    case DialogMessage::SelectionChanged:
      Replays.armedDelete.clear();
      dialog.SetText(ReplaysStatus, "");
      ShowChosen(dialog);
      return 1;
    case DialogMessage::Timer:
      // Nothing changes while the copy still runs. Once it has ended, the handle is cleared before
      // ShowChosen, which can then enable Watch again.
      if (plat::GameCopyRunning(Replays.watching)) return 1;
      Replays.watching = 0;
      dialog.KillTimer();
      dialog.SetText(ReplaysStatus, "");
      ShowChosen(dialog);
      return 1;
    case DialogMessage::Command:
      break;
    default:
      return 0;
  }
  if (id == plat::ui::CommandCancel || id == plat::ui::CommandOk) {
    dialog.End(id);
    return 1;
  }
  const KeptReplay* replay = Chosen(dialog);
  if (!replay) return 1;
  // A copy, because Refresh clears Replays.kept and the name is still needed afterwards.
  const KeptReplay chosen = *replay;
  std::string why;
  if (id == ReplaysWatch && chosen.readable && !plat::GameCopyRunning(Replays.watching)) {
    Watch(dialog, chosen);
  } else if (id == ReplaysKeep) {
    const bool kept = SaveKeptReplay(chosen, why);
    Refresh(dialog, chosen.name);
    dialog.SetText(ReplaysStatus, kept ? std::string("Kept in saved/: it stays until you delete it.")
                                       : std::string("Not kept: ").append(why));
  } else if (id == ReplaysDelete && Replays.armedDelete != chosen.path) {
    Replays.armedDelete = chosen.path;
    dialog.SetText(ReplaysStatus, "Press Delete again to delete it.");
  } else if (id == ReplaysDelete) {
    Replays.armedDelete.clear();
    const bool deleted = DeleteKeptReplay(chosen, why);
    Refresh(dialog);
    dialog.SetText(ReplaysStatus,
                   std::string(deleted ? "Deleted " : "Not deleted: ").append(deleted ? chosen.name : why));
  }
  return 1;
}

void ShowReplaysDialog() {
  if (const plat::ui::DialogTemplate* replays = LoadDialogResource(ReplaysDialog))
    plat::ui::DialogBox(*replays, ReplaysDialogProc);
}
