// The map compiler names the file and line of every map it cannot build:
// each file in tests/data/maps/bad says what it expects on its first line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "state/map_format.h"

namespace {
// Runs the built map compiler as a separate process and judges it by its exit status, its error
// text and whether it left an output file. A second test decodes a map that is already compiled
// and compares its fields with known values. ReadText serves both, reading in binary so that
// newlines and map bytes arrive unchanged; a file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Returns the raw status of std::system, of which the caller uses only zero or not zero. The paths
// are quoted and may hold spaces; the folder is not, so it must be a single word.
int RunCompiler(const std::string& folder, const std::filesystem::path& source, const std::filesystem::path& output,
                const std::filesystem::path& errors) {
  std::string command = std::string("\"") + TIDEPOP_BINARY_DIR + "/tidepop_mapc\"";
  if (!folder.empty()) command += " --folder " + folder;
  command += " \"" + source.string() + "\" \"" + output.string() + "\" 2> \"" + errors.string() + "\"";
  return std::system(command.c_str());
}

TEST(MapCompiler, RejectsWhatTheMapCannotHoldNamingFileAndLine) {
  const std::filesystem::path dir = std::filesystem::path(TIDEPOP_TEST_DATA_DIR) / "maps" / "bad";
  const std::filesystem::path out = std::filesystem::path(TIDEPOP_BINARY_DIR) / "rules_bad_map.map";
  const std::filesystem::path err = std::filesystem::path(TIDEPOP_BINARY_DIR) / "rules_bad_map.txt";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string text = ReadText(entry.path());
    std::string folder;
    // 10 is the length of "# folder: ", and also of "# expect: " below.
    if (text.rfind("# folder: ", 0) == 0) folder = text.substr(10, text.find('\n') - 10);
    const size_t at = text.find("# expect: ");
    ASSERT_NE(at, std::string::npos) << entry.path();
    const std::string expect = text.substr(at + 10, text.find('\n', at) - at - 10);
    const size_t colon = expect.find(": ");
    // "# expect: 7: text" splits into line "7" and message "text", and the compiler must then
    // print the path, ":7: text" and a newline.
    const std::string line = expect.substr(0, colon), message = expect.substr(colon + 2);
    // Removes the output of an earlier pass, so that the check for its absence speaks of this run.
    std::filesystem::remove(out);
    EXPECT_NE(RunCompiler(folder, entry.path(), out, err), 0) << entry.path();
    const std::string said = ReadText(err);
    const std::string where = line == "0" ? entry.path().string() + ": " : entry.path().string() + ":" + line + ": ";
    EXPECT_EQ(said, where + message + "\n") << entry.path();
    EXPECT_FALSE(std::filesystem::exists(out)) << entry.path();
    ++checked;
  }
  // Without a minimum, an empty folder would pass with nothing checked.
  EXPECT_GE(checked, 10);
}

TEST(MapCompiler, CompiledMapMatchesItsSource) {
  const std::filesystem::path map = std::filesystem::path(TIDEPOP_BINARY_DIR) / "test_maps" / "MAP" / "003.map";
  const std::string bytes = ReadText(map);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(MapFileSize));
  MapImageRecord image;
  ASSERT_TRUE(DecodeMapImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image));
  EXPECT_EQ(image.Layout, 0);
  EXPECT_EQ(image.Background, 2);
  EXPECT_EQ(image.Background2, 11);
  EXPECT_EQ(image.Music, 20);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(image.AllowedColours[k], 1);
  EXPECT_EQ(image.ForcedKinds[0].Kind, 9);
  EXPECT_EQ(image.ForcedKinds[0].DrawNumber, 1);
  EXPECT_EQ(image.ForcedKinds[2].Kind, 13);
  EXPECT_EQ(image.ForcedKinds[2].DrawNumber, -1);
  EXPECT_EQ(image.ForcedKinds[3].Kind, 0);
  const MapBubble expected[] = {{1, 0, 0}, {9, 8, 0}, {13, 12, 0}, {18, 16, 0}, {19, 0, 1}, {21, 2, 1}, {0, 0, 0}};
  // The list runs row by row without gaps: row 0 fills 0 to 16, so column 2 of row 1 is 17 + 2 =
  // 19, and 20 is the first unused entry.
  const int index[] = {0, 8, 12, 16, 17, 19, 20};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(image.Bubbles[index[i]].Kind, expected[i].Kind) << i;
    EXPECT_EQ(image.Bubbles[index[i]].Column, expected[i].Column) << i;
    EXPECT_EQ(image.Bubbles[index[i]].Row, expected[i].Row) << i;
  }
}
}  // namespace
