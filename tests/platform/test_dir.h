// A fresh folder for the running test alone: CTest runs tests in parallel
// processes, so a shared name would let them trample each other's files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace plat_test {

inline std::filesystem::path FreshTestDir() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("tidepop_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace plat_test
