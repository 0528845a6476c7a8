// A test's folders go when it ends, a failed test's stay when asked, and two
// processes never share one.
#include "tests/platform/test_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(TestFolders, GoWhenTheTestEndsAndStayOnlyForAFailureAskedToBeKept) {
  const struct {
    bool failed, keepFailed, kept;
  } rows[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& r : rows) {
    const fs::path dir = plat_test::FreshTestDir();
    std::ofstream(dir / "left.txt") << "x";
    fs::create_directories(dir / "inner");
    EXPECT_EQ(plat_test::TestDir(), dir);  // one folder per test, kept through the test
    EXPECT_TRUE(fs::exists(dir / "left.txt"));
    plat_test::EndTestFolders(r.failed, r.keepFailed);
    EXPECT_EQ(fs::exists(dir), r.kept) << "failed " << r.failed << ", keep " << r.keepFailed;
    fs::remove_all(dir);
  }
}

TEST(TestFolders, CarryTheProcessInTheirName) {
  const std::string name = plat_test::TestDir().filename().string();
  EXPECT_EQ(name, "tidepop_" + std::to_string(getpid()) + "_TestFolders.CarryTheProcessInTheirName");
}

}  // namespace
