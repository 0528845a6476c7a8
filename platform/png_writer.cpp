// PNG output for the harness's shots. Encoded in memory and written whole
// through the safe writer, so a reader never sees half a picture.
#include <png.h>

#include <cstdio>
#include <string_view>

#include "platform/display.h"
#include "platform/file_io.h"

namespace plat {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  std::vector<uint8_t> encoded;
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), width * 3, nullptr) != 0;
  if (ok) {
    encoded.resize(size);
    ok = png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), width * 3, nullptr) != 0;
  }
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return false;
  }
  std::string why;
  if (!WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), size), why)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
