// Reading a stage map file into MapImage, and which file a round plays.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "resources/data_pack.h"
#include "rules/rules_internal.h"
#include "state/round_words.h"

namespace {
// A missing or short file would leave the previous map (or part of this one)
// in the image; the round gets an empty field of the loader's layout instead.
MapImageRecord EmptyMap(int16_t layout) {
  MapImageRecord image;
  image.Layout = layout;
  image.Background = -1;
  image.Background2 = -1;
  for (int32_t& flag : image.AllowedColours) flag = 1;
  return image;
}

}  // namespace

MapImageRecord MapImage;
StageMapInPlayRecord StageMapInPlay;

void TellStageMapProblem(const std::string& mapFile, const std::string& problem, const std::string& outcome) {
  static std::set<std::string> told;
  if (!told.insert(mapFile).second) return;
  plat::MessageBox("The stage map " + mapFile + " " + problem + "; " + outcome + ".", "Orbtide");
}

bool ReadStageMap(const char* folder, int32_t number, int16_t defaultLayout) {
  char name[24];
  std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(number));
  StageMapInPlay.folder = folder;
  std::erase(StageMapInPlay.folder, '\\');
  StageMapInPlay.number = number;
  const std::string path = DataFilePath(name, folder);
  std::string bytes, why;
  const plat::ReadStatus status = plat::ReadFileStart(path, MapFileSize, bytes, why);
  if (status == plat::ReadStatus::Missing) why = "it is missing";
  if (status == plat::ReadStatus::Ok && bytes.size() < static_cast<size_t>(MapFileSize)) {
    why = "it holds " + std::to_string(bytes.size()) + " of its " + std::to_string(MapFileSize) + " bytes";
  }
  uint8_t image[MapFileSize] = {};
  std::memcpy(image, bytes.data(), bytes.size());
  if (status != plat::ReadStatus::Ok || !DecodeMapImage(image, bytes.size(), MapImage)) {
    MapImage = EmptyMap(defaultLayout);
    TellStageMapProblem(path, "cannot be read (" + why + ")", "the round starts with an empty field");
    return false;
  }
  if (MapImage.Layout < 0 || MapImage.Layout > 2) {
    TellStageMapProblem(path,
                        "is damaged (its field layout " + std::to_string(MapImage.Layout) + " is none of 0, 1 and 2)",
                        "the round is played on the usual field of its mode");
    MapImage.Layout = defaultLayout;
  }
  return true;
}

int32_t VsMapNumber() {
  if (ShellState.CourseChoice != 3) return 0;
  if (ShellState.RuleSet == 2) return (RoundNumber - 1) % 32 + 101;
  return (RoundNumber - 1) % 16 + 1;
}

int32_t VsCpuMapNumber() {
  int32_t number = RoundNumber;
  if (ShellState.CourseChoice == 1) number += 12;
  if (ShellState.RuleSet == 2 && ShellState.CourseChoice == 3) number += 100;
  return number;
}
