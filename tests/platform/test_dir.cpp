// Removes the running test's folders when it ends; keeps those of a failed
// test, so that its pictures and files can be looked at, and says where.
#include "tests/platform/test_dir.h"

#include <cstdio>
#include <system_error>

namespace plat_test {

std::vector<std::filesystem::path>& FoldersOfTheRunningTest() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

void EndTestFolders(bool failed) {
  for (const std::filesystem::path& folder : FoldersOfTheRunningTest()) {
    if (failed) {
      std::printf("kept for a look: %s\n", folder.c_str());
      continue;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  FoldersOfTheRunningTest().clear();
}

namespace {

class TestFolderCleanUp : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override { EndTestFolders(info.result()->Failed()); }
};

[[maybe_unused]] const bool Installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestFolderCleanUp);
  return true;
}();

}  // namespace
}  // namespace plat_test
