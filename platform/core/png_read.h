// Reading a small PNG (the window icon) as 8-bit RGBA rows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// False (and nothing written) when the file is missing, not a regular file
// (a pipe or a device at the path is never waited on), damaged or larger
// than maxSide in either direction.
bool ReadPngRgba(const std::string& path, int32_t maxSide, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);
// The same from the bytes of a file.
bool DecodePngRgba(std::string_view bytes, int32_t maxSide, std::vector<uint8_t>& rgba, int32_t& width,
                   int32_t& height);

}  // namespace plat
