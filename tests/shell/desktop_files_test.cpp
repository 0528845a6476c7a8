// What the installed game tells people about itself: the manual page names
// every option of --help, and the About box names this platform and version.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "resources/menu_resource.h"
#include "shell/harness_options.h"

namespace {

std::string ReadSource(const char* relative) {
  std::ifstream in(std::string(TIDEPOP_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DesktopFiles, ManualPageNamesEveryOptionOfHelp) {
  const std::string usage = HarnessUsage();
  std::string page = ReadSource("resources/tidepop.6");
  ASSERT_FALSE(page.empty());
  // roff writes a minus sign in an option as "\-".
  for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) page.erase(at, 1);
  // Every "--" followed by a lower-case word (with its hyphens). Scanned by
  // hand: std::regex trips GCC's uninitialised-use warning in sanitized builds.
  const auto word = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  std::set<std::string> options;
  for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    if (at + 2 >= usage.size() || usage[at + 2] < 'a' || usage[at + 2] > 'z') continue;
    size_t end = at + 2;
    while (end < usage.size() && word(usage[end])) ++end;
    options.insert(usage.substr(at, end - at));
  }
  ASSERT_GT(options.size(), 10u);
  for (const std::string& name : options)
    EXPECT_NE(page.find(name), std::string::npos) << name << " is not in the manual";
}

TEST(DesktopFiles, AboutBoxNamesThisPlatformAndVersion) {
  for (const int32_t id : {106, 113}) {
    const plat::ui::DialogTemplate* box = LoadDialogResource(id);
    ASSERT_NE(box, nullptr) << id;
    bool named = false;
    for (const auto& control : box->controls) {
      const std::string text = control.text;
      EXPECT_EQ(text.find("Windows"), std::string::npos) << text;
      if (text.find("Linux") != std::string::npos && text.find(TIDEPOP_VERSION) != std::string::npos) named = true;
    }
    EXPECT_TRUE(named) << box->caption;
  }
}

}  // namespace
