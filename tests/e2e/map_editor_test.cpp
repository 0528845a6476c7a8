// The map editor and the players' own maps through the harness: a map made
// by keys, the pointer and the wheel, saved, and compiled by tidepop_mapc to
// the bytes the editor showed; the saved map is the one the next puzzle game
// starts on; a damaged own map is told and ours is played.
#include <array>
#include <cstdlib>
#include <functional>

#include "platform/core/png_read.h"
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

// Side 0's score in the state block of `frame`.
int ScoreAt(const std::string& state, uint32_t frame) {
  const std::string head = "frame " + std::to_string(frame) + " ";
  const size_t at = state.find("\n" + head);
  if (at == std::string::npos) return -1;
  const size_t side = state.find("\nside 0 score ", at);
  return side == std::string::npos ? -1 : std::atoi(state.c_str() + side + 14);
}

// A small own map the computer clears with its first shot: one colour, two
// bubbles side by side under the ceiling, and a piece of music of its own.
constexpr const char* QuickOwnMap = "layout 0\nbackground 247\noverlay 259\nmusic 5\ncolours 1\nfield\n1 1\n";

TEST_F(MapEditorRun, AnOwnMapOpensWithItsMusicAndEveryTryIsAWholeRoundFromNoScore) {
  MakeHome("home", 2, true);
  fs::create_directories(Path("home") / "maps" / "MAP");
  std::ofstream(OwnMap("home", "MAP/200.map")) << QuickOwnMap;
  WriteScript("tries.txt", "10 down f5\n10 up f5\n400 down f5\n400 up f5\n");
  ASSERT_EQ(Run("home", "--autoplay --edit MAP/200 --frames 800 --draw-log " + Path("tries.draw").string() +
                            " --script " + Path("tries.txt").string() + Records("tries")),
            0)
      << ReadText(Path("run.err"));
  EXPECT_TRUE(DrawnText(ReadText(Path("tries.draw")), "YOUR MAP maps/MAP/200.map"));
  const std::vector<TraceLine> trace = ReadTrace(Path("tries.trace"));
  EXPECT_EQ(FirstScreenRuns(trace, 6),
            (std::vector<std::string>{"loading", "editor", "puzzle", "editor", "puzzle", "editor"}));
  std::istringstream sounds(ReadText(Path("tries.sounds")));
  uint32_t frame = 0;
  std::string kind;
  int music = -1;
  ASSERT_TRUE(sounds >> frame >> kind >> music);
  EXPECT_EQ(kind + " " + std::to_string(music), "music 5");
  EXPECT_LT(frame, FirstFrameOf(trace, "puzzle"));
  // The computer scores in the first try; the second starts from nothing.
  const std::string state = ReadText(Path("tries.state"));
  for (size_t i = 1; i < trace.size(); ++i) {
    if (trace[i].screen == "puzzle" && trace[i - 1].screen != "puzzle") {
      EXPECT_EQ(ScoreAt(state, trace[i].frame), 0) << "the try from frame " << trace[i].frame;
    }
  }
}

TEST_F(MapEditorRun, AHeldArrowRepeatsAfterAWaitAndTheStripIsWalkedLineByLine) {
  // Right held from frame 5 to 12: one step, a wait, two repeats; colour 1
  // put down where the cursor stopped; down through the rows to the strip's layout line, on down to
  // the colours and the forced line, whose ADD takes colour 1; down to the
  // bottom line and up again, ADD once more; F2.
  WriteScript("walk.txt",
              "5 down right\n12 up right\n14 down space\n14 up space\n"
              "16 down down\n16 up down\n18 down down\n18 up down\n20 down down\n20 up down\n22 down down\n22 up "
              "down\n24 down down\n24 up down\n26 down down\n26 up down\n28 down down\n28 up down\n30 down down\n30 up "
              "down\n32 down down\n32 up down\n34 down down\n34 up down\n36 down down\n36 up down\n"
              "42 down down\n42 up down\n44 down down\n44 up down\n46 down space\n46 up space\n"
              "48 down down\n48 up down\n50 down up\n50 up up\n52 down space\n52 up space\n"
              "54 down f2\n54 up f2\n");
  ASSERT_EQ(Run("home", "--edit MAP/007 --frames 58 --script " + Path("walk.txt").string()), 0)
      << ReadText(Path("run.err"));
  const std::string saved = ReadText(OwnMap("home", "MAP/007.map"));
  EXPECT_TRUE(saved.ends_with("\ncolours 1 2 3 4\nforced 1@1 1@2\nfield\n. . . 1\n")) << saved;
}

using Pixel = std::array<uint8_t, 3>;

// A shot read back as the game's 320x240 pixels.
std::function<Pixel(int, int)> ReadShot(const fs::path& path) {
  std::vector<uint8_t> rgba;
  int32_t width = 0, height = 0;
  EXPECT_TRUE(plat::ReadPngRgba(path.string(), 2048, rgba, width, height)) << path;
  const int scale = width / 320;
  return [rgba = std::move(rgba), width, scale](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * scale * width + static_cast<size_t>(x) * scale) * 4;
    return i + 2 < rgba.size() ? Pixel{rgba[i], rgba[i + 1], rgba[i + 2]} : Pixel{};
  };
}

TEST_F(MapEditorRun, TheChosenKindIsFramedByAOnePixelLineAndTheCursorFramesItsKindAlone) {
  // Shot 3: the field has the focus. Then right along the first row into
  // the kind list and on to its second kind; shot 45 shows the cursor.
  std::string script;
  for (int f = 5; f < 5 + 2 * 18; f += 2)
    script += std::to_string(f) + " down right\n" + std::to_string(f) + " up right\n";
  WriteScript("kinds.txt", script);
  ASSERT_EQ(Run("home", "--edit MAP/007 --frames 46 --script " + Path("kinds.txt").string() +
                            " --shot 3:" + Path("chosen.png").string() + " --shot 45:" + Path("cursor.png").string()),
            0)
      << ReadText(Path("run.err"));
  // The first kind (chosen) spans 284..301 x 27..40, the second 302..319;
  // the cursor's frame stands one pixel outside a kind's box.
  const auto chosen = ReadShot(Path("chosen.png"));
  const Pixel frame = chosen(286, 27);
  EXPECT_NE(frame, chosen(286, 26));
  EXPECT_EQ(chosen(286, 40), frame);
  EXPECT_NE(chosen(286, 39), frame);
  EXPECT_NE(chosen(286, 41), frame);
  EXPECT_NE(chosen(304, 27), frame);
  EXPECT_NE(chosen(304, 40), frame);
  const auto cursor = ReadShot(Path("cursor.png"));
  EXPECT_NE(cursor(304, 26), cursor(304, 25));
  EXPECT_EQ(cursor(286, 26), cursor(286, 25));
  EXPECT_EQ(cursor(286, 27), frame);
}

TEST_F(MapEditorRun, AMapOfTheDataPackWithAnUnknownLayoutOpensAsTheFullField) {
  const struct {
    int16_t layout;
    const char* shown;
  } rows[] = {{2, "LAYOUT 2"}, {3, "LAYOUT 0"}, {-1, "LAYOUT 0"}};
  for (const auto& r : rows) {
    MapImageRecord image;
    image.Layout = r.layout;
    image.Background = 247;
    image.Background2 = 259;
    for (int k = 0; k < 4; ++k) image.AllowedColours[k] = 1;
    image.Bubbles[0] = {1, 0, 0};
    uint8_t bytes[MapFileSize];
    EncodeMapImage(image, bytes);
    std::ofstream(Path("pack") / "MAP" / "050.map", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    ASSERT_EQ(Run("home", "--edit MAP/050 --frames 3 --draw-log " + Path("layout.draw").string()), 0)
        << ReadText(Path("run.err"));
    EXPECT_TRUE(DrawnText(ReadText(Path("layout.draw")), r.shown)) << "layout " << r.layout;
  }
}

// Down from the field onto the strip: the blinking cursor frames
// the one entry it stands on, and no entry of the lines below.
TEST_F(MapEditorRun, TheStripsCursorFramesItsEntryAlone) {
  std::string script;
  for (int f = 5; f < 5 + 2 * 12; f += 2)
    script += std::to_string(f) + " down down\n" + std::to_string(f) + " up down\n";
  WriteScript("strip.txt", script);
  std::string shots = " --shot 3:" + Path("field.png").string();
  for (int f = 40; f < 46; ++f)
    shots += " --shot " + std::to_string(f) + ":" + Path("strip" + std::to_string(f) + ".png").string();
  ASSERT_EQ(Run("home", "--edit MAP/007 --frames 46 --script " + Path("strip.txt").string() + shots), 0)
      << ReadText(Path("run.err"));
  // The strip's first three lines: twelve steps down from the first row
  // bring the cursor onto the colours line.
  constexpr int Top = 185, Bottom = 214;
  const auto before = ReadShot(Path("field.png"));
  int framedShots = 0;
  for (int f = 40; f < 46; ++f) {
    const auto now = ReadShot(Path("strip" + std::to_string(f) + ".png"));
    int lowest = Top - 1, highest = Bottom;
    for (int y = Top; y < Bottom; ++y)
      for (int x = 0; x < 320; ++x)
        if (now(x, y) != before(x, y)) {
          highest = std::min(highest, y);
          lowest = std::max(lowest, y);
        }
    if (lowest < Top) continue;
    ++framedShots;
    EXPECT_LE(lowest - highest + 1, 11) << "frame " << f << ": the strip changed from row " << highest << " to "
                                        << lowest;
  }
  EXPECT_GT(framedShots, 0);
}

}  // namespace
}  // namespace e2e
