// The title and the how-to-play screens name the keys bound now: a key
// rebound in settings.ini shows there, in the game's own font.
#include <map>
#include <set>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// The texts drawn on each screen, from the draw log and the trace.
std::map<std::string, std::set<std::string>> TextsByScreen(const fs::path& draw, const fs::path& trace) {
  std::map<uint32_t, std::string> screens;
  for (const TraceLine& line : ReadTrace(trace)) screens[line.frame] = line.screen;
  std::map<std::string, std::set<std::string>> texts;
  std::istringstream in(ReadText(draw));
  std::string line;
  while (std::getline(in, line)) {
    // "<frame> text <left> <top> <right> <bottom> <text>": the text follows the sixth space.
    std::istringstream words(line);
    uint32_t frame = 0;
    std::string kind;
    words >> frame >> kind;
    if (kind != "text") continue;
    size_t at = 0;
    for (int spaces = 0; spaces < 6 && at != std::string::npos; ++spaces) at = line.find(' ', at + (spaces ? 1 : 0));
    if (at != std::string::npos) texts[screens[frame]].insert(line.substr(at + 1));
  }
  return texts;
}

TEST_F(GameRun, TitleAndHowToPlayNameTheBoundKeys) {
  // Player 1 fires with Ctrl instead of Space, as settings.ini may say.
  WriteScript("close.txt", "5 close\n");
  ASSERT_EQ(Run("home", "--frames 100 --script " + Path("close.txt").string()), 0);
  std::string settings = ReadText(Path("home") / "settings.ini");
  const size_t fire = settings.find("OPT_FIRE1=32");
  ASSERT_NE(fire, std::string::npos) << settings;
  settings.replace(fire, 12, "OPT_FIRE1=ctrl");
  std::ofstream(Path("home") / "settings.ini") << settings;
  ASSERT_EQ(
      Run("home", "--frames 1100 --draw-log " + Path("run.draw").string() + " --trace " + Path("run.trace").string()),
      0)
      << ReadText(Path("run.err"));
  const auto texts = TextsByScreen(Path("run.draw"), Path("run.trace"));
  const struct {
    const char* screen;
    const char* player1;
    const char* player2;
  } cases[] = {
      {"title", "1P AIM Left Right  FIRE Ctrl", "2P AIM Pad 1 Pad 3  FIRE Pad 0"},
      {"howto", "1P Left/Right/Ctrl", "2P Pad1/Pad3/Pad0"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(texts.count(c.screen)) << c.screen;
    EXPECT_TRUE(texts.at(c.screen).count(c.player1)) << c.screen;
    EXPECT_TRUE(texts.at(c.screen).count(c.player2)) << c.screen;
  }
}

}  // namespace
}  // namespace e2e
