// Another copy of the game started beside this one (a replay watched from
// the game's menu): a process of its own with its own window, started from
// the running executable with the arguments given, no shell between.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// 0 when it cannot start, with the reason in why.
int32_t StartGameCopy(const std::vector<std::string>& args, std::string& why);
// True while the copy runs; once it has ended it is reaped and this is false.
bool GameCopyRunning(int32_t copy);
// Waits for the copy to end; its exit status (-1 when it could not be waited for).
int WaitForGameCopy(int32_t copy);

}  // namespace plat
