// Whole-file reads and writes: bounded, never blocked by a pipe, through
// symbolic links, never over anything but a regular file, and safe when two
// copies of the game write the same file at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/test_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads with the standard library and not with the code under test, so an error in the reader
// cannot hide one in the writer. A file that cannot be opened gives an empty string.
std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileIo, ReadsAreBoundedAndRefuseWhatIsNotARegularFile) {
  const fs::path dir = plat_test::FreshTestDir();
  std::ofstream(dir / "small") << "12345";
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  // The two statuses part where the file is longer than max: the whole read refuses it, the start
  // read succeeds with the first max bytes. A file of exactly max bytes, 5 of 5, is still read
  // whole.
  struct Case {
    fs::path path;
    size_t max;
    plat::ReadStatus whole, start;
    std::string bytes;  // what ReadFileStart gives
  };
  const Case cases[] = {
      {dir / "small", 5, plat::ReadStatus::Ok, plat::ReadStatus::Ok, "12345"},
      {dir / "small", 3, plat::ReadStatus::TooLarge, plat::ReadStatus::Ok, "123"},
      {dir / "none", 9, plat::ReadStatus::Missing, plat::ReadStatus::Missing, ""},
      {dir / "folder", 9, plat::ReadStatus::NotRegular, plat::ReadStatus::NotRegular, ""},
      {dir / "pipe", 9, plat::ReadStatus::NotRegular, plat::ReadStatus::NotRegular, ""},  // no writer: would hang
      {"/dev/zero", 9, plat::ReadStatus::NotRegular, plat::ReadStatus::NotRegular, ""},
  };
  for (const Case& c : cases) {
    std::string bytes, why;
    EXPECT_EQ(plat::ReadWholeFile(c.path, c.max, bytes, why), c.whole) << c.path;
    // Both reads share one buffer, so the order matters: the bytes checked next are those the
    // start read left, "123" for a limit of 3.
    EXPECT_EQ(plat::ReadFileStart(c.path, c.max, bytes, why), c.start) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
    // A missing file is an ordinary outcome and needs no reason; the other refusals must give one.
    if (c.start != plat::ReadStatus::Ok && c.start != plat::ReadStatus::Missing) {
      EXPECT_FALSE(why.empty()) << c.path;
    }
  }
  // Returning at all is part of the check, since a plain open of a pipe without a writer would
  // wait.
  EXPECT_EQ(plat::OpenRegularFile((dir / "pipe").string()), nullptr);
  EXPECT_EQ(plat::OpenRegularFile((dir / "folder").string()), nullptr);
  std::FILE* file = plat::OpenRegularFile((dir / "small").string());
  ASSERT_NE(file, nullptr);
  char first = 0;
  EXPECT_EQ(std::fread(&first, 1, 1, file), 1u);
  EXPECT_EQ(first, '1');
  // The caller owns the opened file and has to close it.
  std::fclose(file);
}

TEST(FileIo, AWriteGoesThroughSymbolicLinksToTheirTarget) {
  const fs::path dir = plat_test::FreshTestDir();
  fs::create_directory(dir / "real");
  std::ofstream(dir / "real" / "file") << "old";
  // A relative target counts from the folder that holds the link, not from the working directory.
  fs::create_symlink("real/file", dir / "hop");
  fs::create_symlink(dir / "hop", dir / "link");  // two hops, one relative
  // The target does not exist yet, so the write has to create it where the link points and leave
  // the link in place.
  fs::create_symlink("real/new", dir / "dangling");
  std::string longWay;  // a target of several hundred characters
  // With "real/file" after it the target is 2 * 150 + 9 = 309 characters, which a short fixed
  // buffer would cut off.
  for (int i = 0; i < 150; ++i) longWay += "./";
  fs::create_symlink(longWay + "real/file", dir / "long");
  std::string why;
  ASSERT_TRUE(plat::WriteWholeFile((dir / "long").string(), "long", why)) << why;
  EXPECT_EQ(Text(dir / "real" / "file"), "long");
  ASSERT_TRUE(plat::WriteWholeFile((dir / "link").string(), "new", why)) << why;
  // Renaming a new file over the path as given would turn the link into a regular file, so both
  // hops must still be links.
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_TRUE(fs::is_symlink(dir / "hop"));
  EXPECT_EQ(Text(dir / "real" / "file"), "new");
  ASSERT_TRUE(plat::WriteWholeFile((dir / "dangling").string(), "made", why)) << why;
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(Text(dir / "real" / "new"), "made");
  // Nothing but the files themselves is left in either folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2);
  // The five entries are real, hop, link, dangling and long; a leftover temporary would make a
  // sixth.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

TEST(FileIo, AWriteRefusesATargetThatIsNotARegularFile) {
  const fs::path dir = plat_test::FreshTestDir();
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  // Here the path itself is a link, so the refusal has to come from looking at what it leads to.
  fs::create_symlink(dir / "pipe", dir / "to-pipe");
  for (const char* name : {"folder", "pipe", "to-pipe"}) {
    std::string why;
    EXPECT_FALSE(plat::WriteWholeFile((dir / name).string(), "x", why)) << name;
    EXPECT_TRUE(why == "it is a folder" || why == "it is not a regular file") << name << ": " << why;
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  // Had the write replaced the pipe, a regular file would stand here.
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_TRUE(fs::is_symlink(dir / "to-pipe"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

// Whether or not it waits for the disk.
TEST(FileIo, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  for (const plat::Durability durability : {plat::Durability::Synced, plat::Durability::Cached}) {
    const fs::path dir = plat_test::FreshTestDir();
    // The old content is longer than the limit set below, so it has to be written before the limit
    // is in force.
    const std::string old(300, 'o');
    std::ofstream(dir / "file") << old;
    std::string why;
    bool written = true;
    {
      const plat_test::FileSizeLimit fullDisk(100);
      ASSERT_TRUE(fullDisk.Set());
      // 200 bytes cannot fit under a limit of 100, so the write fails partway, as it would on a
      // full disk.
      written = plat::WriteWholeFile((dir / "file").string(), std::string(200, 'n'), why, durability);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(Text(dir / "file"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // A failed write must not get in the way of the next one to the same path.
    ASSERT_TRUE(plat::WriteWholeFile((dir / "file").string(), "new", why, durability)) << why;
    EXPECT_EQ(Text(dir / "file"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
}

TEST(FileIo, TwoWritersAtOnceNeverTearTheFile) {
  const fs::path dir = plat_test::FreshTestDir();
  const std::string path = (dir / "file").string();
  // The contents differ in letter and in length, so a cut or mixed file equals neither: a's
  // written over the longer text would, for example, leave 20000 b's at the end.
  const std::string a(70000, 'a'), b(90000, 'b');
  std::string why;
  // The file must exist before the reader starts, because a missing one reads as empty and would
  // count as torn.
  ASSERT_TRUE(plat::WriteWholeFile(path, a, why));
  std::atomic<int> failures{0};
  auto writer = [&](const std::string& content) {
    for (int i = 0; i < 60; ++i) {
      std::string error;
      // The threads count failures in an atomic, and the test thread checks the total once they
      // have ended.
      if (!plat::WriteWholeFile(path, content, error)) ++failures;
    }
  };
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      const std::string seen = Text(path);
      if (seen != a && seen != b) ++torn;
    }
  });
  std::thread first(writer, a), second(writer, b);
  first.join();
  second.join();
  // Set after both writers are joined, so the reader keeps looking through all 120 writes.
  done = true;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIo, ANewFileTakesTheUsualModeAndAReplacedOneKeepsItsOwn) {
  const fs::path dir = plat_test::FreshTestDir();
  std::string why;
  // The mask belongs to the whole process, so it is fixed for the two creations and then put back.
  // With 022 a file asked for as 0666 ends up as 0644.
  const mode_t mask = umask(022);
  ASSERT_TRUE(plat::WriteWholeFile((dir / "new").string(), "x", why));
  { const plat::FileLock lock((dir / "new.lock").string(), 0); }  // another copy opens it read-write too
  umask(mask);
  EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms(0644));
  // The lock object is already gone, so this also relies on its file staying on disk after
  // release.
  EXPECT_EQ(fs::status(dir / "new.lock").permissions(), fs::perms(0644));
  std::ofstream(dir / "own") << "y";
  // A mode other than the 0644 of a new file, so that keeping it can be told from taking the
  // default.
  fs::permissions(dir / "own", fs::perms(0600));
  ASSERT_TRUE(plat::WriteWholeFile((dir / "own").string(), "z", why));
  EXPECT_EQ(fs::status(dir / "own").permissions(), fs::perms(0600));
}

}  // namespace
