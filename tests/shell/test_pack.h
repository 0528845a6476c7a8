// A small picture archive for the shell's runs: the logo, the loading
// screen, the intro's backdrop and its sixteen cels, each with a pattern of
// its own, so that every frame the shell draws hashes differently.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace testpack {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A bottom-up 24-bit bitmap file.
inline std::vector<uint8_t> Bitmap(int n, int width, int height) {
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + stride * height);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, width);
  Put32(b, height);
  Put16(b, 1);
  Put16(b, 24);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      b.push_back(static_cast<uint8_t>(x * 7 + row * 3 + n * 40));  // blue
      b.push_back(static_cast<uint8_t>((x ^ row) + n * 13));        // green
      b.push_back(static_cast<uint8_t>(n * 50 + row + x / 8));      // red
    }
    for (uint32_t pad = width * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

struct PackPicture {
  int number, width, height;
};

// Writes entry.dat and Pict.dat into dir; pictures not listed cannot be loaded.
inline void WritePack(const std::filesystem::path& dir) {
  std::vector<PackPicture> pictures = {{0, 320, 240}, {1, 320, 240}, {12, 320, 240}};
  for (int n = 14; n <= 29; ++n) pictures.push_back({n, 64, 64});
  const int rows = 31;  // the last row only ends the block before it
  std::vector<uint8_t> index, data;
  for (int n = 0; n < rows; ++n) {
    const PackPicture* picture = nullptr;
    for (const PackPicture& p : pictures) {
      if (p.number == n) picture = &p;
    }
    Put32(index, static_cast<uint32_t>(data.size()));
    Put16(index, picture ? picture->width : 0);
    Put16(index, picture ? picture->height : 0);
    Put32(index, 0);
    Put32(index, 0);
    if (picture) {
      const std::vector<uint8_t> bitmap = Bitmap(n, picture->width, picture->height);
      data.insert(data.end(), bitmap.begin(), bitmap.end());
    }
  }
  // Tests in other processes may share the folder and read it while this
  // writes: each file appears whole or not at all.
  std::filesystem::create_directories(dir);
  const std::string unique = std::to_string(std::random_device{}());
  for (const auto& [name, bytes] : {std::pair{"entry.dat", &index}, std::pair{"Pict.dat", &data}}) {
    const std::filesystem::path temporary = dir / (std::string(name) + "." + unique);
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file) continue;
    std::fwrite(bytes->data(), 1, bytes->size(), file);
    std::fclose(file);
    std::error_code error;
    std::filesystem::rename(temporary, dir / name, error);
  }
}

}  // namespace testpack
