/*
 * Draws small known pictures onto the work surface and reads single pixels back to check clipping,
 * centring, tiling, colour keys and the scene. The pictures go from an archive on disk through
 * OpenPictureArchive and LoadPictureRange to the draw calls, so loading is exercised as well.
 * Graphics state is global, which is why SetUp resets it and loads the pictures again for each
 * test.
 */
#include <gtest/gtest.h>

#include "graphics/pictures.h"
#include "tests/graphics/test_archive.h"

namespace {

using gfxtest::Pixel;
using gfxtest::Solid;
using gfxtest::TestPicture;

constexpr uint32_t Red = 0xF80000, Blue = 0x0000F8, Green = 0x00F800;

// Column x of the picture shows colour 0x0000xx: its position can be read back.
TestPicture Ruler(int32_t w, int32_t h) {
  TestPicture p;
  p.width = w;
  p.height = h;
  // Blue has 5 bits in a 5-6-5 pixel, so steps of 8 give columns 0 to 31 a level each; from x 32
  // the product passes 255 and carries into green.
  p.colour = [](int32_t x, int32_t y) { return static_cast<uint32_t>((y << 16) | (x * 8)); };
  return p;
}

class PictureDrawing : public testing::Test {
 protected:
  void SetUp() override {
    gfxtest::ResetGraphicsWithWorkSurface();
    // The archive sets the data root, so it must exist before OpenPictureArchive; the test's name
    // gives it a folder of its own.
    archive_ = std::make_unique<gfxtest::TestArchive>(testing::UnitTest::GetInstance()->current_test_info()->name());
    TestPicture keyed = Solid(4, 4, Red);
    keyed.colour = [](int32_t x, int32_t) { return x < 2 ? gfxtest::Magenta : Red; };
    keyed.keyFlag = 1;
    keyed.keyColour = gfxtest::Magenta;
    TestPicture unkeyed = keyed;
    unkeyed.keyFlag = 0;  // key colour field set, flag clear: opaque
    archive_->Write({{1, Ruler(32, 8)},
                     {2, Ruler(31, 31)},
                     {3, Solid(48, 48, Blue)},
                     {7, Ruler(48, 48)},
                     {4, keyed},
                     {5, unkeyed},
                     {6, Solid(320, 240, Green)}});
    ASSERT_TRUE(OpenPictureArchive());
    LoadPictureRange(0, 2428);
  }
  void TearDown() override { archive_.reset(); }
  uint16_t At(int x, int y) { return DisplayState.WorkSurface.Row(y)[x]; }
  std::unique_ptr<gfxtest::TestArchive> archive_;
};

TEST_F(PictureDrawing, PartlyOffScreenShowsTheVisiblePart) {
  DrawPicture(1, -10, 0);
  for (int x = 0; x < 22; ++x) EXPECT_EQ(At(x, 0), Pixel((x + 10) * 8)) << x;
  EXPECT_EQ(At(22, 0), 0);
}

TEST_F(PictureDrawing, CentredTruncatesHalfTheSize) {
  DrawPictureCentered(2, 160, 120);
  // Half of 31 truncates to 15, so the picture spans x 145 to 175 and y 105 to 135.
  EXPECT_EQ(At(145, 105), Pixel(0));
  EXPECT_EQ(At(144, 105), 0);
  EXPECT_EQ(At(145, 104), 0);
  EXPECT_EQ(At(175, 135), Pixel(30 << 16 | 30 * 8));
}

TEST_F(PictureDrawing, TileCoversTheScreenWithSevenColumnsAndFiveRows) {
  ClearScreenGray();
  TilePicture(7);
  // Every screen pixel shows the tile pixel at its position modulo 48: tiles
  // start at x 0, 48, .. 288 (the seventh clipped at 320) and y 0 .. 192.
  for (int y = 0; y < 240; y += 7) {
    // A step of 5 shares no factor with 48, so the 64 samples in a row reach all 48 tile columns.
    for (int x = 0; x < 320; x += 5) {
      ASSERT_EQ(At(x, y), Pixel(static_cast<uint32_t>((y % 48) << 16 | (x % 48) * 8))) << x << "," << y;
    }
  }
  EXPECT_EQ(At(319, 239), Pixel(47 << 16 | 31 * 8));
}

TEST_F(PictureDrawing, KeyedPictureLeavesTheBackgroundWhereItHasTheKey) {
  ClearScreenGray();
  DrawPicture(4, 10, 10);
  EXPECT_EQ(At(10, 10), 0x8410);  // grey shows through
  EXPECT_EQ(At(12, 10), Pixel(Red));
  DrawPicture(5, 20, 10);
  EXPECT_EQ(At(20, 10), 0xF81F);  // flag clear: the key colour is drawn
}

TEST_F(PictureDrawing, NumbersOutsideTheTableOrNotLoadedDrawNothing) {
  // Picture 6 has a valid number but is no longer loaded; the other numbers have no picture row,
  // 2429 being the end row.
  FreePicture(6);
  for (int16_t n : {int16_t{-1}, int16_t{6}, int16_t{2429}, int16_t{2430}, int16_t{32767}, int16_t{-32768}}) {
    EXPECT_EQ(DrawPicture(n, 0, 0), 0);
    DrawPictureCentered(n, 160, 120);
    TilePicture(n);
    CreateScene(DisplayState.ScreenRect);
    DrawPictureToScene(n, 0, 0);
    RestoreBackground();
  }
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(160, 120), 0);
}

TEST_F(PictureDrawing, RestoreBackgroundCopiesTheSceneAreaUnderTheScreen) {
  CreateScene(plat::Rect{-56, -56, 376, 240});
  DrawPictureToScene(6, 0, 0);      // scene pixels (56, 56)..(376, 296)
  DrawPictureToScene(3, -56, -56);  // scene pixels (0, 0)..(48, 48): off screen
  RestoreBackground();
  // Screen (0, 0) is scene (56, 56). A copy that ignored this offset would show the blue picture
  // here.
  EXPECT_EQ(At(0, 0), Pixel(Green));
  EXPECT_EQ(At(319, 239), Pixel(Green));
  ReleaseScene();
  ClearScreen();
  RestoreBackground();  // no scene: nothing
  EXPECT_EQ(At(0, 0), 0);
}

TEST_F(PictureDrawing, BlitSceneScrollsAWindowOfTheScene) {
  CreateScene(plat::Rect{0, 0, 352, 272});
  DrawPictureToScene(1, 32, 32);
  // The window starts at scene (16, 32), so the ruler's left edge at scene x 32 lands on screen x
  // 16.
  BlitScene(plat::Rect{16, 32, 336, 272}, DisplayState.ScreenRect);
  EXPECT_EQ(At(16, 0), Pixel(0));  // ruler column 0 came from screen x 32
  EXPECT_EQ(At(17, 0), Pixel(8));
}

TEST_F(PictureDrawing, CaptureSceneKeepsTheFrameForLater) {
  CreateScene(DisplayState.ScreenRect);
  DrawPicture(3, 100, 100);
  CaptureScene();
  // Wiping the work surface means the blue found below can come from the scene alone.
  ClearScreen();
  RestoreBackground();
  EXPECT_EQ(At(100, 100), Pixel(Blue));
  EXPECT_EQ(At(99, 100), 0);
}

TEST_F(PictureDrawing, ClearsFillWithBlackAndGrey) {
  ClearScreenGray();
  EXPECT_EQ(At(319, 239), Pixel(0x808080));
  ClearScreen();
  EXPECT_EQ(At(319, 239), 0);
}

}  // namespace
