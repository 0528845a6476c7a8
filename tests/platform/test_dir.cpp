// Removes the running test's folders when it ends; keeps those of a failed
// test when the run asks, so that its pictures and files can be looked at,
// and says where.
#include "tests/platform/test_dir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace plat_test {

std::vector<std::filesystem::path>& FoldersOfTheRunningTest() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

void EndTestFolders(bool failed, bool keepFailed) {
  for (const std::filesystem::path& folder : FoldersOfTheRunningTest()) {
    if (failed && keepFailed) {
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
  void OnTestEnd(const testing::TestInfo& info) override {
    const char* keep = std::getenv("TIDEPOP_KEEP_FAILED_TESTS");
    EndTestFolders(info.result()->Failed(), keep != nullptr && std::string(keep) == "1");
  }
};

[[maybe_unused]] const bool Installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestFolderCleanUp);
  return true;
}();

}  // namespace
}  // namespace plat_test
