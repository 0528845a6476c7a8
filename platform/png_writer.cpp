// PNG output for the harness's shots. Written to a temporary file and renamed,
// so a reader never sees half a picture.
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/display.h"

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
  const std::string temp = path + ".tmp";
  if (!png_image_write_to_file(&image, temp.c_str(), 0, rgb.data(), width * 3, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    std::remove(temp.c_str());
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.message().c_str());
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
