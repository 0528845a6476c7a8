// The short scene before each VS CPU stage in which the player meets the
// stage's opponent; it also names the opponent the stage is played against.
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/encounter_script.h"
#include "modes/modes.h"
#include "modes/vs_cpu.h"
#include "picture_names.h"
#include "state/player_state.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// The size callback handed to the Stepper. A picture without an entry measures 0 by 0.
void PictureSize(int16_t picture, int16_t& width, int16_t& height) {
  const PictureEntry* entry = Picture(picture);
  width = entry != nullptr ? static_cast<int16_t>(entry->rect.right - entry->rect.left) : 0;
  height = entry != nullptr ? static_cast<int16_t>(entry->rect.bottom - entry->rect.top) : 0;
}

// Carries out one step: its sounds first, then its items in list order, so later items cover
// earlier ones.
void DrawItems(const encounter::StepResult& step) {
  for (const int16_t effect : step.effects) PlaySoundEffect(effect);
  for (const encounter::DrawnItem& item : step.items) {
    if (item.text != nullptr) {
      // A typed line may be shown only in part, so length characters are copied, 63 at most. The
      // zeroed buffer keeps the text terminated.
      char shown[64] = {};
      for (int16_t i = 0; i < item.length && i < 63; ++i) shown[i] = item.text[i];
      DrawSystemText(item.x, item.y, shown);
    } else if (item.centred) {
      DrawPictureCentered(item.picture, item.x, item.y);
    } else {
      DrawPicture(item.picture, item.x, item.y);
    }
  }
}

// Frees what the scene loaded; its own pictures all lie in 1741..2403 but for
// the snowman's pieces, which belong to the snowman's own range.
void FreeScenePictures(const encounter::Script& script) {
  FreePictureRange(Pictures::PlayerFigure, encounter::LastEncounterPicture);
  for (int16_t i = 0; i < script.pictureCount; ++i) {
    const encounter::PictureSpan& span = script.pictures[i];
    // Only spans that start below PlayerFigure are left to free; the range above has covered the
    // rest.
    if (span.first < Pictures::PlayerFigure) FreePictureRange(span.first, span.last);
  }
}

}  // namespace

void EncounterScene() {
  const int16_t stage = VsStageIndex();
  StopMusic();
  // Set before the script is looked up, so a stage without a scene still gets its opponent.
  PlayerState[1].Character = encounter::OpponentOf(stage);
  const encounter::Script* script = encounter::ScriptFor(stage);
  if (script == nullptr) return;
  SetScreenName("encounter");

  LoadPicture(Pictures::PlayerFigure);
  for (int16_t i = 0; i < script->pictureCount; ++i)
    LoadPictureRange(script->pictures[i].first, script->pictures[i].last);
  // The background is needed only until it is painted into the scene, from which RestoreBackground
  // brings it back each step.
  LoadPicture(script->background);
  CreateScene(DisplayState.ScreenRect);
  DrawPictureToScene(script->background, 0, 0);
  FreePicture(script->background);
  // The siren is loaded here and unloaded at the end under the same condition; keep the two in
  // step.
  if (script->battleShip) {
    LoadSoundEffect(Effect::ShipSiren);
  } else {
    PlayMusic(Music::Encounter, 1);
  }

  // The stepper keeps values from one step to the next, so the steps must run in order from 0,
  // once each.
  encounter::Stepper stepper(*script, PictureSize);
  // lastStep is included: a script with lastStep 99 runs 100 steps.
  for (int16_t t = 0; t <= script->lastStep; ++t) {
    // Taken before the drawing, so the time spent drawing counts towards the frame period.
    const uint32_t deadline = FrameTicks() + FramePeriod;
    RestoreBackground();
    DrawItems(stepper.Step(t));
    PresentFrame();
    // Fire ends the scene early, and the cleanup below runs either way.
    if (WaitSeeingFire(deadline)) break;
  }

  ReleaseScene();
  FreeScenePictures(*script);
  if (script->battleShip) UnloadSoundEffect(Effect::ShipSiren);
}
