/*
 * Tests the settings store on two levels: functions that read and edit INI text held in a string,
 * and the reading and writing of a settings file on disk. The text tests fix what counts as a
 * value, which lines are ignored and how an edit leaves the rest untouched. The file tests then
 * repeat reads and writes through the path given to SetSettingsFile, and look at the raw contents
 * as well as the returned values.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/ini_text.h"
#include "tests/platform/test_dir.h"

namespace {

// Two sections of the same file that differ in one part of the path, used to show that a setting
// in one isn't found in the other.
constexpr const char* kRead = "SOFTWARE\\Korvane\\Tidemere\\1.0";
constexpr const char* kWritten = "SOFTWARE\\Korvane\\Orbtide\\1.0";

TEST(PlatIni, ValuesAreDecimalThirtyTwoBitNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  // The range runs from -2147483648 to 4294967295, and negative numbers wrap to their unsigned
  // 32-bit form: -1 becomes 4294967295. Leading zeros stay decimal, and a number followed by
  // anything else is refused whole, not cut short at the bad character.
  const Case cases[] = {
      {"0", 0u},
      {"1", 1u},
      {"4294967295", 4294967295u},
      {"-1", 0xFFFFFFFFu},
      {"-2147483648", 0x80000000u},
      {"007", 7u},
      {"4294967296", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ini::ParseValue(c.text), c.value) << c.text;
}

TEST(PlatIni, DamagedLinesAreSkippedNeverMisread) {
  // The text is joined from pieces because a zero byte would end a plain C string; the constructor
  // with a length keeps it.
  const std::string text = std::string(
                               "garbage without equals\r\n"
                               "ORPHAN=5\r\n"  // before any section
                               "[SOFTWARE\\Korvane\\Tidemere\\1.0]\r\n"
                               "  OPT_SOUND = 1  \r\n"
                               "OPT_MUSIC=two\r\n"
                               "=7\r\n"
                               "; OPT_CD=1\r\n"
                               "OPT_JOY1=3\r\n"
                               "OPT_JOY1=4\r\n"  // the first one decides
                               "[broken section\r\n"
                               "OPT_JOY2=1\r\n"                        // belongs to no section
                               "[software\\korvane\\tidemere\\1.0]\n"  // same key path, other case
                               "opt_key=") +
                           std::string("\0\xff", 2) +
                           "\n"
                           "OPT_LATE=9";  // no final newline
  struct Case {
    const char* name;
    std::optional<uint32_t> value;
  };
  // The last header repeats the section in another case, and OPT_LATE below it is still found, so
  // a search must go on past the section's first block. OPT_JOY2 isn't found, because a broken
  // header ends the section before it.
  const Case cases[] = {
      {"OPT_SOUND", 1u}, {"opt_sound", 1u},          {"OPT_MUSIC", std::nullopt}, {"OPT_CD", std::nullopt},
      {"OPT_JOY1", 3u},  {"OPT_JOY2", std::nullopt}, {"ORPHAN", std::nullopt},    {"OPT_KEY", std::nullopt},
      {"OPT_LATE", 9u},  {"", std::nullopt},
  };
  for (const Case& c : cases) {
    uint32_t value = 12345;
    const bool found = plat::ini::FindValue(text, kRead, c.name, value);
    // A failed search is turned into nullopt, so the number left in value plays no part in the
    // comparison.
    EXPECT_EQ(found ? std::optional<uint32_t>(value) : std::nullopt, c.value) << c.name;
  }
}

// Here before and after are whole files, so a change to an unrelated line fails the case too.
struct SetCase {
  const char* what;
  const char* before;
  const char* section;
  const char* name;
  uint32_t value;
  const char* after;
};

TEST(PlatIni, SetValueKeepsEveryOtherLine) {
  // A replaced line takes the caller's spelling, so x turns X=1 into x=5, while an existing header
  // keeps its own. A new section is set off by a blank line, and a missing final newline is
  // supplied first. "[A" is no header, so setting X in A adds a proper section and leaves the
  // damaged one alone.
  const SetCase cases[] = {
      {"empty file", "", "A", "X", 1, "[A]\nX=1\n"},
      {"replaced in place", "; c\n[A]\nX=1\nY=2\n", "A", "x", 5, "; c\n[A]\nx=5\nY=2\n"},
      {"unreadable value replaced", "[A]\nX=junk\n", "A", "X", 0, "[A]\nX=0\n"},
      {"added at the end of its section, before blank lines", "[A]\nX=1\n\n[B]\nY=2\n", "a", "Z", 3,
       "[A]\nX=1\nZ=3\n\n[B]\nY=2\n"},
      {"added to an empty section", "[A]\n[B]\nY=2\n", "A", "Z", 3, "[A]\nZ=3\n[B]\nY=2\n"},
      {"new section after the others", "[A]\nX=1", "B", "Y", 4294967295u, "[A]\nX=1\n\n[B]\nY=4294967295\n"},
      {"damaged lines kept", "junk\n[A\nX=1\n", "A", "X", 2, "junk\n[A\nX=1\n\n[A]\nX=2\n"},
  };
  for (const SetCase& c : cases) {
    std::string text = c.before;
    ASSERT_TRUE(plat::ini::SetValue(text, c.section, c.name, c.value)) << c.what;
    EXPECT_EQ(text, c.after) << c.what;
    uint32_t value = 0;
    EXPECT_TRUE(plat::ini::FindValue(text, c.section, c.name, value)) << c.what;
    EXPECT_EQ(value, c.value) << c.what;
  }
}

TEST(PlatIni, SetValueRefusesWhatTheFileCannotHold) {
  // Text like this would not read back as the same entry: X=Y would split at its equals sign, a
  // leading [ or ; would look like a header or a comment, and outer blanks are trimmed on reading.
  const std::pair<const char*, const char*> bad[] = {
      {"", "X"},   {"A", ""},   {"A\nB", "X"}, {"A", "X=Y"}, {"A", "X\nY"},
      {" A", "X"}, {"A", "X "}, {"A", "[X"},   {"A", ";X"},
  };
  for (const auto& [section, name] : bad) {
    std::string text = "[A]\nX=1\n";
    EXPECT_FALSE(plat::ini::SetValue(text, section, name, 1)) << section << " / " << name;
    EXPECT_EQ(text, "[A]\nX=1\n");
  }
}

// A value that is a name stands on its line as written, read back the same;
// one that would break the line or lose its blanks is refused.
TEST(PlatIni, SetTextWritesANameOrRefusesWhatTheLineCannotHold) {
  std::string text = "[A]\nX=1\n";
  ASSERT_TRUE(plat::ini::SetText(text, "A", "PAD", "rightshoulder"));
  std::string read;
  ASSERT_TRUE(plat::ini::FindText(text, "A", "PAD", read));
  EXPECT_EQ(read, "rightshoulder");
  EXPECT_EQ(text, "[A]\nX=1\nPAD=rightshoulder\n");
  for (const char* bad : {"a\nb", "a\rb", " a", "a "}) {
    // A refusal must leave the text as it was, so a copy is taken before the attempt.
    std::string before = text;
    EXPECT_FALSE(plat::ini::SetText(text, "A", "PAD", bad)) << bad;
    EXPECT_EQ(text, before);
  }
}

// Points the settings store at a file in a folder that isn't created here, so the first write has
// to make the folder as well.
class PlatSettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = plat_test::FreshTestDir() / "nested";
    path_ = (dir_ / "settings.ini").string();
    plat::SetSettingsFile(path_);
  }
  // The scratch directory is the parent of dir_; removing dir_ alone would leave it behind.
  void TearDown() override { std::filesystem::remove_all(dir_.parent_path()); }
  // Returns the raw text of the file, or an empty string if it can't be opened.
  std::string Contents() const {
    std::ifstream in(path_);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(PlatSettingsFile, RoundTripKeepsOtherSectionsAndLeavesNoTemporaryFile) {
  uint32_t value = 0;
  EXPECT_FALSE(plat::SettingsFileExists());
  EXPECT_FALSE(plat::ReadSetting(kRead, "OPT_SOUND", value));
  ASSERT_TRUE(plat::WriteSetting(kRead, "OPT_SOUND", 1));
  ASSERT_TRUE(plat::WriteSetting(kWritten, "OPT_MUSIC", 0));
  ASSERT_TRUE(plat::WriteSetting(kRead, "KEY1_FIRE", 32));
  ASSERT_TRUE(plat::WriteSetting(kRead, "OPT_SOUND", 0));
  EXPECT_TRUE(plat::SettingsFileExists());
  // OPT_SOUND was written twice but keeps its first position. KEY1_FIRE joined its own section,
  // although the other section already followed it.
  EXPECT_EQ(Contents(),
            "[SOFTWARE\\Korvane\\Tidemere\\1.0]\nOPT_SOUND=0\nKEY1_FIRE=32\n\n"
            "[SOFTWARE\\Korvane\\Orbtide\\1.0]\nOPT_MUSIC=0\n");
  ASSERT_TRUE(plat::ReadSetting(kRead, "KEY1_FIRE", value));
  EXPECT_EQ(value, 32u);
  EXPECT_FALSE(plat::ReadSetting(kWritten, "KEY1_FIRE", value));
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(PlatSettingsFile, ADamagedFileIsReadWhereItCanBeAndKeptOnWrite) {
  std::filesystem::create_directories(dir_);
  const std::string damaged = "\x01\x02[[[\n[SOFTWARE\\Korvane\\Tidemere\\1.0]\nOPT_SOUND=1\n= =\n";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the read below. Binary mode keeps the bytes as given.
  std::ofstream(path_, std::ios::binary) << damaged;
  uint32_t value = 0;
  ASSERT_TRUE(plat::ReadSetting(kRead, "OPT_SOUND", value));
  EXPECT_EQ(value, 1u);
  ASSERT_TRUE(plat::WriteSetting(kRead, "OPT_MUSIC", 1));
  // The unreadable "= =" line still counts as part of the section, so the new setting goes after
  // it.
  EXPECT_EQ(Contents(), damaged + "OPT_MUSIC=1\n");
}

TEST_F(PlatSettingsFile, AFolderInThePlaceOfTheFileIsNotWritten) {
  // This makes a folder named settings.ini itself. The write must report failure, and must not
  // replace the folder.
  std::filesystem::create_directories(path_);
  EXPECT_FALSE(plat::WriteSetting(kRead, "OPT_SOUND", 1));
  uint32_t value = 0;
  EXPECT_FALSE(plat::ReadSetting(kRead, "OPT_SOUND", value));
  EXPECT_TRUE(std::filesystem::is_directory(path_));
}

}  // namespace
