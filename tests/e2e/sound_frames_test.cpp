// The sound log stamps each request with the frame it goes with, the one its
// game step presents next: what the state file shows at that frame is what
// the sound marks.
#include <map>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// Per presented frame, side 0's launcher angle and the credits left.
struct FrameWords {
  int angle = 0, credits = 0;
};
std::map<uint32_t, FrameWords> ReadFrameWords(const fs::path& stateFile) {
  std::map<uint32_t, FrameWords> frames;
  for (const GameLine& game : ReadGameLines(stateFile)) frames[game.frame].credits = game.Number("credits");
  for (const auto& [frame, angles] : ReadSideAngles(stateFile)) frames[frame].angle = angles.first;
  return frames;
}

TEST_F(GameRun, EachSoundIsStampedWithTheFrameThatShowsWhatItMarks) {
  // Fire on the title (a game takes a credit), puzzle, course 2, fire on
  // the route map, then the launcher turned left and right on the first stage.
  WriteScript("turn.txt",
              "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
              "90 down space\n92 up space\n130 down space\n132 up space\n"
              "250 down left\n265 up left\n280 down right\n290 up right\n");
  ASSERT_EQ(Run("home", "--frames 300 --script " + Path("turn.txt").string() + Records("turn")), 0)
      << ReadText(Path("run.err"));
  const std::map<uint32_t, FrameWords> frames = ReadFrameWords(Path("turn.state"));
  const struct {
    int effect;
    const char* what;
    bool (*marks)(const FrameWords& before, const FrameWords& now);
  } cases[] = {
      {12, "a game takes a credit",
       [](const FrameWords& b, const FrameWords& n) { return n.credits == b.credits - 1; }},
      {18, "the launcher turns", [](const FrameWords& b, const FrameWords& n) { return n.angle != b.angle; }},
  };
  for (const auto& c : cases) {
    int seen = 0;
    for (const SoundLine& s : ReadSounds(Path("turn.sounds"))) {
      if (s.kind != "effect" || s.number != c.effect) continue;
      ++seen;
      ASSERT_TRUE(frames.count(s.frame) && frames.count(s.frame - 1)) << c.what << " at frame " << s.frame;
      EXPECT_TRUE(c.marks(frames.at(s.frame - 1), frames.at(s.frame))) << c.what << " at frame " << s.frame;
    }
    EXPECT_GT(seen, 0) << c.what;
  }
}

}  // namespace
}  // namespace e2e
