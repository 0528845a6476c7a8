/*
 * Finds, reads and saves players' own map files below the user data folder. Reading and saving
 * build the path through the same helpers, so a saved map is found again under its folder and
 * number. A read goes from the argument check through the size-limited load to the map compiler,
 * and ends as none, damaged with a reason, or ok with the image. Nothing is cached, so every query
 * goes back to the disk.
 */
#include "resources/own_maps.h"

#include <cstdio>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/map_source.h"

namespace {
// Far more than any map's text; a bigger file is not a map.
constexpr size_t OwnMapMaxBytes = 64 * 1024;
const char* const MapFolders[] = {"MAP", "VS", "COM"};

std::string OwnMapsDir() { return plat::UserDataDir() + "/maps"; }

// Pads to three digits, so 7 gives "007.map", the form MapFileNumber accepts.
std::string FileName(int32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(number));
  return name;
}

// "NNN.map" with three digits: the names a map number is saved under.
bool MapFileNumber(const std::string& name, int32_t& number) {
  // The length is tested first, so the digit loop stays inside the name.
  if (name.size() != 7 || name.compare(3, 4, ".map") != 0) return false;
  number = 0;
  for (int i = 0; i < 3; ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    number = number * 10 + (name[i] - '0');
  }
  return true;
}
}  // namespace

std::string MapFolderName(const std::string& folder) {
  std::string name;
  for (char c : folder)
    if (c != '\\' && c != '/') name += c;
  for (const char* known : MapFolders)
    if (name == known) return name;
  return "";
}

std::string OwnMapPath(const std::string& folder, int32_t number) {
  return OwnMapsDir() + "/" + folder + "/" + FileName(number);
}

std::string OwnMapName(const std::string& folder, int32_t number) { return "maps/" + folder + "/" + FileName(number); }

OwnMap ReadOwnMap(const std::string& folder, int32_t number) {
  OwnMap map;
  // Bad arguments leave the status at None, just like a missing file.
  if (MapFolderName(folder).empty() || number < 0 || number > LastMapNumber) return map;
  std::string text, why;
  switch (plat::ReadWholeFile(OwnMapPath(folder, number), OwnMapMaxBytes, text, why)) {
    case plat::ReadStatus::Missing:
      return map;
    case plat::ReadStatus::Ok:
      break;
    default:
      map.status = OwnMapStatus::Damaged;
      map.why = "it cannot be read: " + why;
      return map;
  }
  const MapSourceResult compiled = CompileMapSource(text, folder);
  if (!compiled.ok) {
    map.status = OwnMapStatus::Damaged;
    map.why = compiled.line > 0 ? "line " + std::to_string(compiled.line) + ": " + compiled.message : compiled.message;
    return map;
  }
  map.status = OwnMapStatus::Ok;
  map.image = compiled.image;
  return map;
}

bool AnyOwnMapInUse() {
  for (const char* folder : MapFolders) {
    for (const std::string& name : plat::ListRegularFiles(OwnMapsDir() + "/" + folder)) {
      int32_t number = 0;
      // Only a map that compiles counts; damaged files are passed over.
      if (MapFileNumber(name, number) && ReadOwnMap(folder, number).status == OwnMapStatus::Ok) return true;
    }
  }
  return false;
}

// The text is stored without compiling it; ReadOwnMap judges it later.
bool SaveOwnMap(const std::string& folder, int32_t number, const std::string& text, std::string& why) {
  if (!plat::MakeDirectories(OwnMapsDir() + "/" + folder, why)) return false;
  return plat::WriteWholeFile(OwnMapPath(folder, number), text, why);
}
