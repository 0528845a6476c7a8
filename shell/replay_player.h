// Watching a recorded game: tidepop --replay FILE, in a window or headless
// with the harness's records. The game starts from the recorded state and
// takes everything from the tape, so its frames are the recorded ones. In a
// window the frames keep the recorded pace: Space pauses, Right held plays
// four times as fast, Escape leaves; the title says what is being watched.
#pragma once
#include <string>

#include "shell/replay_file.h"
#include "shell/replay_keeping.h"
#include "shell/replay_watching.h"

// Reads FILE and checks that this game can play it: the format, the game's
// version and the data it was played on. False with a message saying why not.
bool LoadReplay(const std::string& path, std::string& message);
// The loaded recording's header.
const ReplayInfo& LoadedReplayInfo();
// Plays the loaded recording; never returns (the run ends with it).
[[noreturn]] void WatchLoadedReplay();
