// Reading a stage map file into MapImage, and which file a round plays.
#include <cstdio>
#include <set>
#include <string>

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

void ReportMissingOnce(const std::string& path) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  std::fprintf(stderr, "tidepop: stage map %s is missing or short; the round starts with an empty field\n",
               path.c_str());
}
}  // namespace

MapImageRecord MapImage;
StageMapInPlayRecord StageMapInPlay;

bool OwnMapsPlayed() {
  const ShellStateRecord& s = ShellState;
  // Two networked copies must play the same map, and the attract cycle
  // shows the game's own.
  return s.OwnMapsOn != 0 && s.AttractActive == 0 && s.NetworkGameActive == 0;
}

bool ReadDataPackMap(const char* folder, int32_t number, MapImageRecord& image) {
  char name[24];
  std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(number));
  StageMapInPlay.folder = folder;
  std::erase(StageMapInPlay.folder, '\\');
  StageMapInPlay.number = number;
  uint8_t bytes[MapFileSize];
  size_t got = 0;
  if (std::FILE* file = OpenDataFile(name, folder)) {
    got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
  }
  return DecodeMapImage(bytes, got, image);
}

bool ReadStageMap(const char* folder, int32_t number, int16_t defaultLayout) {
  if (OwnMapsPlayed() && TakeOwnMap(MapFolderName(folder), number, MapImage)) return true;
  if (!ReadDataPackMap(folder, number, MapImage)) {
    MapImage = EmptyMap(defaultLayout);
    char name[24];
    std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(number));
    std::string path = std::string(folder) + name;
    for (char& c : path) c = c == '\\' ? '/' : c;
    ReportMissingOnce(path.substr(path.front() == '/' ? 1 : 0));
    return false;
  }
  if (MapImage.Layout < 0 || MapImage.Layout > 2) MapImage.Layout = defaultLayout;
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
