// Game controllers through the harness's virtual ones: the first plays
// player 1's side and the second player 2's, whether plugged in at the start
// or during the game, and each coming and going is told along the bottom of
// the screen.
#include <vector>

#include "platform/core/png_read.h"
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// The bottom rows of a shot, where a notice stands, as RGBA bytes.
std::vector<uint8_t> BottomStrip(const fs::path& shot) {
  std::vector<uint8_t> rgba;
  int32_t width = 0, height = 0;
  EXPECT_TRUE(plat::ReadPngRgba(shot.string(), 1024, rgba, width, height)) << shot;
  const size_t rows = 26;
  if (height < static_cast<int32_t>(rows)) return {};
  return std::vector<uint8_t>(rgba.end() - static_cast<std::ptrdiff_t>(rows * width * 4), rgba.end());
}

TEST_F(GameRun, ControllersTakeTheirSidesAsTheyComeAndGo) {
  MakeTwoPlayerHome("home");
  // Controller 1 alone chooses the two-player game; controller 2 comes
  // during the round; controller 1 is pulled out and plugged in again.
  WriteScript("pads.txt",
              "0 plug pad1\n"
              "10 down pad1:a\n12 up pad1:a\n20 down pad1:dpright\n22 up pad1:dpright\n"
              "26 down pad1:a\n28 up pad1:a\n90 down pad1:a\n92 up pad1:a\n"
              "150 plug pad2\n"
              "200 down pad1:dpleft\n200 down pad2:dpright\n240 up pad1:dpleft\n240 up pad2:dpright\n"
              "250 unplug pad1\n"
              "270 axis pad1:leftx 30000\n"  // pulled out: moves nothing
              "290 axis pad1:leftx 0\n"
              "300 plug pad1\n"
              "320 axis pad1:leftx 30000\n340 axis pad1:leftx 0\n");
  ASSERT_EQ(Run("home", "--frames 360 --script " + Path("pads.txt").string() + Records("pads") +
                            " --shot 140:" + Path("none.png").string() + " --shot 152:" + Path("in2.png").string() +
                            " --shot 252:" + Path("out1.png").string() + " --shot 302:" + Path("in1.png").string()),
            0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("pads.trace"));
  ASSERT_GT(FirstFrameOf(trace, "versus"), 0u) << "controller 1 did not reach the round";
  ASSERT_LT(FirstFrameOf(trace, "versus"), 150u);

  const auto angles = ReadSideAngles(Path("pads.state"));
  const auto at = [&](uint32_t frame) { return angles.at(frame); };
  // Controller 1 turns the left side, controller 2 the right one.
  EXPECT_GT(at(240).first, at(200).first);
  EXPECT_LT(at(240).second, at(200).second);
  // Out, it turns nothing; in again, it has its side back.
  EXPECT_EQ(at(295), at(245));
  EXPECT_LT(at(340).first, at(320).first);
  EXPECT_EQ(at(340).second, at(320).second);

  // A notice for each coming and going, none in between; each says its own.
  const std::vector<uint8_t> none = BottomStrip(Path("none.png"));
  const std::vector<uint8_t> in2 = BottomStrip(Path("in2.png"));
  const std::vector<uint8_t> out1 = BottomStrip(Path("out1.png"));
  const std::vector<uint8_t> in1 = BottomStrip(Path("in1.png"));
  for (const auto* strip : {&in2, &out1, &in1}) {
    ASSERT_FALSE(strip->empty());
    EXPECT_NE(*strip, none);
    // One colour all along the left edge: the notice's plate.
    EXPECT_EQ(std::vector<uint8_t>(strip->begin(), strip->begin() + 4),
              std::vector<uint8_t>(strip->end() - 640 * 4, strip->end() - 640 * 4 + 4));
  }
  EXPECT_NE(in2, out1);
  EXPECT_NE(out1, in1);
  EXPECT_NE(in2, in1);
}

// The notice lasts two seconds: 25 frames of the game.
TEST_F(GameRun, TheNoticeGoesAfterTwoSeconds) {
  MakeTwoPlayerHome("home");
  WriteScript("pads.txt", "200 plug pad1\n");
  ASSERT_EQ(
      Run("home", "--frames 240 --script " + Path("pads.txt").string() + " --shot 198:" + Path("before.png").string() +
                      " --shot 224:" + Path("within.png").string() + " --shot 227:" + Path("after.png").string()),
      0)
      << ReadText(Path("run.err"));
  const std::vector<uint8_t> before = BottomStrip(Path("before.png"));
  EXPECT_NE(BottomStrip(Path("within.png")), before);
  EXPECT_EQ(BottomStrip(Path("after.png")), BottomStrip(Path("before.png")));
}

}  // namespace
}  // namespace e2e
