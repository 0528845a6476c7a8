/*
 * Helpers that let the interface tests look at what was drawn and run in a home of their own.
 * Backdrop fills a surface with one known colour; FrameAsText and DrawnArea rely on that same
 * colour to tell untouched pixels from drawn ones. The text of a frame can then go to
 * ExpectMatchesGolden, which compares it with a stored file or rewrites that file. Environment
 * variables decide about rewriting and about saving pictures.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/display.h"
#include "platform/ui/ui_draw.h"

namespace uitest {

plat::Surface Backdrop(int32_t width, int32_t height) {
  plat::Surface surface(width, height);
  plat::FillRect(surface, plat::Rect{0, 0, width, height}, plat::ColorTo565(BackdropColour));
  return surface;
}

// One character per pixel and a newline after each row; right and bottom are exclusive. The
// rectangle is not clipped, so it must lie inside the surface.
std::string FrameAsText(const plat::Surface& surface, const plat::Rect& rect) {
  const plat::ui::Palette& c = plat::ui::Colours();
  const struct {
    uint16_t pixel;
    char mark;
  } legend[] = {{plat::ColorTo565(BackdropColour), ' '},
                {c.face, '.'},
                {c.light, 'w'},
                {c.shadow, 's'},
                {c.dark, 'd'},
                {c.text, '#'},
                {c.highlight, 'h'},
                {c.caption, 'c'}};
  std::string out;
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    for (int32_t x = rect.left; x < rect.right; ++x) {
      const uint16_t pixel = surface.Row(y)[x];
      char mark = '?';
      // The first match wins, so if two palette colours share a 565 value the earlier mark is
      // used. A colour outside the legend stays '?'.
      for (const auto& entry : legend) {
        if (entry.pixel == pixel) {
          mark = entry.mark;
          break;
        }
      }
      out += mark;
    }
    out += '\n';
  }
  return out;
}

// Smallest rectangle around all pixels that differ from the backdrop; a single one at (3, 5) gives
// {3, 5, 4, 6}. Anything drawn in the backdrop colour itself goes unnoticed.
plat::Rect DrawnArea(const plat::Surface& surface) {
  const uint16_t backdrop = plat::ColorTo565(BackdropColour);
  // Starts inside out so that the first drawn pixel sets all four edges. With nothing drawn it is
  // returned like this, with left beyond right.
  plat::Rect area{surface.width, surface.height, 0, 0};
  for (int32_t y = 0; y < surface.height; ++y) {
    for (int32_t x = 0; x < surface.width; ++x) {
      if (surface.Row(y)[x] == backdrop) continue;
      area.left = std::min(area.left, x);
      area.top = std::min(area.top, y);
      area.right = std::max(area.right, x + 1);
      area.bottom = std::max(area.bottom, y + 1);
    }
  }
  return area;
}

void WritePngIfAsked(const plat::Surface& surface, const std::string& name) {
  const char* dir = std::getenv("TIDEPOP_UI_PNG_DIR");
  if (dir == nullptr) return;
  std::vector<uint8_t> rgb;
  for (uint16_t pixel : surface.pixels) {
    uint8_t r, g, b;
    plat::Expand565(pixel, r, g, b);
    rgb.insert(rgb.end(), {r, g, b});
  }
  plat::WritePng(std::string(dir) + "/" + name + ".png", rgb, surface.width, surface.height);
}

void ExpectMatchesGolden(const std::string& text, const std::string& name) {
  const std::string path = std::string(TIDEPOP_TEST_DATA_DIR) + "/ui/" + name;
  // With the variable set the file is rewritten and nothing is compared, so such a run proves
  // nothing about the frame.
  if (std::getenv("TIDEPOP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  // ASSERT_TRUE leaves only this function; the calling test goes on.
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::ostringstream golden;
  golden << in.rdbuf();
  EXPECT_TRUE(golden.str() == text) << name << " differs from its golden frame; the frame drawn now:\n" << text;
}

}  // namespace uitest

#include <filesystem>

#include "platform/paths.h"
#include "platform/settings.h"

namespace uitest {

// Call it from a running test or its SetUp, as the folder is named after the current test, such as
// ui.Pause.ThePauseKeyToo. A second call in the same test empties the folder again.
std::string FreshHome() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path home = std::filesystem::path(TIDEPOP_BINARY_DIR) / "test-home" /
                                     ("ui." + std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  plat::SetHomeOverride(home.string());
  plat::SetSettingsFile(plat::UserConfigDir() + "/settings.ini");
  return home.string();
}

}  // namespace uitest
