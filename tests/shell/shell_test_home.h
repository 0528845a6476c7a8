// A fresh, empty home folder per test, so the option file and the settings
// of one test never meet another's.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/settings.h"
#include "shell/config_store.h"
#include "shell/option_file.h"
#include "shell/settings_repair.h"

inline std::string FreshTestHome() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path home = std::filesystem::path(TIDEPOP_BINARY_DIR) / "test-home" /
                                     (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  plat::SetHomeOverride(home.string());
  plat::SetSettingsFile(plat::UserConfigDir() + "/settings.ini");
  ResetOptionFileWarnings();
  ResetSettingsStart();
  return home.string();
}

// A start's two reads and the repair after them, with what they tell (their
// message boxes) caught.
inline std::string StartCatchingBoxes() {
  ::testing::internal::CaptureStderr();
  LoadConfig();
  LoadConfig();
  RepairUnreadSettings();
  return ::testing::internal::GetCapturedStderr();
}
