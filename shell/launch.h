// From the process's arguments to a running game.
#pragma once
#include <string>
#include <vector>

// Returns the process's exit code: 0 after --help or --version, 1 when
// start-up fails, 2 for a bad command line. A started game never returns.
int RunFromCommandLine(const std::vector<std::string>& args);
