// Any bytes as a stage map: the fields built from it and some frames of play
// on one kind of update (the last byte's second bit picks the two-field one)
// must stay inside every array. Kept short so that it runs thousands of
// times a second: the shots come from the input, and the computer opponent,
// the slow part, thinks every fourth frame.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "rules/rules.h"
#include "state/game_config.h"
#include "state/shell_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t bytes[MapFileSize] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  // What follows the map steers the launchers.
  const uint8_t* commands = size > sizeof bytes ? data + sizeof bytes : nullptr;
  const size_t commandCount = size > sizeof bytes ? size - sizeof bytes : 0;
  constexpr int Frames = 100;
  const int versus = size > 0 ? (data[size - 1] >> 1) & 1 : 0;
  {
    ResetRulesState();
    ShellState.GameMode = static_cast<int16_t>(versus);
    ShellState.AttractActive = 0;
    GameConfig.soundOn = 0;
    DecodeMapImage(bytes, sizeof bytes, MapImage);
    if (MapImage.Layout < 0 || MapImage.Layout > 2) MapImage.Layout = versus != 0 ? 2 : 0;
    ResetPlayfield();
    ClearGrids();
    if (versus != 0) {
      FillRandomTable();
      // An odd last byte also takes the shared table from the input, as a
      // network peer could send it.
      if (size > 0 && (data[size - 1] & 1) != 0) {
        for (int i = 0; i < RandomTableSize; ++i)
          RandomTable[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
      }
      BuildVsFields(false);
    } else {
      BuildPuzzleField();
    }
    for (PlayerStateRecord& side : PlayerState) side.Active = 1;
    for (int frame = 0; frame < Frames; ++frame) {
      for (int16_t s = 0; s < 1 + versus; ++s) {
        CurrentPlayer = s;
        PlayerStateRecord& side = PlayerState[s];
        ++side.FrameCount;
        side.Command = commandCount > 0 ? static_cast<int8_t>(commands[(frame * 2 + s) % commandCount]) : 1;
        const int16_t result = versus != 0 ? UpdateField2P(s) : UpdateField1P(s);
        if (result != 0) frame = Frames;
        if (versus != 0 && frame % 8 == 0) side.Command = CpuThink(s, 5, 4);
      }
      if (versus != 0) TransferAttacks(true);
      StepSpritesHeadless();
    }
  }
  return 0;
}
