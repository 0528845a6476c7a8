/*
 * Checks what reaches the screen by presenting a patterned 320 by 240 surface on the headless
 * backend and reading pixels back. The fixture starts the platform and a test then opens a display
 * of its own, because opening needs a started platform and the sizes differ. Two read-backs matter
 * here: GetPresentedDisplay gives the last game frame, while CaptureDisplay gives the RGB bytes of
 * what is on show, menu or notice included. The later tests leave the display alone and cover
 * writing and reading PNG files, down to paths that are no ordinary file.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/backend.h"
#include "platform/core/png_read.h"
#include "tests/platform/test_dir.h"

namespace {

int observed = 0;
// The observer is a plain function without arguments, so its count has to live in a global.
void CountPresent() { ++observed; }

class PlatDisplay : public testing::Test {
 protected:
  void SetUp() override {
    plat::StartOptions options;
    options.backend = plat::Backend::Headless;
    ASSERT_TRUE(plat::Start(options));
    for (int32_t y = 0; y < work_.height; ++y) {
      // Neighbours differ by 241 across and 17 down, wrapping at 16 bits, so a shifted or
      // transposed copy shows up as mismatches. Pixel (2, 1), for example, holds 482 + 17 = 499.
      for (int32_t x = 0; x < work_.width; ++x) work_.Row(y)[x] = static_cast<uint16_t>(x * 241 + y * 17);
    }
    // The global outlives a test, so it starts from zero again here.
    observed = 0;
  }
  // GoogleTest runs this even when the assertion in SetUp failed, so Stop can follow a start that
  // did not succeed.
  void TearDown() override {
    plat::SetPresentObserver(nullptr);
    plat::Stop();
  }
  plat::Surface work_{320, 240};
};

TEST_F(PlatDisplay, EachWorkPixelBecomesATwoByTwoBlockAt640x480) {
  ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
  plat::Present(work_);
  plat::Surface shown;
  plat::GetPresentedDisplay(shown);
  ASSERT_EQ(shown.width, 640);
  ASSERT_EQ(shown.height, 480);
  int32_t mismatches = 0;
  for (int32_t y = 0; y < 480; ++y) {
    // Integer halving sends display columns 0 and 1 to work column 0, and 638 and 639 to 319.
    // Counting the mismatches gives one failure line instead of up to 307200.
    for (int32_t x = 0; x < 640; ++x) mismatches += shown.Row(y)[x] != work_.Row(y / 2)[x / 2];
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(PlatDisplay, At320x240TheCopyIsOneToOne) {
  ASSERT_TRUE(plat::OpenDisplay(320, 240, "Orbtide"));
  plat::Present(work_);
  plat::Surface shown;
  plat::GetPresentedDisplay(shown);
  EXPECT_EQ(shown.pixels, work_.pixels);
}

TEST_F(PlatDisplay, OnlyTheTwoDisplaySizesOpen) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::OpenDisplay(800, 600, "Orbtide"));
  EXPECT_FALSE(plat::OpenDisplay(0, 0, "Orbtide"));
  testing::internal::GetCapturedStderr();
  // The fixture opens no display itself, so a width of 0 shows that neither refused call left one
  // behind.
  EXPECT_EQ(plat::DisplayWidth(), 0);
}

TEST_F(PlatDisplay, ADisplaySurfaceIsShownButNotCountedAsAFrame) {
  ASSERT_TRUE(plat::OpenDisplay(320, 240, "Orbtide"));
  plat::SetPresentObserver(CountPresent);
  plat::Present(work_);
  EXPECT_EQ(plat::PresentedFrames(), 1u);
  EXPECT_EQ(observed, 1);

  plat::Surface menu(320, 240);
  // The colour has red in its low byte: 0x0000FF comes back from the capture as 255, 0, 0. Full
  // 5-bit red must therefore widen to 255, not to 248.
  std::fill(menu.pixels.begin(), menu.pixels.end(), plat::ColorTo565(0x0000FF));
  plat::PresentDisplaySurface(menu);
  // Both counts stay at the 1 they reached with the work frame, so showing a menu does not advance
  // anything that counts frames.
  EXPECT_EQ(plat::PresentedFrames(), 1u);
  EXPECT_EQ(observed, 1);

  std::vector<uint8_t> rgb;
  int32_t w = 0, h = 0;
  plat::CaptureDisplay(rgb, w, h);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(320 * 240 * 3));
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(rgb[1], 0);
  EXPECT_EQ(rgb[2], 0);

  // The frozen frame under the menu is still the presented one.
  plat::Surface frozen;
  plat::GetPresentedDisplay(frozen);
  EXPECT_EQ(frozen.pixels, work_.pixels);
}

// The notice goes along the bottom of the part of the screen the frame
// named, for that frame only; a part that cannot hold it is the whole bottom.
TEST_F(PlatDisplay, TheNoticeStandsAlongTheBottomOfThePartTheFrameNames) {
  ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
  std::vector<uint8_t> plain;
  int32_t w = 0, h = 0;
  plat::Present(work_);
  // The reference picture has to be taken before ShowNotice, since the comparisons below look for
  // what the notice changed.
  plat::CaptureDisplay(plain, w, h);
  plat::Rect where;
  EXPECT_FALSE(plat::NoticeShown(where));
  struct Case {
    const char* name;
    bool named;
    plat::Rect part, expected;
  };
  // Right and bottom are exclusive, so the strip is 13 rows tall, 227 to 239.
  constexpr plat::Rect Bottom{0, 227, 320, 240};
  // A part that fits gets the strip on its own last 13 rows: bottom 184 gives top 184 - 13 = 171.
  // A part exactly 13 tall is filled, and one of 12 falls back to the whole bottom.
  const Case cases[] = {
      {"nothing named", false, {}, Bottom},
      {"the foot of a field", true, {0, 0, 284, 184}, {0, 171, 284, 184}},
      {"just tall enough", true, {10, 100, 200, 113}, {10, 100, 200, 113}},
      {"too low for the strip", true, {0, 0, 320, 12}, Bottom},
      {"wider than the screen", true, {0, 0, 400, 240}, Bottom},
      {"below the screen", true, {0, 0, 320, 250}, Bottom},
  };
  // One notice stays up through all the cases; from here on just its place changes.
  plat::ShowNotice("CONTROLLER 1 CONNECTED", 60000);
  for (const Case& c : cases) {
    for (int frame = 0; frame < 2; ++frame) {
      // The part must be named before the Present it is meant for, and the second frame leaves it
      // out to show that the choice does not last.
      if (c.named && frame == 0) plat::PlaceNoticeIn(c.part);
      plat::Present(work_);
      // The frame after the one that named a part has the whole bottom again.
      const plat::Rect expected = frame == 0 ? c.expected : Bottom;
      ASSERT_TRUE(plat::NoticeShown(where)) << c.name;
      EXPECT_EQ(where.left, expected.left) << c.name << " " << frame;
      EXPECT_EQ(where.top, expected.top) << c.name << " " << frame;
      EXPECT_EQ(where.right, expected.right) << c.name << " " << frame;
      EXPECT_EQ(where.bottom, expected.bottom) << c.name << " " << frame;
      // On the picture shown: the frame outside the strip, the strip (mostly
      // its plate) inside it.
      std::vector<uint8_t> shown;
      plat::CaptureDisplay(shown, w, h);
      ASSERT_EQ(shown.size(), plain.size());
      int outsideChanged = 0, inside = 0, insideChanged = 0;
      for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
          // Three bytes per pixel, row after row: pixel (1, 2) starts at (2 * 640 + 1) * 3 = 3843.
          const size_t at = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3;
          const bool changed = !std::equal(shown.begin() + at, shown.begin() + at + 3, plain.begin() + at);
          const bool in =
              x / 2 >= expected.left && x / 2 < expected.right && y / 2 >= expected.top && y / 2 < expected.bottom;
          inside += in;
          (in ? insideChanged : outsideChanged) += changed;
        }
      }
      EXPECT_EQ(outsideChanged, 0) << c.name << " " << frame;
      // A notice pixel may happen to match the frame under it, so nine tenths is enough. For the
      // whole bottom that is more than 14976 of 320 * 13 * 4 = 16640 display pixels.
      EXPECT_GT(insideChanged, inside * 9 / 10) << c.name << " " << frame;
    }
  }
}

// The surfaces are smaller than the display, empty, or wider but a single row tall. What they look
// like is left open; the calls must return and the display must keep its own size.
TEST_F(PlatDisplay, AnOddlySizedSurfaceIsShownSafely) {
  ASSERT_TRUE(plat::OpenDisplay(320, 240, "Orbtide"));
  plat::Present(plat::Surface(7, 3));
  plat::Present(plat::Surface());
  plat::PresentDisplaySurface(plat::Surface(1000, 1));
  plat::PresentDisplaySurface(plat::Surface());
  std::vector<uint8_t> rgb;
  int32_t w = 0, h = 0;
  plat::CaptureDisplay(rgb, w, h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
}

TEST_F(PlatDisplay, WritePngWritesAReadablePictureAndRefusesShortData) {
  const auto path = (plat_test::FreshTestDir() / "shot.png").string();
  std::vector<uint8_t> rgb(4 * 2 * 3, 200);
  ASSERT_TRUE(plat::WritePng(path, rgb, 4, 2));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // The first signature byte is 0x89, so the letters are bytes 1 to 3.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // 4 by 3 needs 36 bytes and the buffer holds 24; a width of zero is refused as well.
  EXPECT_FALSE(plat::WritePng(path, rgb, 4, 3));
  EXPECT_FALSE(plat::WritePng(path, rgb, 0, 2));
}

TEST_F(PlatDisplay, PngReadsBackAsRgbaAndRefusesWhatItCannotUse) {
  const auto dir = plat_test::FreshTestDir();
  const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
  ASSERT_TRUE(plat::WritePng((dir / "small.png").string(), rgb, 2, 2));
  std::vector<uint8_t> rgba;
  int32_t w = 0, h = 0;
  ASSERT_TRUE(plat::ReadPngRgba((dir / "small.png").string(), 64, rgba, w, h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  // The four pixels come back in the same order, each with an alpha of 255 added.
  EXPECT_EQ(rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}));

  EXPECT_FALSE(plat::ReadPngRgba((dir / "small.png").string(), 1, rgba, w, h));  // larger than allowed
  EXPECT_FALSE(plat::ReadPngRgba((dir / "missing.png").string(), 64, rgba, w, h));
  // The explicit length keeps the zero bytes, at which a plain literal would end. The 16 bytes are
  // the 8-byte signature, the chunk length and the name IHDR, so the file stops before any header
  // data.
  std::ofstream(dir / "cut.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  EXPECT_FALSE(plat::ReadPngRgba((dir / "cut.png").string(), 64, rgba, w, h));
  // The width is still the 2 from the good read, so the refused reads did not overwrite it.
  EXPECT_EQ(w, 2);
}

// The icon is read at every windowed start: whatever stands at its path, the
// read answers at once, and only a regular file of a sane size is read.
TEST_F(PlatDisplay, AnIconThatIsNoPlainFileIsRefusedWithoutWaiting) {
  const auto dir = plat_test::FreshTestDir();
  const std::vector<uint8_t> rgb(3, 90);
  ASSERT_TRUE(plat::WritePng((dir / "good.png").string(), rgb, 1, 1));
  // An ordinary open for reading waits on a pipe until a writer comes, and none does here.
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.png");
  std::filesystem::copy_file(dir / "good.png", dir / "huge.png");
  std::filesystem::resize_file(dir / "huge.png", 5 << 20);  // a sound head, a sparse tail past any icon
  struct Case {
    const char* name;
    bool reads;
  };
  for (const Case& c :
       {Case{"good.png", true}, Case{"pipe.png", false}, Case{"folder.png", false}, Case{"huge.png", false}}) {
    const std::string path = (dir / c.name).string();
    // The read runs on its own thread so that a wait can be noticed, and it works on its own
    // copies because the loop's variables may not outlast it.
    auto read = std::async(std::launch::async, [path] {
      std::vector<uint8_t> rgba;
      int32_t w = 0, h = 0;
      return plat::ReadPngRgba(path, 256, rgba, w, h);
    });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // Lets a reader stuck in the open of the pipe go, so the test can end.
      const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
      // Leaving the test destroys the future, and one from std::async waits in its destructor for
      // the task. The reader therefore has to be released before this line.
      FAIL() << c.name << ": the read waited on the file";
    }
    EXPECT_EQ(read.get(), c.reads) << c.name;
  }
}

}  // namespace
