// A test's folders go when it ends, a failed test's stay for a look, and two
// processes never share one.
#include "tests/platform/test_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(TestFolders, GoWhenTheTestEndsAndStayWhenItFailed) {
  for (const bool failed : {false, true}) {
    const fs::path dir = plat_test::FreshTestDir();
    std::ofstream(dir / "left.txt") << "x";
    fs::create_directories(dir / "inner");
    EXPECT_EQ(plat_test::TestDir(), dir);  // one folder per test, kept through the test
    EXPECT_TRUE(fs::exists(dir / "left.txt"));
    plat_test::EndTestFolders(failed);
    EXPECT_EQ(fs::exists(dir), failed) << (failed ? "failed" : "passed");
    fs::remove_all(dir);
  }
}

TEST(TestFolders, CarryTheProcessInTheirName) {
  const std::string name = plat_test::TestDir().filename().string();
  EXPECT_EQ(name, "tidepop_" + std::to_string(getpid()) + "_TestFolders.CarryTheProcessInTheirName");
}

}  // namespace
