// Games against the computer through the harness: each course chosen from
// the title, stages won by autoplay, a lost stage continued, game overs in
// the VS CPU ranking, the short course's result, and the VS demonstration.
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// Fire on the title, fire on the game screen (PLAYER VS COMPUTER is under
// the cursor), then up (course 1) or down (course 3) or nothing, and fire.
std::string StartCourse(int course) {
  std::string script = "10 down space\n12 up space\n26 down space\n28 up space\n";
  if (course == 1) script += "86 down up\n88 up up\n";
  if (course == 3) script += "86 down down\n88 up down\n";
  return script + "90 down space\n92 up space\n";
}

// The VS CPU ranking's first row as stored at offset 132.
struct StoredRow {
  int32_t score;
  char name[4];
  int16_t round;
};
StoredRow FirstVsCpuRow(const std::string& file) {
  StoredRow row{};
  if (file.size() < 144) return row;
  std::memcpy(&row.score, file.data() + 132, 4);
  std::memcpy(row.name, file.data() + 136, 4);
  std::memcpy(&row.round, file.data() + 140, 2);
  return row;
}

// One block of the state file per presented frame, by frame number.
std::map<uint32_t, std::string> StateBlocks(const fs::path& path) {
  std::map<uint32_t, std::string> blocks;
  const std::string text = ReadText(path);
  size_t at = text.find("frame ");
  while (at != std::string::npos) {
    const size_t next = text.find("\nframe ", at);
    const std::string block = text.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
    blocks[static_cast<uint32_t>(std::stoul(block.substr(6)))] = block;
    at = next == std::string::npos ? next : next + 1;
  }
  return blocks;
}

// The line of a block that starts with `head`.
std::string LineOf(const std::string& block, const std::string& head) {
  size_t at = block.rfind("\n" + head, std::string::npos);
  if (at == std::string::npos) return {};
  ++at;
  return block.substr(at, block.find('\n', at) - at);
}

// Whether the draw log has a line of frame `frame` that ends in `what`.
bool DrawnAt(const std::string& draw, uint32_t frame, const std::string& what) {
  std::istringstream lines(draw);
  const std::string head = std::to_string(frame) + " ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(head, 0) == 0 && line.size() >= what.size() &&
        line.compare(line.size() - what.size(), what.size(), what) == 0)
      return true;
  }
  return false;
}

// The first frame of the run of `screen` that starts at or after `from`.
uint32_t RunStart(const std::vector<TraceLine>& trace, const std::string& screen, uint32_t from) {
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].frame < from || trace[i].screen != screen) continue;
    if (i == 0 || trace[i - 1].screen != screen || trace[i].frame == from) return trace[i].frame;
  }
  return 0;
}

class VsCpuRun : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    fs::create_directories(dir_ / "pack" / "COM");
    for (const auto& source : fs::directory_iterator(fs::path(TIDEPOP_SOURCE_DIR) / "data" / "maps" / "COM")) {
      const fs::path map = dir_ / "pack" / "COM" / source.path().filename().replace_extension(".map");
      const std::string command = (fs::path(TIDEPOP_BINARY_DIR) / "tidepop_mapc").string() + " --folder COM " +
                                  source.path().string() + " " + map.string();
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  // A home with the given credits option and rule set, and an empty VS CPU ranking.
  void MakeVsHome(const std::string& home, int16_t creditsOption, int16_t ruleSet) const {
    MakeHome(home, creditsOption, false, ruleSet);
    std::fstream file(dir_ / home / "tidesave.dat", std::ios::binary | std::ios::in | std::ios::out);
    const int32_t zero = 0;
    for (int row = 0; row < 5; ++row) {
      file.seekp(132 + 12 * row);
      file.write(reinterpret_cast<const char*>(&zero), 4);
    }
  }
  int Play(const std::string& name, const std::string& script, uint32_t frames, const std::string& extra = "") {
    WriteScript(name + ".txt", script);
    return Run("home", "--frames " + std::to_string(frames) + " --script " + Path(name + ".txt").string() +
                           Records(name) + " --draw-log " + Path(name + ".draw").string() + " " + extra);
  }
};

TEST_F(VsCpuRun, EachCourseStartsOnItsOwnFirstMap) {
  // The first two rows of the map each course starts on, as side 1's grid shows them.
  const struct {
    int course;
    const char* walk;
    const char* row0;
    const char* row1;
  } courses[] = {
      {1, "no", "row 0 1 1 1 2 2 1 1 1 0", "row 1 1 1 2 2 2 1 1 0"},     // stage index 13
      {2, "walk", "row 0 1 1 2 2 2 2 1 1 0", "row 1 1 3 3 2 3 3 1 0"},   // stage 1
      {3, "walk", "row 0 1 1 2 2 2 2 1 1 0", "row 1 1 3 3 15 3 3 1 0"},  // stage 1 of the hard second rules
  };
  for (const auto& c : courses) {
    fs::remove_all(Path("home"));
    MakeVsHome("home", 3, 2);
    const std::string name = "course" + std::to_string(c.course);
    ASSERT_EQ(Play(name, StartCourse(c.course), 520), 0) << ReadText(Path("run.err"));
    const std::vector<TraceLine> trace = ReadTrace(Path(name + ".trace"));
    std::vector<std::string> expected = {"loading", "logo", "title", "select"};
    if (std::string(c.walk) == "walk") expected.push_back("walk");
    expected.push_back("encounter");
    expected.push_back("vscpu");
    EXPECT_EQ(FirstScreenRuns(trace, expected.size()), expected) << name;
    const uint32_t first = FirstFrameOf(trace, "vscpu");
    ASSERT_GT(first, 0u) << name;
    const std::string block = StateBlocks(Path(name + ".state"))[first];
    EXPECT_NE(block.find(" vscpu mode 1 layout 2 round 1\n"), std::string::npos) << block;
    // The round's random table is written the frame the round starts.
    EXPECT_NE(block.find("\ntable "), std::string::npos) << name;
    const std::string side1 = block.substr(block.find("\nside 1 "));
    EXPECT_NE(side1.find(std::string("\n") + c.row0), std::string::npos) << name << side1;
    EXPECT_NE(side1.find(std::string("\n") + c.row1), std::string::npos) << name << side1;
  }
}

TEST_F(VsCpuRun, AutoplayWinsStageOneAndMeetsTheNextOpponent) {
  MakeVsHome("home", 3, 1);
  ASSERT_EQ(Play("auto", StartCourse(2), 2300, "--autoplay"), 0) << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("auto.trace"));
  const std::vector<std::string> expected = {"loading",   "logo",  "title", "select",    "walk",
                                             "encounter", "vscpu", "walk",  "encounter", "vscpu"};
  ASSERT_EQ(FirstScreenRuns(trace, expected.size()), expected);
  const uint32_t second = RunStart(trace, "vscpu", FirstFrameOf(trace, "walk", 200));
  std::map<uint32_t, std::string> blocks = StateBlocks(Path("auto.state"));
  const std::string start = blocks[second];
  EXPECT_NE(start.find(" vscpu mode 1 layout 2 round 2\n"), std::string::npos) << start;
  // Stage 2's opponent and map; the score of stage 1 is kept.
  EXPECT_NE(LineOf(start, "side 1 ").find(" character 9"), std::string::npos) << LineOf(start, "side 1 ");
  EXPECT_NE(LineOf(blocks[second - 200], "side 1 ").find(" character 2"), std::string::npos);
  EXPECT_EQ(LineOf(start, "side 0 ").rfind("side 0 score 0 ", 0), std::string::npos) << LineOf(start, "side 0 ");
  EXPECT_NE(start.find("\nrow 0 2 2 3 3 3 3 2 2 0"), std::string::npos) << start;
  // The player's win: effect 26, then stage 1's win letters fell (no defeat jingle).
  bool won = false, defeat = false;
  for (const SoundLine& s : ReadSounds(Path("auto.sounds"))) {
    if (s.frame >= second) break;
    won = won || (s.kind == "effect" && s.number == 26);
    defeat = defeat || (s.kind == "effect" && s.number == 22);
  }
  EXPECT_TRUE(won);
  EXPECT_FALSE(defeat);
}

TEST_F(VsCpuRun, LostStageOffersTheContinueAndReplaysItFromNoScore) {
  MakeVsHome("home", 3, 1);
  // Nobody aims: the launcher fires by itself until the field is lost.
  ASSERT_EQ(Play("lose", StartCourse(2), 2600), 0);
  uint32_t lost = 0, offered = 0;
  for (const SoundLine& s : ReadSounds(Path("lose.sounds"))) {
    if (lost == 0 && s.kind == "effect" && s.number == 22) lost = s.frame;
    if (lost != 0 && offered == 0 && s.kind == "music" && s.number == 11) offered = s.frame;
  }
  ASSERT_GT(lost, 0u) << "the computer never won";
  EXPECT_EQ(offered, lost + 50);
  // The same game with fire pressed during the countdown.
  const std::string fire =
      std::to_string(offered + 20) + " down space\n" + std::to_string(offered + 22) + " up space\n";
  fs::remove_all(Path("home"));
  MakeVsHome("home", 3, 1);
  ASSERT_EQ(Play("continue", StartCourse(2) + fire, offered + 60), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("continue.trace"));
  std::map<uint32_t, std::string> blocks = StateBlocks(Path("continue.state"));
  uint32_t replay = 0;
  for (const auto& [frame, block] : blocks) {
    if (frame > offered && block.find("\ntable ") != std::string::npos) {
      replay = frame;
      break;
    }
  }
  ASSERT_GT(replay, 0u) << "no new round after the continue";
  const std::string& start = blocks[replay];
  EXPECT_NE(start.find(" vscpu mode 1 layout 2 round 1\n"), std::string::npos) << start;
  EXPECT_EQ(LineOf(start, "side 0 ").rfind("side 0 score 0 ", 0), 0u) << LineOf(start, "side 0 ");
  EXPECT_NE(LineOf(blocks[lost], "side 0 ").rfind("side 0 score 0 ", 0), 0u) << "stage 1 scored nothing";
  EXPECT_EQ(trace.back().screen, "vscpu");
}

TEST_F(VsCpuRun, GameOverRecordsTheStageIndex) {
  // One credit: the start takes it and the first loss ends the game. Nobody
  // aims: on the long course the computer wins stage 1; on the short course
  // the careless first computer loses to the launcher's own shots, and the
  // second wins: stage index 14, shown as 2 with its face.
  const struct {
    int course;
    int16_t round;
    const char* shown;
    int face;
  } cases[] = {{2, 1, " 1", 2390}, {1, 14, " 2", 2401}};
  for (const auto& c : cases) {
    fs::remove_all(Path("home"));
    MakeVsHome("home", 1, 1);
    const std::string name = "over" + std::to_string(c.course);
    ASSERT_EQ(Play(name, StartCourse(c.course), 3200), 0);
    const std::vector<TraceLine> trace = ReadTrace(Path(name + ".trace"));
    const uint32_t ranking = FirstFrameOf(trace, "ranking");
    ASSERT_GT(ranking, 0u) << name;
    EXPECT_EQ(trace[ranking - 2].screen, "vscpu");
    const StoredRow row = FirstVsCpuRow(OptionFile("home"));
    EXPECT_EQ(row.round, c.round) << name;
    const std::string draw = ReadText(Path(name + ".draw"));
    EXPECT_NE(draw.find(std::to_string(ranking) + " picture " + std::to_string(c.face) + " 112 32 "), std::string::npos)
        << name;
    EXPECT_TRUE(DrawnAt(draw, ranking, c.shown)) << name;
  }
}

TEST_F(VsCpuRun, ShortCoursesThirdWinShowsTheResultAndRecordsAll) {
  MakeVsHome("home", 3, 2);
  ASSERT_EQ(Play("short", StartCourse(1), 3400, "--autoplay"), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("short.trace"));
  const uint32_t complete = FirstFrameOf(trace, "complete");
  ASSERT_GT(complete, 0u);
  EXPECT_EQ(trace[complete].screen, "ranking");
  const std::string draw = ReadText(Path("short.draw"));
  for (const char* text : {"TRY AGAIN", "NEXT TIME;", "MOVE UP ONE LEVEL;"})
    EXPECT_TRUE(DrawnAt(draw, complete, text)) << text;
  bool congratulations = false;
  for (const SoundLine& s : ReadSounds(Path("short.sounds")))
    congratulations = congratulations || (s.frame < complete && s.kind == "music" && s.number == 9);
  EXPECT_TRUE(congratulations);
  EXPECT_EQ(FirstVsCpuRow(OptionFile("home")).round, 0);
  EXPECT_GT(FirstVsCpuRow(OptionFile("home")).score, 0);
}

TEST_F(VsCpuRun, AttractCycleNamesBothDemonstrations) {
  MakeVsHome("home", 3, 1);
  ASSERT_EQ(Run("home", "--frames 1800" + Records("attract")), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("attract.trace"));
  const std::vector<std::string> expected = {"loading", "logo",    "title", "intro",  "demo", "title",
                                             "howto",   "ranking", "intro", "demovs", "scene"};
  EXPECT_EQ(FirstScreenRuns(trace, expected.size()), expected);
  const uint32_t demo = FirstFrameOf(trace, "demovs");
  ASSERT_GT(demo, 0u);
  uint32_t frames = 0;
  for (const TraceLine& line : trace) frames += line.screen == "demovs";
  EXPECT_LE(frames, 251u);
  // The demonstration's first frame says NOW LOADING; its round starts after.
  const std::string block = StateBlocks(Path("attract.state"))[demo + 1];
  EXPECT_NE(block.find(" demovs mode 1 layout 2 "), std::string::npos) << block;
  EXPECT_NE(block.find("\ntable "), std::string::npos);
}

TEST_F(VsCpuRun, ReturnToDemonstrationLeavesTheRoundWithoutRanking) {
  MakeVsHome("home", 3, 1);
  ASSERT_EQ(Play("play", StartCourse(2), 500), 0);
  const std::vector<TraceLine> play = ReadTrace(Path("play.trace"));
  ASSERT_EQ(play.back().screen, "vscpu");
  // The same game paused in mid-round, and the menu's "Return to Demonstration".
  const uint32_t t = play.back().tick;
  std::string leave = StartCourse(2);
  for (const auto& [tick, what] :
       {std::pair{t + 2, " down escape\n"}, {t + 6, " up escape\n"}, {t + 30, " menu 40004\n"}})
    leave.append("@").append(std::to_string(tick)).append(what);
  ASSERT_EQ(Play("leave", leave, 700), 0);
  const std::vector<std::string> expected = {"loading", "logo",      "title", "select",
                                             "walk",    "encounter", "vscpu", "logo"};
  const std::vector<TraceLine> left = ReadTrace(Path("leave.trace"));
  EXPECT_EQ(FirstScreenRuns(left, expected.size()), expected);
  EXPECT_EQ(FirstVsCpuRow(OptionFile("home")).score, 0);
  // The player's own figure stays loaded for the whole session: the attract
  // cycle's demonstration after the game still shows it beside the field.
  const uint32_t demo = FirstFrameOf(left, "demo");
  ASSERT_GT(demo, 0u);
  constexpr int FigureFirst = 1017, FigureLast = 1055;
  std::istringstream draw(ReadText(Path("leave.draw")));
  int figures = 0;
  uint32_t frame = 0;
  int picture = 0;
  for (std::string line, kind; std::getline(draw, line);) {
    std::istringstream words(line);
    if (words >> frame >> kind >> picture && frame >= demo && kind == "picture")
      figures += picture >= FigureFirst && picture <= FigureLast;
  }
  EXPECT_GT(figures, 0) << "the demonstration from frame " << demo << " drew no player's figure";
}

TEST_F(VsCpuRun, AutoplayFinishesTheLongCourseWithTheEndingAndRecordsAll) {
  MakeVsHome("home", 4, 1);  // nine credits: the computer needs a few continues on the way
  ASSERT_EQ(Play("long", StartCourse(2), 27700, "--autoplay"), 0) << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("long.trace"));
  const std::vector<std::string> runs = ScreenRuns(trace);
  const auto ending = std::find(runs.begin(), runs.end(), "ending");
  ASSERT_NE(ending, runs.end());
  // Twelve stages, the first eleven walked to and met; then the ending's bubbles and
  // pan, the staff pages, the closing picture and the logo, and the ranking.
  EXPECT_EQ(std::count(runs.begin(), ending, "walk"), 11);
  EXPECT_EQ(std::count(runs.begin(), ending, "encounter"), 11);
  EXPECT_EQ(std::vector<std::string>(ending, ending + 4),
            (std::vector<std::string>{"ending", "staff", "ending", "ranking"}));
  const uint32_t staff = FirstFrameOf(trace, "staff");
  EXPECT_EQ(FirstFrameOf(trace, "ending", staff) - staff, 16u);  // one frame a page
  EXPECT_EQ(FirstVsCpuRow(OptionFile("home")).round, 0);
  EXPECT_GT(FirstVsCpuRow(OptionFile("home")).score, 0);
}

}  // namespace
}  // namespace e2e
