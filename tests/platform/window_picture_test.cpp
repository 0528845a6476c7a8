// What reaches the window's own surface: the frame doubled and centred, and
// after a change only the changed parts redrawn, yet always the same pixels
// as a drawing of the whole picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/sdl_window_picture.h"
#include "platform/surface.h"

namespace {

using plat::detail::WindowPicture;

// The colour a shot of the same pixel shows, as the window holds it.
uint32_t Wide(uint16_t p) {
  uint8_t r = 0, g = 0, b = 0;
  plat::Expand565(p, r, g, b);
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

class WindowPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL's dummy video driver is not available";
    window_ = SDL_CreateWindow("test", 0, 0, 640, 480, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr);
    picture_ = WindowPicture::Open(window_, 640, 480);
    ASSERT_NE(picture_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    picture_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
  }

  uint32_t WindowPixel(int x, int y) const {
    const SDL_Surface* s = SDL_GetWindowSurface(window_);
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
  }

  // Every window pixel is the frame's pixel under it, or black off the frame.
  void ExpectShows(const plat::Surface& frame, int scale, int left, int top) const {
    const SDL_Surface* s = SDL_GetWindowSurface(window_);
    int wrong = 0;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        const int fx = (x - left) / scale, fy = (y - top) / scale;
        const bool on = x >= left && y >= top && fx < frame.width && fy < frame.height;
        const uint32_t want = on ? Wide(frame.Row(fy)[fx]) : 0;
        if (WindowPixel(x, y) != want && ++wrong <= 3) {
          ADD_FAILURE() << "window pixel " << x << "," << y << " is " << std::hex << WindowPixel(x, y) << " not "
                        << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  static plat::Surface Pattern(uint16_t seed) {
    plat::Surface frame(320, 240);
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) frame.Row(y)[x] = static_cast<uint16_t>((x * 37 + y * 101) ^ seed);
    }
    return frame;
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPicture> picture_;
};

TEST_F(WindowPictureTest, WithoutAGraphicsProcessorFramesGoStraightIntoTheWindowSurface) {
  EXPECT_STREQ(picture_->Way(), "window surface");
}

TEST_F(WindowPictureTest, ChangedPartsAreRedrawnToTheSamePixelsAsAWholeDrawing) {
  plat::Surface frame = Pattern(0);
  picture_->Show(frame);
  ExpectShows(frame, 2, 0, 0);
  // Changes at the corners, a lone pixel, a run of rows with a clean gap
  // inside it, and a block wider than the rest.
  frame.Row(0)[0] ^= 0xFFFF;
  frame.Row(239)[319] ^= 0xFFFF;
  frame.Row(100)[160] ^= 0x1234;
  for (int y = 50; y < 60; ++y) {
    if (y == 55) continue;
    frame.Row(y)[10 + y] ^= 0x0F0F;
  }
  for (int y = 180; y < 200; ++y) {
    for (int x = 20; x < 300; ++x) frame.Row(y)[x] = 0x07E0;
  }
  picture_->Show(frame);
  ExpectShows(frame, 2, 0, 0);
  // Every row changed: more blocks than are sent one by one.
  for (int y = 0; y < 240; y += 4) frame.Row(y)[(y * 7) % 320] ^= 0x5555;
  picture_->Show(frame);
  ExpectShows(frame, 2, 0, 0);
  // A picture of the display's size is shown as it is, then a frame again.
  plat::Surface menu(640, 480);
  menu.Row(479)[639] = 0xF800;
  picture_->Show(menu);
  ExpectShows(menu, 1, 0, 0);
  picture_->Show(frame);
  ExpectShows(frame, 2, 0, 0);
}

TEST_F(WindowPictureTest, AResizedWindowShowsTheFrameAtTheLargestWholeScaleCentredOnBlack) {
  const plat::Surface frame = Pattern(0x2222);
  picture_->Show(frame);
  SDL_SetWindowSize(window_, 1400, 1000);
  SDL_PumpEvents();
  picture_->Redraw();
  // Twice the display (1280x960) fits: 60 columns and 20 rows of border.
  ExpectShows(frame, 4, 60, 20);
  int32_t x = 0, y = 0;
  picture_->FromWindow(60 + 2 * 100, 20 + 2 * 50 + 1, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  picture_->FromEvent(10, 5, x, y);  // on the border, left of and above the display
  EXPECT_LT(x, 0);
  EXPECT_LT(y, 0);
}

// The (320x240) resolution shows the game's pixels as they are: a window of
// its own size, and in a larger window (or full screen) the frame one to one
// in the middle; (640x480) doubles them at least.
TEST_F(WindowPictureTest, EachResolutionScalesTheFrameItsOwnWay) {
  const struct {
    int32_t display, windowWidth, windowHeight, scale, left, top;
  } cases[] = {
      {320, 320, 240, 1, 0, 0}, {320, 1400, 1000, 1, 540, 380}, {320, 641, 481, 1, 160, 120},
      {640, 640, 480, 2, 0, 0}, {640, 1400, 1000, 4, 60, 20},   {640, 1279, 959, 2, 319, 239},
  };
  const plat::Surface frame = Pattern(0x1357);
  for (const auto& c : cases) {
    picture_.reset();
    SDL_SetWindowSize(window_, c.windowWidth, c.windowHeight);
    SDL_PumpEvents();
    picture_ = WindowPicture::Open(window_, c.display, c.display * 3 / 4);
    ASSERT_NE(picture_, nullptr) << SDL_GetError();
    picture_->Show(frame);
    SCOPED_TRACE(std::to_string(c.display) + " in " + std::to_string(c.windowWidth) + "x" +
                 std::to_string(c.windowHeight));
    ExpectShows(frame, c.scale, c.left, c.top);
    int32_t x = 0, y = 0;
    picture_->FromWindow(c.left + c.scale * 100, c.top + c.scale * 50, x, y);
    EXPECT_EQ(x, 100 * c.display / 320);
    EXPECT_EQ(y, 50 * c.display / 320);
  }
}

}  // namespace
