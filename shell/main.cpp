// tidepop: Orbtide.
#include <string>
#include <vector>

#include "shell/launch.h"

// Leaves out argv[0], the program's name, and passes the exit code on.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunFromCommandLine(args);
}
