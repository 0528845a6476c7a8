// The three map loaders: the field from the map, then the round's background
// composed on the work surface and captured as the scene.
#include <cstdio>

#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/round_words.h"

namespace {
constexpr int16_t MapPieceFirst = 456, MapPieceLast = 457;
// Round-win markers and match slots drawn, at most (the match point is 1..3).

// A number outside the archive (the empty field of a missing map) is not drawn.
void DrawMapPicture(int16_t n) {
  if (n < 0 || n > LastPictureNumber) return;
  LoadPicture(n);
  DrawPicture(n, 0, 0);
  FreePicture(n);
}

void DrawStageBackground() {
  DrawMapPicture(MapImage.Background);
  DrawMapPicture(MapImage.Background2);
}

void CopyMapWords() {
  FieldLayout = MapImage.Layout;
  StageBackground = MapImage.Background;
  StageBackground2 = MapImage.Background2;
  StageMusic = MapImage.Music;
}

void DrawStageNumber() {
  if (ShellState.AttractActive != 0) return;
  char text[16];
  std::snprintf(text, sizeof text, "STAGE%3d", RoundNumber);
  DrawText8(128, 4, text);
}

// The plate between the two fields, where a stage shows its number: the
// attract cycle plays no stage of a course and names its demonstration.
void DrawPlateTitle() {
  if (ShellState.AttractActive != 0) {
    DrawText8Centered(160, 12, "DEMONSTRATION");
  } else {
    DrawStageNumber();
  }
}

// The credit line is drawn over the captured background on every frame, so
// a credits option changed from the pause menu shows at once.
void CaptureStage() {
  CreateScene(plat::Rect{0, 0, 320, 240});
  CaptureSceneBelowCreditLine();
}

// The fields, the background and the two launcher bases of the map in
// MapImage: the part both two-field loaders share.
void ShowTwoFieldMap(bool markers) {
  CopyMapWords();
  BuildVsFields(markers);
  DrawStageBackground();
  DrawPicture(Pictures::LauncherBase, 24, 184);
  DrawPicture(Pictures::LauncherBase, 168, 184);
}

void LoadTwoFieldMap(const char* folder, int32_t number, bool mapPieces, bool markers) {
  ResetPlayfield();
  ClearGrids();
  if (mapPieces) LoadPictureRange(MapPieceFirst, MapPieceLast);
  ReadStageMap(folder, number, 2);
  ShowTwoFieldMap(markers);
}

// The puzzle round of the map in MapImage, from the field to the captured
// scene.
void ShowPuzzleMap() {
  CopyMapWords();
  BuildPuzzleField();
  DrawStageBackground();
  switch (FieldLayout) {
    case 1:
      DrawPicture(Pictures::LauncherBase, 96, 184);
      break;
    case 2:
      DrawPicture(Pictures::LauncherBase, 24, 184);
      DrawPicture(2344, 152, 8);
      DrawPictureCentered(2405, 232, 40);
      break;
    default:
      DrawPicture(Pictures::LauncherBase, 24, 184);
      DrawPicture(Pictures::LauncherBase, 168, 184);
      break;
  }
  DrawStageNumber();
  CaptureStage();
}
}  // namespace

void LoadPuzzleMap(int32_t number) {
  ResetPlayfield();
  ClearGrids();
  ReadStageMap("\\MAP\\", number, 0);
  ShowPuzzleMap();
}

void LoadPuzzleMapImage(const MapImageRecord& image) {
  ResetPlayfield();
  ClearGrids();
  MapImage = image;
  ShowPuzzleMap();
}

void LoadVsMap() {
  const bool pieces = ShellState.CourseChoice == 3 && ShellState.RuleSet == 2;
  LoadTwoFieldMap("\\VS\\", VsMapNumber(), pieces, true);
  DrawText8(152, 8, "VS");
  const int32_t slots = MatchPointTarget < MaxWinMarks ? MatchPointTarget : MaxWinMarks;
  for (int32_t i = 0; i < slots; ++i) {
    DrawPicture(Pictures::EmptyWinSlot, static_cast<int16_t>(128 - 16 * i + 8), 4);
    DrawPicture(Pictures::EmptyWinSlot, static_cast<int16_t>(16 * i + 168), 4);
  }
  DrawPicture(718, 128, 224);
  DrawPicture(717, 144, 216);
  char text[16];
  std::snprintf(text, sizeof text, "%2d", PlayerState[0].MatchesWon);
  DrawSystemText(136, 228, text);
  std::snprintf(text, sizeof text, "%2d", PlayerState[1].MatchesWon);
  DrawSystemText(168, 228, text);
  CaptureStage();
}

void LoadVsCpuMap() {
  const bool pieces = ShellState.RuleSet == 2 && ShellState.CourseChoice == 3;
  LoadTwoFieldMap("\\COM\\", VsCpuMapNumber(), pieces, false);
  DrawPlateTitle();
  CaptureStage();
}

void LoadVsCpuMapImage(const MapImageRecord& image) {
  ResetPlayfield();
  ClearGrids();
  LoadPictureRange(MapPieceFirst, MapPieceLast);
  MapImage = image;
  ShowTwoFieldMap(false);
  DrawStageNumber();
  CaptureStage();
}
