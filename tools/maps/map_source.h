// The text source of a stage map and its translation to the binary image.
#pragma once
#include <string>

#include "state/map_format.h"

struct MapSourceResult {
  bool ok = false;
  int line = 0;         // line at fault (0: the file as a whole)
  std::string message;  // what is wrong
  MapImageRecord image;
};

// folder: "MAP", "VS" or "COM" (the two-field folders need layout 2), or empty.
MapSourceResult CompileMapSource(const std::string& text, const std::string& folder);
