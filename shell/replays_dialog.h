// The Replays dialog of the File menu: the kept replays, each with its mode,
// date, score, length and the ranking row it holds, to watch (in a copy of
// the game of its own, so the game paused here stays as it is), to keep in
// saved/ or to delete.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/ui_dialog.h"
#include "shell/replay_keeping.h"

void ShowReplaysDialog();
int32_t ReplaysDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id);
// A kept replay's row in the list.
std::string ReplayListRow(const KeptReplay& replay);
