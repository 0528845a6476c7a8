// The map editor and the players' own maps through the harness: a map made
// by keys, the pointer and the wheel, saved, and compiled by tidepop_mapc to
// the bytes the editor showed; the saved map is the one the next puzzle game
// starts on; a damaged own map is told and ours is played.
#include <array>

#include "resources/map_source.h"
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// Fire on the title, left and fire on the game screen (puzzle), fire on the
// course screen (course 2), then on the route map, from frame `at` on.
std::string StartPuzzleGame(int at) {
  std::string script;
  for (const auto& [frame, line] : std::vector<std::pair<int, const char*>>{{10, "down space"},
                                                                            {12, "up space"},
                                                                            {20, "down left"},
                                                                            {22, "up left"},
                                                                            {26, "down space"},
                                                                            {28, "up space"},
                                                                            {90, "down space"},
                                                                            {92, "up space"},
                                                                            {130, "down space"},
                                                                            {132, "up space"}})
    script += std::to_string(at + frame) + " " + line + "\n";
  return script;
}

using Grid = std::array<std::array<int, 17>, 13>;

// Side 0's rows in the first state block of the screen.
bool FirstGridOf(const std::string& state, const std::string& screen, Grid& grid) {
  std::istringstream in(state);
  std::string line;
  bool inScreen = false, inSide0 = false;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.rfind("frame ", 0) == 0) {
      if (inScreen) break;
      std::istringstream words(line);
      std::string word, name;
      words >> word >> word >> word >> name;
      inScreen = name == screen;
      continue;
    }
    if (!inScreen) continue;
    if (line.rfind("side ", 0) == 0) inSide0 = line.rfind("side 0 ", 0) == 0;
    if (!inSide0 || line.rfind("row ", 0) != 0) continue;
    std::istringstream words(line);
    std::string word;
    int r = 0;
    words >> word >> r;
    for (int c = 0; c < 17; ++c) words >> grid[r][c];
    ++rows;
  }
  return rows == 13;
}

Grid GridOfImage(const MapImageRecord& image) {
  Grid grid{};
  for (const MapBubble& b : image.Bubbles) {
    if (b.Kind == 0) break;
    grid[b.Row][b.Column] = b.Kind;
  }
  return grid;
}

class MapEditorRun : public GameRun {
 protected:
  fs::path OwnMap(const std::string& home, const std::string& name) const { return dir_ / home / "maps" / name; }

  // Compiles a map source with tidepop_mapc; the 920 bytes, or empty.
  std::string Compiled(const fs::path& source, const std::string& folder) const {
    const fs::path out = Path("compiled.map");
    const std::string command = (fs::path(TIDEPOP_BINARY_DIR) / "tidepop_mapc").string() + " --folder " + folder + " " +
                                source.string() + " " + out.string();
    if (std::system(command.c_str()) != 0) return "";
    return ReadText(out);
  }

  bool DrawnText(const std::string& drawLog, const std::string& text) const {
    return drawLog.find(" " + text + "\n") != std::string::npos;
  }
};

TEST_F(MapEditorRun, KeysPointerAndWheelMakeAMapTheCompilerBuildsToTheSameBytes) {
  // A new map: colour 1 at the cursor, colour 2 beside it and below it; the
  // one below erased with Delete and brought back with Ctrl+Z; a click puts
  // colour 2 in row 0, a right click takes the first bubble away, the wheel
  // turned towards the player picks colour 3 for a click in row 1; F2, Escape.
  WriteScript("edit.txt",
              "5 down space\n5 up space\n"
              "7 down right\n7 up right\n"
              "9 down 2\n9 up 2\n"
              "11 down space\n11 up space\n"
              "13 down down\n13 up down\n"
              "15 down space\n15 up space\n"
              "17 down delete\n17 up delete\n"
              "19 down ctrl\n20 down z\n20 up z\n21 up ctrl\n"
              "23 click 72 32\n"
              "25 rclick 8 32\n"
              "27 wheel -1\n"
              "29 click 80 46\n"
              "31 down f2\n31 up f2\n"
              "33 down escape\n33 up escape\n");
  ASSERT_EQ(Run("home", "--edit MAP/007 --frames 40 --script " + Path("edit.txt").string() + Records("edit")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("edit.trace"));
  EXPECT_EQ(FirstScreenRuns(trace, 4), (std::vector<std::string>{"loading", "editor", "logo", "title"}));

  const fs::path saved = OwnMap("home", "MAP/007.map");
  EXPECT_EQ(ReadText(saved),
            "# Orbtide map MAP/007, made in the map editor\n"
            "layout 0\n"
            "background 247\n"
            "overlay 259\n"
            "music 0\n"
            "colours 1 2 3 4\n"
            "field\n"
            ". 2 . . 2\n"
            " . 2 . . 3\n");
  MapImageRecord expected;
  expected.Layout = 0;
  expected.Background = 247;
  expected.Background2 = 259;
  for (int k = 0; k < 4; ++k) expected.AllowedColours[k] = 1;
  const MapBubble bubbles[] = {{2, 1, 0}, {2, 4, 0}, {2, 1, 1}, {3, 4, 1}};
  for (size_t i = 0; i < std::size(bubbles); ++i) expected.Bubbles[i] = bubbles[i];
  uint8_t bytes[MapFileSize];
  EncodeMapImage(expected, bytes);
  EXPECT_EQ(Compiled(saved, "MAP"), std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

TEST_F(MapEditorRun, ARefusedMapIsNotSavedAndSaysWhy) {
  // Colour 5 is not on the new map's colours line: F2 writes nothing.
  WriteScript("refused.txt", "5 down 5\n5 up 5\n7 down space\n7 up space\n9 down f2\n9 up f2\n");
  ASSERT_EQ(Run("home", "--edit MAP/007 --frames 14 --draw-log " + Path("refused.draw").string() + " --script " +
                            Path("refused.txt").string()),
            0);
  EXPECT_FALSE(fs::exists(OwnMap("home", "MAP/007.map")));
  const std::string drawn = ReadText(Path("refused.draw"));
  EXPECT_TRUE(DrawnText(drawn, "CANNOT SAVE: COLOUR 5 STANDS IN THE"));
  EXPECT_TRUE(DrawnText(drawn, "FIELD BUT NOT ON THE COLOURS LINE"));
}

TEST_F(MapEditorRun, ASavedOwnMapIsWhatTheNextPuzzleGameStartsOn) {
  MakeHome("home", 2, true);
  // On the first stage of the normal course: a star over the first bubble
  // and colour 2 at the end of row 4, saved; the game then starts.
  WriteScript("own.txt",
              "5 down 9\n5 up 9\n7 down space\n7 up space\n"
              "9 click 264 88\n"
              "11 down 2\n11 up 2\n13 click 264 88\n"
              "15 down f2\n15 up f2\n17 down escape\n17 up escape\n" +
                  StartPuzzleGame(20));
  ASSERT_EQ(Run("home", "--edit MAP/200 --frames 400 --draw-log " + Path("own.draw").string() + " --script " +
                            Path("own.txt").string() + Records("own")),
            0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("own.trace"));
  ASSERT_GT(FirstFrameOf(trace, "puzzle"), 0u);
  const MapSourceResult own = CompileMapSource(ReadText(OwnMap("home", "MAP/200.map")), "MAP");
  ASSERT_TRUE(own.ok) << own.message;
  EXPECT_EQ(own.image.Bubbles[0].Kind, 9);
  Grid played{};
  ASSERT_TRUE(FirstGridOf(ReadText(Path("own.state")), "puzzle", played));
  EXPECT_EQ(played, GridOfImage(own.image));
  // The selection screens say that an own map is in use.
  const uint32_t select = FirstFrameOf(trace, "select");
  const std::string drawn = ReadText(Path("own.draw"));
  const size_t at = drawn.find("\n" + std::to_string(select) + " text 8 228 ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(drawn.substr(drawn.find('\n', at + 1) - 8, 8), "OWN MAPS");
}

TEST_F(MapEditorRun, ADamagedOwnMapIsToldByNameAndOursIsPlayed) {
  MakeHome("home", 2, true);
  fs::create_directories(Path("home") / "maps" / "MAP");
  std::ofstream(OwnMap("home", "MAP/200.map")) << "layout 0\nbackground 247\nlayout 9\n";
  WriteScript("start.txt", StartPuzzleGame(0));
  ASSERT_EQ(Run("home", "--frames 380 --draw-log " + Path("damaged.draw").string() + " --script " +
                            Path("start.txt").string() + Records("damaged")),
            0);
  EXPECT_NE(ReadText(Path("run.err"))
                .find("/maps/MAP/200.map cannot be played (line 3: layout 9 is outside 0..2); "
                      "the game's own map is played instead."),
            std::string::npos)
      << ReadText(Path("run.err"));
  const MapSourceResult ours = CompileMapSource(ReadText(fs::path(TIDEPOP_TEST_DATA_DIR) / "e2e/MAP/200.txt"), "MAP");
  ASSERT_TRUE(ours.ok);
  Grid played{};
  ASSERT_TRUE(FirstGridOf(ReadText(Path("damaged.state")), "puzzle", played));
  EXPECT_EQ(played, GridOfImage(ours.image));
  EXPECT_EQ(ReadText(Path("damaged.draw")).find("OWN MAPS"), std::string::npos);
}

TEST_F(MapEditorRun, ADamagedOwnMapOpensOursInTheEditorAndTheBoxTellsWhy) {
  // The reason does not fit the strip's two lines: the box names it whole,
  // and the strip still says whose map is shown.
  MakeHome("home", 2, true);
  fs::create_directories(Path("home") / "maps" / "MAP");
  std::ofstream(OwnMap("home", "MAP/200.map")) << "layout 0\nbackground 247\nlayout 9\n";
  ASSERT_EQ(Run("home", "--edit MAP/200 --frames 5 --draw-log " + Path("editor.draw").string()), 0);
  EXPECT_NE(ReadText(Path("run.err"))
                .find("/maps/MAP/200.map cannot be read (line 3: layout 9 is outside 0..2); "
                      "the editor opens the game's own map of that number."),
            std::string::npos)
      << ReadText(Path("run.err"));
  const std::string drawn = ReadText(Path("editor.draw"));
  EXPECT_TRUE(DrawnText(drawn, "YOUR maps/MAP/200.map CANNOT BE READ;")) << drawn;
  EXPECT_TRUE(DrawnText(drawn, "THIS IS OURS"));
}

}  // namespace
}  // namespace e2e
