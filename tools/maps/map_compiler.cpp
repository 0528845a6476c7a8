// tidepop_mapc [--folder MAP|VS|COM] SOURCE OUTPUT: compiles a map source to
// the 920-byte binary map, or names the file and line at fault.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "resources/map_source.h"

// Returns 0 when the map was handed to the output, 1 when reading, compiling or writing fails, and
// 2 for a wrong command line.
int main(int argc, char** argv) {
  std::string folder;
  int first = 1;
  if (argc >= 3 && std::string(argv[1]) == "--folder") {
    folder = argv[2];
    first = 3;
  }
  // Exactly two arguments must remain: argc is 3 without the option and 5 with it, where first is
  // 3.
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: tidepop_mapc [--folder MAP|VS|COM] SOURCE OUTPUT\n");
    return 2;
  }
  const std::string source = argv[first], output = argv[first + 1];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const MapSourceResult result = CompileMapSource(text, folder);
  if (!result.ok) {
    if (result.line > 0)
      std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), result.line, result.message.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", source.c_str(), result.message.c_str());
    return 1;
  }
  uint8_t bytes[MapFileSize];
  EncodeMapImage(result.image, bytes);
  // Opened only after a successful compile, so a faulty source leaves an earlier output as it was.
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 1;
  }
  return 0;
}
