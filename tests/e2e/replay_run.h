// Games through the harness on the game's own data pack (the maps the build
// made), for the recordings and the synctest, and the scripts that start
// each game from the title.
#pragma once
#include <string>

#include "tests/e2e/e2e_run.h"

namespace e2e {

// Fire on the title, then the game screen's choice, then the course screen.
inline constexpr const char* StartPuzzle =
    "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n90 down space\n92 up space\n";
inline constexpr const char* StartVsCpu =
    "10 down space\n12 up space\n26 down space\n28 up space\n90 down space\n92 up space\n";
inline constexpr const char* StartTwoPlayers =
    "10 down space\n12 up space\n20 down right\n22 up right\n26 down space\n28 up space\n90 down space\n92 up space\n";

class OwnPackRun : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    const fs::path build(TIDEPOP_BINARY_DIR);
    fs::remove_all(dir_ / "pack" / "MAP");
    for (const char* folder : {"MAP", "VS", "COM", "music"})
      fs::create_directory_symlink(build / folder, dir_ / "pack" / folder);
  }
  // Writes a script and gives its path.
  std::string WriteStart(const std::string& name, const std::string& text) const {
    WriteScript(name, text);
    return Path(name).string();
  }
};

}  // namespace e2e
