/*
 * Turns an edited sketch into map text, compiles that text, and lets the computer play a map
 * image. The trial uses the live game state, so that state is saved before the round and put back
 * after it.
 */
#include "modes/map_checks.h"

#include <climits>

#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/computer_rounds.h"
#include "modes/game_snapshot.h"
#include "rules/rules.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
// The two computers of the shipped maps' content check.
constexpr int16_t VsCheckSkill = 6, VsCheckRound = 4;
}  // namespace

std::string SketchSource(const MapSketch& sketch) {
  char name[32];
  std::snprintf(name, sizeof name, "%s/%03d", sketch.folder.c_str(), static_cast<int>(sketch.number));
  return WriteMapSource(SketchImage(sketch), std::string("Orbtide map ") + name + ", made in the map editor");
}

MapSourceResult ReadSketch(const MapSketch& sketch) { return CompileMapSource(SketchSource(sketch), sketch.folder); }

ClearCheck CheckComputerClears(const MapImageRecord& image, const std::string& folder, int32_t number,
                               int32_t frameBound) {
  // Must come before either branch, since both start a new round over the current one.
  const std::vector<uint8_t> game = TakeGameSnapshot();
  const UnseenDrawing unseen;
  const UnheardEffects unheard;
  ClearCheck check;
  if (TwoFieldFolder(folder)) {
    ResetRulesState();
    StartComputerVsRound(image);
    const VsRoundResult result = PlayComputerVsRound(VsCheckSkill, VsCheckRound, frameBound);
    // A loser of 0 or more means the round was decided; a negative one means it was not.
    check.clears = result.loser >= 0;
    check.frames = result.frames;
  } else {
    StartComputerPuzzleRound(image, number, 1);
    const PuzzlePlayResult result = PlayComputerPuzzleRound(frameBound, INT32_MAX);
    check.clears = result.cleared;
    check.frames = result.frames;
  }
  // Runs while unseen and unheard still exist, as they are destroyed only on return.
  RestoreGameSnapshot(game);
  return check;
}
