// The game's exits end the process at once; in a sanitizer build the leak
// check runs first, so that a leak is reported even there.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/process_end.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIDEPOP_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDEPOP_TEST_LEAK_CHECK 1
#endif
#endif

namespace {

// Only a scrambled copy of the address is kept, so no word in memory points
// at the block: the leak check finds it lost.
volatile uintptr_t Scrambled = 0;
[[gnu::noinline]] void LoseABlock() {
  auto* block = new int[256];
  block[0] = 1;
  Scrambled = reinterpret_cast<uintptr_t>(block) ^ ~uintptr_t{0};
}

TEST(ProcessEndDeathTest, ALeakIsReportedBeforeTheProcessEnds) {
#ifndef TIDEPOP_TEST_LEAK_CHECK
  GTEST_SKIP() << "the leak check runs in sanitizer builds";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(plat::EndProcess(0), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        LoseABlock();
        plat::EndProcess(0);
      },
      [](int status) { return !testing::ExitedWithCode(0)(status); }, "LeakSanitizer");
}

}  // namespace
