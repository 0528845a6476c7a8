// Ending the process at once, as the game's exits do: no destructor of a
// program-wide record runs, only the open files are flushed.
#pragma once

namespace plat {

// In a sanitizer build the leak check runs first (a process that leaves
// through _Exit would otherwise never have one); a leak ends the process
// with the sanitizer's report and exit status instead.
[[noreturn]] void EndProcess(int code);

}  // namespace plat
