// The map source writer and the reader are one pair: every map of the data
// pack written as text compiles back to the same 920 bytes, and the text the
// writer makes is the form the README describes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/map_source.h"

namespace {
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MapSource, EveryShippedMapWrittenAsTextCompilesToItsOwnBytes) {
  int maps = 0;
  for (const char* folder : {"MAP", "VS", "COM"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TIDEPOP_BINARY_DIR) / folder)) {
      const std::string bytes = ReadBytes(entry.path());
      MapImageRecord image;
      ASSERT_TRUE(DecodeMapImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image)) << entry.path();
      const std::string text = WriteMapSource(image, "round trip");
      const MapSourceResult back = CompileMapSource(text, folder);
      ASSERT_TRUE(back.ok) << entry.path() << " line " << back.line << ": " << back.message << "\n" << text;
      uint8_t again[MapFileSize];
      EncodeMapImage(back.image, again);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(again), sizeof again), bytes) << entry.path();
      ++maps;
    }
  }
  EXPECT_GT(maps, 400);
}

TEST(MapSource, WriterGivesTheReadmeFormRowByRow) {
  MapImageRecord image;
  image.Layout = 1;
  image.Background = 247;
  image.Background2 = 260;
  image.Music = 3;
  image.AllowedColours[0] = image.AllowedColours[4] = 1;
  image.ForcedKinds[0] = {9, 1};
  image.ForcedKinds[1] = {13, -1};
  const MapBubble bubbles[] = {
      {1, 0, 0},  {5, 2, 0}, {1, 2, 0},   // a cell named twice keeps its last kind
      {14, 3, 0},                         // an effect has no character: left out
      {15, 6, 1}, {1, 0, 3}, {11, 1, 3},  // row 2 empty, trailing cells left out
      {1, 25, 3},                         // outside the grid arrays
  };
  int n = 0;
  for (const MapBubble& b : bubbles) image.Bubbles[n++] = b;
  EXPECT_EQ(WriteMapSource(image, "made by hand"),
            "# made by hand\n"
            "layout 1\n"
            "background 247\n"
            "overlay 260\n"
            "music 3\n"
            "colours 1 5\n"
            "forced *@1 ?@-1\n"
            "field\n"
            "1 . 1\n"
            " . . . . . . a\n"
            ".\n"
            " 1 B\n");
}
// A line of white space the reader splits into no word at all (a vertical
// tab, a form feed, as an editor of another system may leave) is a blank
// line, in the header and in the field, as spaces and tabs are.
TEST(MapSource, ALineOfAnyWhiteSpaceIsBlank) {
  const std::string head = "layout 1\nbackground 247\noverlay 260\nmusic 3\ncolours 1 5\n";
  const std::string field = "field\n1 . 1\n 5 5\n";
  const MapSourceResult plain = CompileMapSource(head + field, "MAP");
  ASSERT_TRUE(plain.ok) << plain.message;
  uint8_t expected[MapFileSize];
  EncodeMapImage(plain.image, expected);
  for (const char* blank : {"\v", "\f", " \v\t", "\f\r", "\v # a note"}) {
    for (const std::string& text :
         {std::string(blank) + "\n" + head + field, head + blank + "\n" + field, head + field + blank + "\n"}) {
      const MapSourceResult read = CompileMapSource(text, "MAP");
      ASSERT_TRUE(read.ok) << "line " << read.line << ": " << read.message;
      uint8_t bytes[MapFileSize];
      EncodeMapImage(read.image, bytes);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes),
                std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    }
  }
}
}  // namespace
