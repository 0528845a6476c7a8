// Reading a stage map file into MapImage, and which file a round plays.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "resources/data_pack.h"
#include "resources/own_maps.h"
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

// The data pack's map of folder and number, with its file's path and, when
// it cannot be read whole, why.
bool ReadPackMap(const char* folder, int32_t number, MapImageRecord& out, std::string& path, std::string& why) {
  char name[24];
  std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(number));
  path = DataFilePath(name, folder);
  std::string bytes;
  const plat::ReadStatus status = plat::ReadFileStart(path, MapFileSize, bytes, why);
  if (status == plat::ReadStatus::Missing) why = "it is missing";
  if (status == plat::ReadStatus::Ok && bytes.size() < static_cast<size_t>(MapFileSize)) {
    why = "it holds " + std::to_string(bytes.size()) + " of its " + std::to_string(MapFileSize) + " bytes";
  }
  uint8_t image[MapFileSize] = {};
  std::memcpy(image, bytes.data(), bytes.size());
  return status == plat::ReadStatus::Ok && DecodeMapImage(image, bytes.size(), out);
}

}  // namespace

MapImageRecord MapImage;
StageMapInPlayRecord StageMapInPlay;

void TellStageMapProblem(const std::string& mapFile, const std::string& problem, const std::string& outcome) {
  static std::set<std::string> told;
  if (!told.insert(mapFile).second) return;
  plat::MessageBox("The stage map " + mapFile + " " + problem + "; " + outcome + ".", "Orbtide");
}

bool OwnMapsPlayed() {
  const ShellStateRecord& s = ShellState;
  // Two networked copies must play the same map, and the attract cycle
  // shows the game's own.
  return s.OwnMapsOn != 0 && s.AttractActive == 0 && s.NetworkGameActive == 0;
}

bool ReadDataPackMap(const char* folder, int32_t number, MapImageRecord& image) {
  std::string path, why;
  return ReadPackMap(folder, number, image, path, why);
}

bool ReadStageMap(const char* folder, int32_t number, int16_t defaultLayout) {
  StageMapInPlay.folder = folder;
  std::erase(StageMapInPlay.folder, '\\');
  StageMapInPlay.number = number;
  if (OwnMapsPlayed()) {
    const OwnMap own = ReadOwnMap(StageMapInPlay.folder, number);
    if (own.status == OwnMapStatus::Ok) {
      MapImage = own.image;
      return true;
    }
    if (own.status == OwnMapStatus::Damaged) {
      TellStageMapProblem(OwnMapPath(StageMapInPlay.folder, number), "cannot be played (" + own.why + ")",
                          "the game's own map is played instead");
    }
  }
  std::string path, why;
  if (!ReadPackMap(folder, number, MapImage, path, why)) {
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
