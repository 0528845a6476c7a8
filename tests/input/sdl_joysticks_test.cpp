// The SDL driver on virtual sticks: what a game controller and a plain
// joystick read as, and a stick that is pulled out while open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/sdl/joystick_sdl.h"
#include "tests/shell/shell_test_home.h"

namespace {

class SdlSticks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Start()); }
  void TearDown() override {
    // These are the test's own handles, apart from what the driver opens. They are closed before
    // Stop, while SDL's joystick subsystem is still up.
    for (SDL_Joystick* handle : handles) SDL_JoystickClose(handle);
    driver.Stop();
  }

  // Plugs a virtual stick; its handle sets what it reads.
  plat::JoystickId Plug(SDL_JoystickType type, int axes, int buttons, int hats) {
    // SDL returns a device index, while the driver works with ids of its own. The new stick's id
    // is found as the one listed after attaching but not before, which also holds when the machine
    // has real sticks.
    std::vector<plat::JoystickId> before, after;
    driver.List(before);
    const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    // ASSERT macros return without a value, so a helper that returns an id can only use EXPECT and
    // carry on.
    EXPECT_GE(index, 0) << SDL_GetError();
    // The virtual setters need an open handle. This member holds the latest stick plugged, while
    // the vector keeps each one for TearDown.
    handle = SDL_JoystickOpen(index);
    handles.push_back(handle);
    driver.List(after);
    for (const plat::JoystickId id : after) {
      if (std::find(before.begin(), before.end(), id) == before.end()) return id;
    }
    ADD_FAILURE() << "the virtual stick is not listed";
    return 0;
  }

  void Pull() {
    // Device indices shift as sticks come and go, so the index to detach is looked up again
    // through the instance id, which stays with the stick. The handle remains open and is closed
    // in TearDown.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(handle);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }
  }

  // Opens and acquires the stick, lets the driver see the values set, reads.
  plat::JoystickState ReadOpen(plat::JoystickId id) {
    // The list itself is not used. Without the call to List the read could return the values from
    // before the test changed them.
    std::vector<plat::JoystickId> attached;
    driver.List(attached);
    plat::JoystickState state;
    EXPECT_EQ(driver.Read(id, state), plat::JoystickResult::Ok);
    return state;
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void OpenAndAcquire(plat::JoystickId id) {
    std::string name;
    ASSERT_TRUE(driver.Open(id, name));
    EXPECT_FALSE(name.empty());
    ASSERT_EQ(driver.Acquire(id), plat::JoystickResult::Ok);
  }

  // The top bit of a byte means held, and the array counts from 0 while players count from 1, so
  // buttons[8] comes back as 9.
  static std::vector<int> HeldButtons(const plat::JoystickState& state) {
    std::vector<int> held;
    for (int i = 0; i < plat::JoystickButtonCount; ++i) {
      if (state.buttons[i] & 0x80) held.push_back(i + 1);
    }
    return held;
  }

  plat::JoystickDriver& driver = plat::detail::SdlJoysticks();
  SDL_Joystick* handle = nullptr;
  std::vector<SDL_Joystick*> handles;
};

TEST_F(SdlSticks, AGameControllerReadsItsLeftStickFaceButtonsAndStart) {
  const plat::JoystickId id =
      Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  OpenAndAcquire(id);
  SDL_JoystickSetVirtualAxis(handle, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  // 12000 is less than half the travel (16384), so this axis must read 0.
  SDL_JoystickSetVirtualAxis(handle, SDL_CONTROLLER_AXIS_LEFTY, 12000);
  // The right stick is pushed to its end to show that it does not leak into lY.
  SDL_JoystickSetVirtualAxis(handle, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_Y, 1);
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_START, 1);
  plat::JoystickState state = ReadOpen(id);
  EXPECT_EQ(state.lX, -1000);
  EXPECT_EQ(state.lY, 0);
  EXPECT_EQ(HeldButtons(state), (std::vector<int>{4, 9}));

  // The D-pad reads as the stick pushed all the way.
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  // The left stick is still fully left from above, so lX going from -1000 to 1000 shows that the
  // D-pad wins over the stick.
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  state = ReadOpen(id);
  EXPECT_EQ(state.lX, 1000);
  EXPECT_EQ(state.lY, 1000);
}

TEST_F(SdlSticks, APlainJoystickReadsItsFirstAxesHatAndButtons) {
  const plat::JoystickId id = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
  OpenAndAcquire(id);
  SDL_JoystickSetVirtualAxis(handle, 0, 32767);
  // -16000 falls short of -16384, half the travel on this side, so lY stays 0.
  SDL_JoystickSetVirtualAxis(handle, 1, -16000);
  // Without a controller mapping the raw buttons keep their order, moved up by one: 0, 8 and 11
  // read as 1, 9 and 12.
  for (const int b : {0, 8, 11}) SDL_JoystickSetVirtualButton(handle, b, 1);
  plat::JoystickState state = ReadOpen(id);
  EXPECT_EQ(state.lX, 1000);
  EXPECT_EQ(state.lY, 0);
  EXPECT_EQ(HeldButtons(state), (std::vector<int>{1, 9, 12}));

  // The hat wins over the axes as the D-pad does: axis 0 is still at 32767, yet lX becomes -1000.
  // The one diagonal value sets both axes.
  SDL_JoystickSetVirtualHat(handle, 0, SDL_HAT_LEFTUP);
  state = ReadOpen(id);
  EXPECT_EQ(state.lX, -1000);
  EXPECT_EQ(state.lY, -1000);
}

TEST_F(SdlSticks, OnlyAnAcquiredAttachedStickReads) {
  const plat::JoystickId id = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
  plat::JoystickState state;
  // Listed but neither opened nor acquired, the stick cannot be read.
  EXPECT_EQ(driver.Read(id, state), plat::JoystickResult::Failed);
  OpenAndAcquire(id);
  driver.Unacquire(id);
  // Still open, but no longer acquired. The next Acquire succeeds without opening it again.
  EXPECT_EQ(driver.Read(id, state), plat::JoystickResult::Failed);
  ASSERT_EQ(driver.Acquire(id), plat::JoystickResult::Ok);

  Pull();
  std::vector<plat::JoystickId> attached;
  driver.List(attached);
  EXPECT_EQ(std::count(attached.begin(), attached.end(), id), 0);
  // A stick lost while acquired gives InputLost, not Failed, so a caller can tell it from one that
  // was never acquired. Acquiring it again fails as it is gone, and after Close the read is back
  // to plain Failed.
  EXPECT_EQ(driver.Read(id, state), plat::JoystickResult::InputLost);
  EXPECT_EQ(driver.Acquire(id), plat::JoystickResult::Failed);
  driver.Close(id);
  EXPECT_EQ(driver.Read(id, state), plat::JoystickResult::Failed);
}

TEST_F(SdlSticks, NothingIsListedOrOpenedOnceStopped) {
  const plat::JoystickId id = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
  for (SDL_Joystick* h : handles) SDL_JoystickClose(h);
  // Emptied so that TearDown does not close the same handles twice. TearDown also calls Stop
  // again, on a driver that is already stopped.
  handles.clear();
  driver.Stop();
  // Starts with a made-up id to show that List empties the vector and does not merely add nothing.
  std::vector<plat::JoystickId> attached{7};
  driver.List(attached);
  EXPECT_TRUE(attached.empty());
  std::string name;
  EXPECT_FALSE(driver.Open(id, name));
}

// A stick SDL has no mapping for becomes a game controller through the
// player's gamecontrollerdb.txt in the config folder, read as the sticks start.
TEST(SdlStickMappings, ThePlayersMappingsFileMakesAPlainStickAController) {
  FreshTestHome();
  // The stick must exist before the driver starts, since its GUID goes into the file that Start
  // reads. SDL counts these initialisations, so this one also keeps the subsystem up after
  // driver.Stop() until the test has closed its handle.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = 2;
  desc.nbuttons = 4;
  desc.vendor_id = 0x7d1e;  // a stick of its own, so no other test's stick takes the mapping
  desc.product_id = 0x0b0b;
  // Differs from the name in the mapping line, so the name returned by Open shows whether the
  // mapping was used.
  desc.name = "Couch stick";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* handle = SDL_JoystickOpen(index);
  char guid[64];
  // SDL matches a mapping to a stick by GUID, so it is asked for at run time and not written out
  // here.
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  // An ofstream does not create missing folders.
  std::filesystem::create_directories(plat::UserConfigDir());
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before Start reads it. In the mapping b3 is the raw button with index 3, so a:b3 makes the
  // fourth button A.
  std::ofstream(plat::UserConfigDir() + "/gamecontrollerdb.txt")
      << "# the player's own\n"
      << guid << ",Couch pad,a:b3,b:b2,start:b1,leftx:a0,lefty:a1,platform:Linux,\n";

  plat::JoystickDriver& driver = plat::detail::SdlJoysticks();
  ASSERT_TRUE(driver.Start());
  std::vector<plat::JoystickId> attached;
  driver.List(attached);
  ASSERT_FALSE(attached.empty());
  // The stick just attached is taken to be the last one listed.
  const plat::JoystickId id = attached.back();
  std::string name;
  ASSERT_TRUE(driver.Open(id, name));
  EXPECT_EQ(name, "Couch pad");
  ASSERT_EQ(driver.Acquire(id), plat::JoystickResult::Ok);
  SDL_JoystickSetVirtualButton(handle, 3, 1);  // its A
  SDL_JoystickSetVirtualButton(handle, 1, 1);  // its Start
  // Called again before the read so that the driver sees the two presses.
  driver.List(attached);
  plat::JoystickState state;
  ASSERT_EQ(driver.Read(id, state), plat::JoystickResult::Ok);
  EXPECT_EQ(state.buttons[0] & 0x80, 0x80) << "A is button 1";
  EXPECT_EQ(state.buttons[8] & 0x80, 0x80) << "Start is button 9";
  EXPECT_EQ(state.buttons[3] & 0x80, 0) << "the raw fourth button is no longer button 4";
  // The driver lets go of the stick before it is detached. The index from attaching still serves,
  // as the test has plugged or pulled nothing since.
  driver.Close(id);
  driver.Stop();
  SDL_JoystickDetachVirtual(index);
  SDL_JoystickClose(handle);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
