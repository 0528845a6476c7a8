// Any bytes as tidesave.dat, read from a file as the game reads it at
// start-up, then both best-five tables drawn as the ranking entry screens and
// the rolling tables draw them: names, scores and rounds come straight from
// the file, and no table index or text may leave its bounds.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "graphics/pictures.h"
#include "modes/ranking_entry.h"
#include "modes/ranking_roll.h"
#include "shell/config_store.h"
#include "shell/option_file.h"
#include "state/game_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool drawing = fuzzsupport::OpenBuiltPack();
  if (drawing) {
    LoadPictureRange(81, 166);
    LoadPicture(6);
    LoadPictureRange(2389, 2403);
  }
  const auto path = fuzzsupport::ScratchDir() / "tidesave.dat";
  fuzzsupport::WriteFile(path, data, size);
  GameConfigRecord record{};
  std::string why;
  if (ReadOptionFile(path.string(), record, why) != OptionFileState::Read) return 0;
  GameConfig = record;
  ApplyKeySets();
  DrawRankingRows(GameConfig.puzzleRanking, PuzzleRankingLayout);
  DrawRankingRows(GameConfig.vsCpuRanking, VsCpuRankingLayout);
  for (int n = 0; n < 5; ++n) {
    for (const bool vsCpu : {false, true}) {
      const RankingEntry& row = (vsCpu ? GameConfig.vsCpuRanking : GameConfig.puzzleRanking).rows[n];
      const std::string text = RankingRollRow(n + 1, row, vsCpu);
      // The roll's row is one line of the 8-pixel font across the screen.
      fuzzsupport::Require(text.size() < 64);
      DrawText8(48, 48 + 16 * n, text.c_str());
    }
  }
  ResetConfig();
  return 0;
}
