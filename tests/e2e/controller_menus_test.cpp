// The pause menu and its boxes with a controller alone: Start pauses and
// opens the menu, the D-pad walks it, A chooses (and opens it again where
// it was), B steps back and leaves; every option changes and the options
// and settings keep what was chosen.
#include <cstring>
#include <string>
#include <vector>

#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "state/game_config.h"
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// A script of controller presses, one frame down and one up each.
class PadScript {
 public:
  explicit PadScript(uint32_t frame) : frame_(frame) {}
  PadScript& Press(const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      text_ += std::to_string(frame_) + " down pad1:" + button + "\n";
      text_ += std::to_string(frame_ + 1) + " up pad1:" + button + "\n";
      frame_ += 2;
    }
    return *this;
  }
  PadScript& Wait(uint32_t frames) {
    frame_ += frames;
    return *this;
  }
  PadScript& At(uint32_t frame) {
    frame_ = frame;
    return *this;
  }
  // An option popup's value: into it, down to the row, chosen; opened again
  // where it was and back out to the Options popup.
  PadScript& Choose(int row) {
    Press("dpright").Press("dpdown", row).Press("a").Press("a").Press("b");
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  uint32_t frame_;
  std::string text_;
};

// Title: A; the mode screen: left to the puzzle game, A; the course: A.
PadScript ToThePuzzleRoute() {
  PadScript pad(10);
  pad.Press("a").At(20).Press("dpleft").At(26).Press("a").At(90).Press("a");
  return pad;
}

// The File menu's items (without its separators).
int FileItems() {
  int items = 0;
  const plat::ui::Menu menu = LoadMenuResource(PauseMenuResource);
  for (const plat::ui::MenuItem& item : menu.popups[0].items) {
    items += item.IsSeparator() ? 0 : 1;
  }
  return items;
}

std::string OwnSetting(const std::string& settings, const std::string& name) {
  const size_t section = settings.find("[SOFTWARE\\Korvane\\Orbtide\\1.0]");
  if (section == std::string::npos) return "";
  const size_t at = settings.find("\n" + name + "=", section);
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 2;
  return settings.substr(from, settings.find('\n', from) - from);
}

TEST_F(GameRun, EveryOptionChangesWithTheControllerAlone) {
  MakeHome("home", 3, false);
  PadScript pad = ToThePuzzleRoute();
  pad.At(200).Press("start");  // pauses on the route screen; the File menu opens
  pad.Wait(8);
  pad.Press("dpdown", FileItems()).Press("dpup", FileItems());      // every File item, round and back
  pad.Press("dpright");                                             // Options, at Game Mode
  pad.Choose(0);                                                    // Tidemere
  pad.Press("dpdown").Choose(2);                                    // HARD
  pad.Press("dpdown").Choose(3);                                    // 9 credits
  pad.Press("dpdown").Choose(2);                                    // match point 3
  pad.Press("dpdown").Choose(4);                                    // handicap 1P 5
  pad.Press("dpdown").Choose(0);                                    // handicap 2P 1
  pad.Press("dpdown").Press("a").Press("a");                        // Sound off, and the menu again
  pad.Press("dpdown").Press("a").Press("a");                        // Music off
  pad.Press("dpdown").Choose(0);                                    // sound volume 25%
  pad.Press("dpdown").Choose(1);                                    // music volume 50%
  pad.Press("dpdown").Press("a");                                   // Keys...
  pad.Wait(4).Press("b");                                           // closed with B
  pad.Press("a");                                                   // the menu again, at Keys...
  pad.Press("dpdown").Press("dpright").Press("dpdown").Press("a");  // player 2's controller off
  pad.Press("a").Press("b");                                        // the menu again, back to Controllers
  pad.Press("dpdown").Choose(1);                                    // 320x240 (and its box)
  pad.Press("b").Press("dpright").Press("a").Press("a");            // the bar, About, its box
  pad.Wait(4).Press("a");                                           // closed with A
  pad.Press("a").Press("dpright").Press("dpup").Press("a");         // File, up from its first item to Exit
  WriteScript("pads.txt", pad.Text());
  ASSERT_EQ(RunWithin(60, "home", "--frames 2000 --script " + Path("pads.txt").string() + Records("pads")), 0)
      << ReadText(Path("run.err"));

  GameConfigRecord saved{};
  const std::string bytes = OptionFile("home");
  ASSERT_EQ(bytes.size(), sizeof saved);
  std::memcpy(&saved, bytes.data(), sizeof saved);
  EXPECT_EQ(saved.ruleSet, 1);
  EXPECT_EQ(saved.level, 3);
  EXPECT_EQ(saved.creditsOption, 4);
  EXPECT_EQ(saved.matchPoint, 3);
  EXPECT_EQ(saved.handicap1P, 5);
  EXPECT_EQ(saved.handicap2P, 1);
  EXPECT_EQ(saved.soundOn, 0);
  EXPECT_EQ(saved.musicOn, 0);
  EXPECT_EQ(saved.fullResolution, 0);
  const std::string settings = ReadText(Path("home") / "settings.ini");
  EXPECT_EQ(OwnSetting(settings, "OPT_SOUND"), "0") << settings;
  EXPECT_EQ(OwnSetting(settings, "OPT_MUSIC"), "0");
  EXPECT_EQ(OwnSetting(settings, "OPT_SOUNDVOL"), "25");
  EXPECT_EQ(OwnSetting(settings, "OPT_MUSICVOL"), "50");
  EXPECT_EQ(OwnSetting(settings, "OPT_JOY2"), "0");
  EXPECT_EQ(OwnSetting(settings, "OPT_JOY1"), "");
  EXPECT_NE(ReadText(Path("run.err")).find("Please restart game."), std::string::npos);
}

// A whole puzzle game by controller: A on the title, the D-pad and A on the
// selection screens, A held through the rounds, and the name entered with
// the D-pad and A.
TEST_F(GameRun, APuzzleGameFromTheTitleToTheRankingByController) {
  MakeHome("home", 1, true);  // one credit, no continue; any score ranks
  const fs::path base = Path("base-home");
  fs::copy(Path("home"), base, fs::copy_options::recursive);
  const std::string start =
      ToThePuzzleRoute().Text() + "130 down pad1:a\n";  // held from the route map on: every frame a shot
  WriteScript("hold.txt", start);
  ASSERT_EQ(Run("home", "--frames 3000 --script " + Path("hold.txt").string() + Records("hold")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> hold = ReadTrace(Path("hold.trace"));
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "route", "puzzle", "ranking"};
  ASSERT_EQ(FirstScreenRuns(hold, expected.size()), expected);
  const uint32_t ranking = FirstFrameOf(hold, "ranking");

  // Again, A let go before the table; the name C, A, B: right twice, A, A,
  // right, A (one step a frame from the frame after the table's first).
  fs::remove_all(Path("home"));
  fs::copy(base, Path("home"), fs::copy_options::recursive);
  const auto at = [ranking](int step, const char* what) { return std::to_string(ranking + step) + " " + what + "\n"; };
  WriteScript("name.txt", start + at(-3, "up pad1:a") + at(2, "down pad1:dpright") + at(4, "up pad1:dpright") +
                              at(5, "down pad1:a") + at(6, "up pad1:a") + at(7, "down pad1:a") + at(8, "up pad1:a") +
                              at(9, "down pad1:dpright") + at(10, "up pad1:dpright") + at(11, "down pad1:a") +
                              at(12, "up pad1:a"));
  ASSERT_EQ(
      Run("home", "--frames " + std::to_string(ranking + 30) + " --script " + Path("name.txt").string() +
                      Records("name") + " --shot " + std::to_string(ranking + 8) + ":" + Path("entry.png").string()),
      0);
  const std::vector<TraceLine> named = ReadTrace(Path("name.trace"));
  ASSERT_GT(named.size(), ranking);
  EXPECT_EQ(named[ranking - 1].screen, "ranking");
  const std::string file = OptionFile("home");
  ASSERT_GE(file.size(), 84u);
  EXPECT_EQ(file.substr(76, 3), "CAB");
}

}  // namespace
}  // namespace e2e
