// Full screen on a real X server (an Xvfb of the test's own) that has no
// window manager to grant it: the game stays in its window, the picture still
// fills that window, and the switch is told on as not reached, so that it is
// kept as a window. Skipped where Xvfb is not installed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/events.h"

// After the game's headers: Xlib's macros (DisplayWidth ...) would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int ScreenWidth = 1024, ScreenHeight = 768;
std::vector<bool> Switches;
void RecordSwitch(bool full) { Switches.push_back(full); }

class BareXServer : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = fork();
    ASSERT_GE(server_, 0);
    if (server_ == 0) {
      close(fds[0]);
      char fd[16], screen[32];
      std::snprintf(fd, sizeof fd, "%d", fds[1]);
      std::snprintf(screen, sizeof screen, "%dx%dx24", ScreenWidth, ScreenHeight);
      execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it is ready, and the line's
    // end in a write of its own: the pipe stays open until that end came, or
    // the server dies of a broken pipe after it wrote the number.
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    for (size_t got = 0; got < sizeof number - 1 && !std::memchr(number, '\n', got);) {
      if (poll(&ready, 1, 10000) != 1) break;
      const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    close(fds[0]);
    ASSERT_NE(number[0], 0) << "Xvfb did not start";
    if (const char* old = std::getenv("DISPLAY")) oldDisplay_ = old;
    number[strcspn(number, "\n")] = 0;
    char display[24];
    std::snprintf(display, sizeof display, ":%s", number);
    setenv("DISPLAY", display, 1);
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
  }
  void TearDown() override {
    plat::SetFullScreenObserver(nullptr);
    plat::Stop();
    if (x_) XCloseDisplay(x_);
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
    if (oldDisplay_.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", oldDisplay_.c_str(), 1);
    }
  }

  friend int SwitchTwiceAndLook(BareXServer& test);
  // A forked child takes a connection of its own.
  void ReconnectToTheServer() { x_ = XOpenDisplay(nullptr); }
  // Pixels of the whole screen that have the colour, as the X server shows them.
  long PixelsOfColour(uint32_t rgb) {
    XSync(x_, False);
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), 0, 0, ScreenWidth, ScreenHeight, AllPlanes, ZPixmap);
    if (!image) return -1;
    long count = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) count += (XGetPixel(image, x, y) & 0xFFFFFF) == rgb ? 1 : 0;
    }
    XDestroyImage(image);
    return count;
  }

  pid_t server_ = -1;
  Display* x_ = nullptr;
  std::string oldDisplay_;
};

// The window's side of the test, in a process of its own: SDL's X11 driver
// leaves allocations of the desktop bus behind that only end with the
// process, and the leak check of a sanitizer build would take them for ours.
// What went wrong is written on standard error; the exit code says whether
// anything did.
int SwitchTwiceAndLook(BareXServer& test) {
  std::string faults;
  const auto expect = [&faults](bool ok, const std::string& what) {
    if (!ok) faults += what + "\n";
  };
  test.ReconnectToTheServer();
  if (!plat::Start({plat::Backend::Sdl, ""}) || !plat::OpenDisplay(640, 480, "Orbtide")) return 2;
  Switches.clear();
  plat::SetFullScreenObserver(RecordSwitch);
  plat::Surface frame(320, 240);
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) frame.Row(y)[x] = 0xF800;  // pure red
  }
  const long wholeWindow = 640L * 480L;
  for (int press = 1; press <= 2; ++press) {
    const std::string at = "F11 number " + std::to_string(press) + ": ";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    SDL_PushEvent(&key);
    plat::Message message;
    while (plat::PollMessage(message)) {}
    expect(!plat::DisplayFullScreen(), at + "full screen was not granted, yet the game believes it is");
    long shown = 0;
    for (int look = 0; look < 100 && shown != wholeWindow; ++look) {
      plat::Present(frame);
      SDL_Delay(10);
      while (plat::PollMessage(message)) {}
      shown = test.PixelsOfColour(0xFF0000);
    }
    expect(shown == wholeWindow, at + "the picture covers " + std::to_string(shown) + " pixels of the window's " +
                                     std::to_string(wholeWindow));
  }
  // Each switch is told as the window it stayed.
  expect(Switches == std::vector<bool>{false, false}, "the switches were told as full screen reached");
  std::fputs(faults.c_str(), stderr);
  return faults.empty() ? 0 : 1;
}

TEST_F(BareXServer, FullScreenNotGrantedKeepsTheWindowAndAPictureThatFillsIt) {
  // Forked as it is, so that the child uses this test's X server.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(std::_Exit(SwitchTwiceAndLook(*this)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
