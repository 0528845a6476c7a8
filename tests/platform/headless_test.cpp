// The headless backend end to end: a script file drives keys, pointer and
// messages at the frame or clock tick it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "tests/platform/test_dir.h"

namespace {

// Builds the same "type:a:b" word that Drain writes, so a test can compare a whole queue as one
// string. Msg(kMenu, 40001) ends in ":40001:0", since b falls back to 0.
std::string Msg(int type, int a, int b = 0) {
  std::string out = std::to_string(type);
  out += ':';
  out += std::to_string(a);
  out += ':';
  out += std::to_string(b);
  return out;
}

class PlatHeadless : public testing::Test {
 protected:
  // Runs after each test, including those where Start failed or the test stopped the platform
  // itself, so Stop has to cope with having nothing left to stop.
  void TearDown() override { plat::Stop(); }

  std::string WriteScript(const std::string& text) {
    const auto path = plat_test::FreshTestDir() / "script.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Start gets to read it.
    std::ofstream(path) << text;
    return path.string();
  }

  bool StartWith(const std::string& script) {
    plat::StartOptions options;
    options.backend = plat::Backend::Headless;
    options.scriptFile = WriteScript(script);
    return plat::Start(options);
  }

  static bool Held(int32_t key) {
    // One byte for each virtual key, with the top bit set while the key is down. The key indexes
    // this array unchecked, so it must lie in 0..255.
    uint8_t state[256] = {};
    plat::GetKeyboardState(state);
    return (state[key] & 0x80) != 0;
  }

  // Every message waiting, as "type:a:b" words.
  static std::string Drain() {
    // Reading takes the messages off the queue, so a second call shows only what arrived in
    // between; an empty queue gives "".
    std::string out;
    plat::Message m;
    while (plat::PollMessage(m)) {
      if (!out.empty()) out += ' ';
      out += Msg(static_cast<int>(m.type), m.a, m.b);
    }
    return out;
  }

  // Half the 640x480 display each way, in line with the pointer test below: 100,50 in the picture
  // is 200,100 on the display.
  plat::Surface work_{320, 240};
};

constexpr int kKeyUp = static_cast<int>(plat::MessageType::KeyUp);
constexpr int kChar = static_cast<int>(plat::MessageType::Char);
constexpr int kClick = static_cast<int>(plat::MessageType::LeftClick);
constexpr int kMenu = static_cast<int>(plat::MessageType::MenuCommand);
constexpr int kClose = static_cast<int>(plat::MessageType::Close);

TEST_F(PlatHeadless, ScriptedEventsArriveAtTheirFrame) {
  ASSERT_TRUE(
      StartWith("# attract skip\n"
                "0 down space\n"
                "2 up space\n"
                "3 click 100 50\n"
                "3 type hi\n"
                "5 menu 40001\n"
                "5 close\n"));
  ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
  // Events of frame 0 are in force before the first Present; after that, each Present moves the
  // script on by one frame.
  EXPECT_TRUE(Held(32));
  // A key going down shows only in the keyboard state; its release also queues a message.
  EXPECT_EQ(Drain(), "");

  plat::Present(work_);
  EXPECT_TRUE(Held(32));
  EXPECT_EQ(Drain(), "");

  plat::Present(work_);
  EXPECT_FALSE(Held(32));
  EXPECT_EQ(Drain(), Msg(kKeyUp, 32));

  plat::Present(work_);
  // Events of one frame keep their order in the file, and "type hi" becomes one Char message per
  // letter.
  EXPECT_EQ(Drain(), Msg(kClick, 100, 50) + " " + Msg(kChar, 'h') + " " + Msg(kChar, 'i'));
  int32_t x = 0, y = 0;
  bool left = true;
  plat::GetPointer(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  plat::GetPointerOnDisplay(x, y, left);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 100);

  plat::Present(work_);
  EXPECT_EQ(Drain(), "");
  plat::Present(work_);
  EXPECT_EQ(Drain(), Msg(kMenu, 40001) + " " + Msg(kClose, 0));
  EXPECT_EQ(plat::PresentedFrames(), 5u);
}

TEST_F(PlatHeadless, TickEventsFollowTheVirtualClockWithoutAnyFrame) {
  ASSERT_TRUE(StartWith("@10 down left\n@10 down alt\n@12 up left\n"));
  const uint32_t first = plat::ClockMs();
  EXPECT_EQ(plat::ClockMs(), first + 1);  // every read moves the clock on

  // A tick lasts 16 ms, so tick 10 begins at 160 ms. At 159 the key must still be up, and the read
  // that returns 159 carries the clock over the edge.
  plat::AdvanceVirtualClockTo(159);
  EXPECT_FALSE(Held(37));
  EXPECT_EQ(plat::ClockMs(), 159u);  // the clock now stands at 160 ms, tick 10
  EXPECT_TRUE(Held(37));
  EXPECT_TRUE(Held(18));
  // "alt" holds both the general key 18 and the left-hand key 164.
  EXPECT_TRUE(Held(164));

  plat::AdvanceVirtualClockTo(100);  // never backwards
  EXPECT_EQ(plat::ClockMs(), 160u);

  // A busy wait that reads only the clock still reaches the deadline.
  while (plat::ClockMs() / 16 < 12) {}
  EXPECT_FALSE(Held(37));
  // Only left was released, at tick 12 (192 ms); alt is still down and has queued nothing.
  EXPECT_EQ(Drain(), Msg(kKeyUp, 37));
}

TEST_F(PlatHeadless, OnTheMachinesClockTickEventsFollowRealTime) {
  setenv("TIDEPOP_REAL_CLOCK", "1", 1);
  const bool started = StartWith("@3 down left\n");
  // Cleared before the assertion, which would leave the test on failure and let the setting reach
  // later tests. It only needs to be there during Start.
  unsetenv("TIDEPOP_REAL_CLOCK");
  ASSERT_TRUE(started);
  EXPECT_FALSE(Held(37));
  // Tick 3 begins 48 ms after the start; a second is far beyond it.
  for (int i = 0; i < 1000 && plat::ClockMs() < 1000 && !Held(37);) ++i;
  EXPECT_TRUE(Held(37));
  EXPECT_GE(plat::ClockMs(), 48u);
}

TEST_F(PlatHeadless, FramesAndTicksInterleaveInFileOrder) {
  // No frame is presented here: tick 0 and frame 0 are both due from the start, and the two kinds
  // must not be sorted into groups.
  ASSERT_TRUE(StartWith("@0 type a\n0 type b\n@0 type c\n"));
  EXPECT_EQ(Drain(), Msg(kChar, 'a') + " " + Msg(kChar, 'b') + " " + Msg(kChar, 'c'));
}

TEST_F(PlatHeadless, MalformedScriptFailsStartNamingFileAndLine) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(StartWith("0 down space\n\n4 down nokey\n"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("script.txt:3:"), std::string::npos) << err;
  EXPECT_NE(err.find("nokey"), std::string::npos) << err;
}

TEST_F(PlatHeadless, MissingScriptFailsStart) {
  plat::StartOptions options;
  options.backend = plat::Backend::Headless;
  options.scriptFile = (plat_test::FreshTestDir() / "no_such_script.txt").string();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::Start(options));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no_such_script.txt"), std::string::npos);
}

TEST_F(PlatHeadless, StopForgetsQueueKeysAndFrames) {
  ASSERT_TRUE(StartWith("0 down a\n0 type x\n"));
  ASSERT_TRUE(plat::OpenDisplay(320, 240, "Orbtide"));
  plat::Present(work_);
  // Only looks at the queue, so the typed x is still in it when Stop is called.
  EXPECT_TRUE(plat::MessageWaiting());
  plat::Stop();
  EXPECT_FALSE(plat::MessageWaiting());
  EXPECT_FALSE(Held('A'));
  EXPECT_EQ(plat::PresentedFrames(), 0u);
  // The choice of backend outlives Stop, unlike the queue, the keys and the frame count.
  EXPECT_TRUE(plat::IsHeadless());
}

TEST_F(PlatHeadless, PostedMessagesComeOutInOrder) {
  ASSERT_TRUE(StartWith(""));
  plat::PostMessage({plat::MessageType::MusicFinished, 1, 7});
  plat::PostMessage({plat::MessageType::Activate, 1, 0});
  EXPECT_EQ(Drain(), Msg(static_cast<int>(plat::MessageType::MusicFinished), 1, 7) + " " +
                         Msg(static_cast<int>(plat::MessageType::Activate), 1));
}

}  // namespace
