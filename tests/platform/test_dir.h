// Folders of the running test in the temporary folder. Each is made for one
// test of one process (CTest runs tests in parallel processes, and two runs of
// the suite may share the folder) and removed when the test ends, failed or
// not; with TIDEPOP_KEEP_FAILED_TESTS=1 in the environment a failed test's
// folder is kept for a look and named in the output (test_dir.cpp).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace plat_test {

// The folders the running test made, for the clean-up when it ends.
std::vector<std::filesystem::path>& FoldersOfTheRunningTest();
// The clean-up at the end of a test: removes its folders, or keeps them (and
// says where) when it failed and failed tests' folders are to be kept.
void EndTestFolders(bool failed, bool keepFailed);

// The running test's folder, made on its first use in the test.
inline std::filesystem::path TestDir() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("tidepop_" + std::to_string(getpid()) + "_" + name);
  std::vector<std::filesystem::path>& made = FoldersOfTheRunningTest();
  if (std::find(made.begin(), made.end(), dir) == made.end()) {
    std::filesystem::remove_all(dir);
    made.push_back(dir);
  }
  std::filesystem::create_directories(dir);
  return dir;
}

// The running test's folder, emptied.
inline std::filesystem::path FreshTestDir() {
  const std::filesystem::path dir = TestDir();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace plat_test
