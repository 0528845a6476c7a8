// Where things live on this machine.
#pragma once
#include <string>

namespace plat {

// Directory of the running executable, without a trailing separator.
std::string ExecutableDir();
// $XDG_DATA_HOME/tidepop (default ~/.local/share/tidepop), created on demand.
std::string UserDataDir();
// $XDG_CONFIG_HOME/tidepop (default ~/.config/tidepop), created on demand.
std::string UserConfigDir();
// Overrides both of the above (the --home option).
void SetHomeOverride(const std::string& dir);
// The override given (empty when none).
std::string HomeOverride();

}  // namespace plat
