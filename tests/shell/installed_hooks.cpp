// Every test runs with the frame service and the music wired to the shell,
// as a started game has them.
#include <gtest/gtest.h>

#include "shell/shell_hooks.h"

namespace {

class ShellHooksEnvironment : public testing::Environment {
 public:
  void SetUp() override { InstallShellHooks(); }
};

[[maybe_unused]] const testing::Environment* const Installed =
    testing::AddGlobalTestEnvironment(new ShellHooksEnvironment);

}  // namespace
