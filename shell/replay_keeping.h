// The replays folder and what is kept in it: the last KeptGames games, and
// every game whose ranking row is still in its best-five table; replays/saved/
// is the player's own and is never pruned.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/replay_file.h"

constexpr int KeptGames = 20;
inline constexpr const char* ReplaySuffix = ".replay";

// UserDataDir()/replays and its saved/ folder.
std::string ReplaysFolder();
std::string SavedReplaysFolder();
// The local date and time a game began, as strftime's format gives it.
std::string ReplayDate(int64_t startedAt, const char* format);
// The start of a recording's name: the local date and time the game began.
std::string ReplayStem(int64_t startedAt);
// The name a finished game takes beside the one it was written under while
// it went on: the date, the mode and the score.
std::string FinishedReplayPath(const std::string& startedPath, const ReplayInfo& info);
// The mode as a word ("puzzle", "vscpu", "versus", "network").
std::string ReplayModeName(const ReplayInfo& info);
// What the title and the list say a replay holds: the mode, the date, the
// score, the ranking row.
std::string DescribeReplay(const ReplayInfo& info);

struct KeptReplay {
  std::string path;
  std::string name;    // the file's name
  bool saved = false;  // in saved/
  bool readable = false;
  std::string fault;  // why it is not
  ReplayInfo info;
  bool holdsRanking = false;  // its ranking row is still in its table
};
// The kept replays, saved/ first, each folder newest first.
std::vector<KeptReplay> ListKeptReplays();
// Whether the row is still in the best-five table it names.
bool RankingRowHeld(const ReplayRankingRow& row);
// Removes what the rules no longer keep; returns how many went.
int PruneReplays();
// Moves a kept replay into saved/, or removes one. False with why.
bool SaveKeptReplay(const KeptReplay& replay, std::string& why);
bool DeleteKeptReplay(const KeptReplay& replay, std::string& why);
