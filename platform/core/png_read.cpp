#include "platform/core/png_read.h"

#include <png.h>

#include "platform/file_io.h"

namespace plat {
namespace {
// Far more than any icon of at most 256 pixels a side takes, compressed.
constexpr size_t MaxPngBytes = 4 << 20;
}  // namespace

bool DecodePngRgba(std::string_view bytes, int32_t maxSide, std::vector<uint8_t>& rgba, int32_t& width,
                   int32_t& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int32_t>(image.width);
  height = static_cast<int32_t>(image.height);
  rgba = std::move(pixels);
  return true;
}

// Opened like every other file the game reads: a pipe at the path would
// otherwise hold the start-up in the open for ever.
bool ReadPngRgba(const std::string& path, int32_t maxSide, std::vector<uint8_t>& rgba, int32_t& width,
                 int32_t& height) {
  std::string bytes, why;
  if (ReadWholeFile(path, MaxPngBytes, bytes, why) != ReadStatus::Ok) return false;
  return DecodePngRgba(bytes, maxSide, rgba, width, height);
}

}  // namespace plat
