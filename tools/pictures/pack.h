// Writing the data pack: entry.dat, Pict.dat, the icon and the picture list.
#pragma once
#include <string>

#include "tools/pictures/canvas.h"

namespace pictures {

bool WriteArchive(const std::string& dir);
bool WritePng(const std::string& path, const Canvas& canvas, bool keyTransparent);
bool WritePictureList(const std::string& path);
// The header of picture names the game includes (namespace Pictures).
bool WritePictureNames(const std::string& path);

}  // namespace pictures
