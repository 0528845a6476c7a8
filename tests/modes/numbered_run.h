// The set-up of the tests that run whole screens in-process: the headless
// backend, every record at its start, no sound, and an archive of one-pixel
// pictures whose colours tell which picture was drawn where.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/sprites/numbered_pictures.h"

class NumberedRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
  }
  void SetUp() override {
    ResetRecords();
    pictures_ = std::make_unique<spritetest::NumberedPictures>();
  }
  void TearDown() override { pictures_.reset(); }
  static void ResetRecords() {
    ResetShellState();
    ResetConfig();
    GameConfig.musicOn = 0;
    GameConfig.soundOn = 0;
    ResetRulesState();
  }
  std::unique_ptr<spritetest::NumberedPictures> pictures_;
};
