// The game screen slides away into the course screen, the walking figure
// going from the panel chosen to the course screen's first row: the frames of
// both screens, as each choice shows them, held against their hashes.
#include <cstdio>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// FNV-1a over the frame hashes of the selection screens, in order.
uint64_t SelectionFrames(const std::vector<TraceLine>& trace) {
  uint64_t hash = 14695981039346656037ull;
  for (const TraceLine& line : trace) {
    if (line.screen != "select") continue;
    for (const char c : line.frameHash) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

TEST_F(GameRun, EachChoiceSlidesIntoTheCourseScreenFromItsPanel) {
  struct Case {
    const char* move;  // from the middle panel, where the cursor starts
    uint64_t frames;
  };
  const Case cases[] = {
      {"24 down left\n26 up left\n", 0x639d5b1844c18cefull},
      {"", 0x81bbb421603046d1ull},
      {"24 down right\n26 up right\n", 0x4836f45499c23661ull},
  };
  for (const Case& c : cases) {
    WriteScript("slide.txt", std::string("10 down space\n12 up space\n") + c.move + "40 down space\n42 up space\n");
    ASSERT_EQ(Run("home", "--frames 110 --script " + Path("slide.txt").string() + Records("slide")), 0);
    const std::vector<TraceLine> trace = ReadTrace(Path("slide.trace"));
    char seen[24];
    std::snprintf(seen, sizeof seen, "%016llx", static_cast<unsigned long long>(SelectionFrames(trace)));
    EXPECT_EQ(SelectionFrames(trace), c.frames) << c.move << " gave 0x" << seen;
  }
}

}  // namespace
}  // namespace e2e
