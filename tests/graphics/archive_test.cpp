/*
 * Writes a picture pack into a directory, opens it through the archive calls and checks which
 * picture numbers can then be loaded, freed or drawn. A pack is two files: entry.dat holds 16-byte
 * rows, each giving a block's offset and the picture's size, and Pict.dat holds the blocks. A
 * block ends where the next row's offset says, so one changed row can spoil the picture before it.
 * Tests change the files after Write and before OpenPictureArchive, then read gfx::ArchiveStats, a
 * shared counter, to see how many reads and decodes a load took.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "graphics/picture_archive.h"
#include "graphics/pictures.h"
#include "tests/graphics/test_archive.h"

namespace {

using gfxtest::Solid;
using gfxtest::TestArchive;
using gfxtest::TestPicture;

class ArchiveLoading : public testing::Test {
 protected:
  void SetUp() override {
    gfxtest::ResetGraphicsWithWorkSurface();
    archive_ = std::make_unique<TestArchive>(testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { archive_.reset(); }
  // The default 2430 rows are numbered 0 to 2429; the last one gives picture 2428 its end. The
  // counters are cleared after opening, so a test counts its own loads only.
  void Open(const std::map<int32_t, TestPicture>& pictures = {}, int32_t rows = 2430) {
    archive_->Write(pictures, rows);
    ASSERT_TRUE(OpenPictureArchive());
    gfx::ArchiveStats() = {};
  }
  // Both ends count: 3 to 9 gives at most 7.
  int LoadedCount(int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i) n += IsPictureLoaded(static_cast<int16_t>(i));
    return n;
  }
  std::unique_ptr<TestArchive> archive_;
};

// Pict.dat goes first, while entry.dat is still there, so the failure can only be about Pict.dat.
// With both gone entry.dat is the one named, which fixes the order in which they are tried.
TEST_F(ArchiveLoading, MissingFilesAreNamed) {
  archive_->Write({});
  std::filesystem::remove(archive_->Dir() / "Pict.dat");
  EXPECT_FALSE(OpenPictureArchive());
  EXPECT_EQ(PictureArchiveFailedFile(), (archive_->Dir() / "Pict.dat").string());
  std::filesystem::remove(archive_->Dir() / "entry.dat");
  EXPECT_FALSE(OpenPictureArchive());
  EXPECT_EQ(PictureArchiveFailedFile(), (archive_->Dir() / "entry.dat").string());
  EXPECT_FALSE(PictureArchiveOpen());
  EXPECT_EQ(LoadPictureRange(0, 2428), 0);
  EXPECT_FALSE(IsPictureLoaded(0));
}

TEST_F(ArchiveLoading, IndexWithoutAWholeRowIsRefused) {
  archive_->Write({});
  // One byte short of a single 16-byte row.
  std::filesystem::resize_file(archive_->Dir() / "entry.dat", 15);
  EXPECT_FALSE(OpenPictureArchive());
  EXPECT_EQ(PictureArchiveFailedFile(), (archive_->Dir() / "entry.dat").string());
}

// What start-up checks: every row points inside Pict.dat at a bitmap that
// decodes, and the last row ends where Pict.dat ends.
TEST_F(ArchiveLoading, TheStartUpCheckNamesTheFirstDamagedPicture) {
  // The block offset is the first four bytes of a row, so row 1000 is read at byte 16000 of
  // entry.dat.
  const auto offsetOf = [this](int32_t row) {
    std::ifstream index(archive_->Dir() / "entry.dat", std::ios::binary);
    index.seekg(row * 16);
    uint32_t offset = 0;
    index.read(reinterpret_cast<char*>(&offset), 4);
    return offset;
  };
  struct Case {
    const char* what;
    std::map<int32_t, TestPicture> pictures;
    std::function<void()> damage;
    // The picture number FirstDamagedPicture must give, or -1 when the pack is whole.
    int32_t first;
  };
  TestPicture garbage;
  garbage.rawBlock.assign(80, 0x5A);
  const std::filesystem::path dir = archive_->Dir();
  // Cutting Pict.dat ten bytes into block 1000 leaves blocks 0 to 999 whole. Cutting entry.dat to
  // 1500 rows makes 1499 the last, and its offset is not the end of Pict.dat. Setting row 400's
  // offset to 0 is reported as 399, because that picture's block now ends before it starts.
  const Case cases[] = {
      {"whole", {}, [] {}, -1},
      {"Pict.dat cut", {}, [&] { std::filesystem::resize_file(dir / "Pict.dat", offsetOf(1000) + 10); }, 1000},
      {"Pict.dat grown", {}, [&] { std::ofstream(dir / "Pict.dat", std::ios::app) << "tail"; }, 2429},
      {"entry.dat cut", {}, [&] { std::filesystem::resize_file(dir / "entry.dat", 1500 * 16); }, 1499},
      {"a block of garbage", {{700, garbage}}, [] {}, 700},
      {"a row larger than its bitmap", {}, [&] { archive_->PatchIndex(300, 4, 50, 2); }, 300},
      {"a row pointing back", {}, [&] { archive_->PatchIndex(400, 0, 0, 4); }, 399},
  };
  // The test archive writes a block for its last row too; in a pack that
  // row only marks where Pict.dat ends.
  const auto writeWhole = [&](const std::map<int32_t, TestPicture>& pictures) {
    archive_->Write(pictures);
    std::filesystem::resize_file(dir / "Pict.dat", offsetOf(2429));
  };
  for (const Case& c : cases) {
    // Each damage alters the files on disk, so the pack is written afresh before every case.
    writeWhole(c.pictures);
    c.damage();
    ASSERT_TRUE(OpenPictureArchive()) << c.what;
    EXPECT_EQ(FirstDamagedPicture(), c.first) << c.what;
    ClosePictureArchive();
  }
  // A number the pack leaves out (no size, an empty block) is no damage.
  writeWhole({});
  // Width and height are two bytes each, at 4 and 6, so one four-byte zero clears both. Row 6 then
  // takes row 5's offset, which leaves row 5 a block of no bytes.
  archive_->PatchIndex(5, 4, 0, 4);            // no width, no height
  archive_->PatchIndex(6, 0, offsetOf(5), 4);  // and an empty block
  ASSERT_TRUE(OpenPictureArchive());
  EXPECT_EQ(FirstDamagedPicture(), -1);
  ClosePictureArchive();
}

TEST_F(ArchiveLoading, RowsPastTheTableAreIgnored) {
  Open({{2428, Solid(2, 2, 0xF80000)}}, 2500);
  EXPECT_EQ(PictureCount(), PictureTableRows);
  // 32767 is the largest number an int16_t holds, so the range runs far past both the table and
  // the 2500 rows in the file.
  LoadPictureRange(2420, 32767);
  EXPECT_TRUE(IsPictureLoaded(2428));
  EXPECT_FALSE(IsPictureLoaded(2429));  // its end lies in a row past the table
  EXPECT_EQ(Picture(2430), nullptr);
  EXPECT_EQ(PictureArchiveFailedFile(), "");
}

// Of the seven numbers 3 to 9, two are loaded already, which leaves five to decode. The one read
// spans the blocks of 5 and 7 as well, rather than being split around them.
TEST_F(ArchiveLoading, RangeWithSomeLoadedDecodesOnlyTheOthersInOneRead) {
  Open();
  LoadPicture(5);
  LoadPicture(7);
  gfx::ArchiveStats() = {};
  LoadPictureRange(3, 9);
  EXPECT_EQ(gfx::ArchiveStats().reads, 1);
  EXPECT_EQ(gfx::ArchiveStats().decodes, 5);
  EXPECT_EQ(LoadedCount(3, 9), 7);
}

TEST_F(ArchiveLoading, RangeInsideALoadedRangeDecodesNothing) {
  Open();
  LoadPictureRange(792, 831);
  gfx::ArchiveStats() = {};
  LoadPictureRange(821, 831);
  EXPECT_EQ(gfx::ArchiveStats().decodes, 0);
  EXPECT_EQ(LoadedCount(792, 831), 40);
}

// Blocks 10 and 11 take 24 MB, and 12 would make it 36 MB, so a second read starts there and has
// room for 12, 13 and the small 14.
TEST_F(ArchiveLoading, BatchOverTheBufferIsSplitAndEachPictureDecodedOnce) {
  TestPicture big = Solid(1, 1, 0x00F800);
  big.padding = 12 * 1024 * 1024;
  Open({{10, big}, {11, big}, {12, big}, {13, big}, {14, Solid(1, 1, 0)}});
  LoadPictureRange(10, 14);
  EXPECT_EQ(gfx::ArchiveStats().decodes, 5);
  EXPECT_EQ(gfx::ArchiveStats().reads, 2);  // two 12 MB blocks fit 32 MB, the third does not
  EXPECT_EQ(LoadedCount(10, 14), 5);
}

TEST_F(ArchiveLoading, PictureLargerThanTheBufferStaysUnloaded) {
  TestPicture huge = Solid(1, 1, 0x00F800);
  // The padding alone is as large as the buffer, so with the bitmap added the block cannot fit
  // even in a read of its own. The neighbours 19 and 21 must still load.
  huge.padding = ArchiveReadBufferSize;
  Open({{20, huge}});
  LoadPictureRange(19, 21);
  EXPECT_TRUE(IsPictureLoaded(19));
  EXPECT_FALSE(IsPictureLoaded(20));
  EXPECT_TRUE(IsPictureLoaded(21));
  EXPECT_EQ(DrawPicture(20, 0, 0), 0);
}

// The numbers tried are an unloaded one, a negative one, the first past the table and the largest
// int16_t. The range -5 to 3 starts outside and stops just before the loaded picture 4.
TEST_F(ArchiveLoading, FreeingNeverLoadedOrOutsideNumbersDoesNothing) {
  Open();
  LoadPicture(4);
  for (int16_t n : {int16_t{3}, int16_t{-1}, int16_t{2430}, int16_t{32767}}) FreePicture(n);
  FreePictureRange(-5, 3);
  EXPECT_TRUE(IsPictureLoaded(4));
  FreePicture(4);
  EXPECT_FALSE(IsPictureLoaded(4));
  LoadPicture(4);  // loaded again: decoded again
  EXPECT_EQ(gfx::ArchiveStats().decodes, 2);
}

// field is the byte within the 16-byte row: 0 for the block offset, 4 for the width, 6 for the
// height. bytes says how much of value is written there.
struct RowDamage {
  const char* what;
  int32_t row, field, bytes;
  uint32_t value;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowDamage.
void PrintTo(const RowDamage& d, std::ostream* os) { *os << d.what; }

class DamagedRows : public ArchiveLoading, public testing::WithParamInterface<RowDamage> {};

// Picture 30 is the one spoilt even when row 31 is patched, since row 31 says where block 30 ends.
// Picture 31 is left unchecked because those cases move its own start too; 28 and 32 lie clear of
// the patched rows.
TEST_P(DamagedRows, MakeOnlyThatPictureUnloadable) {
  archive_->Write({{30, Solid(2, 2, 0xF80000)}});
  const RowDamage& d = GetParam();
  archive_->PatchIndex(d.row, d.field, d.value, d.bytes);
  ASSERT_TRUE(OpenPictureArchive());
  LoadPictureRange(28, 32);
  EXPECT_FALSE(IsPictureLoaded(30));
  EXPECT_TRUE(IsPictureLoaded(28));
  EXPECT_TRUE(IsPictureLoaded(32));
}

// As a signed 16-bit height 0xFFFF is -1, and a width of 3 is one more than the 2x2 bitmap has.
INSTANTIATE_TEST_SUITE_P(All, DamagedRows,
                         testing::Values(RowDamage{"next offset goes backwards", 31, 0, 4, 0},
                                         RowDamage{"next offset past the file", 31, 0, 4, 0xFFFFFFF0},
                                         RowDamage{"zero width", 30, 4, 2, 0},
                                         RowDamage{"negative height", 30, 6, 2, 0xFFFF},
                                         RowDamage{"wider than its bitmap", 30, 4, 2, 3}),
                         gfxtest::CaseName);

// Here the index row is in order and the block itself is bad, so the failure comes from decoding.
// Pixel 0 of row 0 is where the picture would have been drawn.
TEST_F(ArchiveLoading, DamagedBitmapStaysUnloadedAndDrawsNothing) {
  TestPicture broken = Solid(4, 4, 0xF80000);
  broken.rawBlock = std::vector<uint8_t>(80, 0xEE);
  Open({{40, broken}});
  LoadPictureRange(39, 41);
  EXPECT_FALSE(IsPictureLoaded(40));
  EXPECT_TRUE(IsPictureLoaded(41));
  DrawPicture(40, 0, 0);
  EXPECT_EQ(DisplayState.WorkSurface.Row(0)[0], 0);
}

// The key is held as a 16-bit pixel: 0xF81F is 31 << 11 | 31, full red and blue without green.
// Picture 51 has no key flag and must come out with its key off.
TEST_F(ArchiveLoading, IndexRowGivesSizeAndKey) {
  TestPicture keyed = Solid(5, 3, 0xF80000);
  keyed.keyFlag = 1;
  keyed.keyColour = gfxtest::Magenta;
  Open({{50, keyed}, {51, Solid(2, 7, 0)}});
  LoadPictureRange(50, 51);
  const PictureEntry* p = Picture(50);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->rect.right, 5);
  EXPECT_EQ(p->rect.bottom, 3);
  EXPECT_TRUE(p->surface->keyEnabled);
  EXPECT_EQ(p->surface->keyValue, 0xF81F);
  EXPECT_FALSE(Picture(51)->surface->keyEnabled);
}

TEST_F(ArchiveLoading, CloseFreesEverything) {
  Open();
  // Row 2429 is left out, as it has no following row to end its block; 0 to 2428 makes 2429
  // pictures.
  LoadPictureRange(0, 2428);
  EXPECT_EQ(LoadedCount(0, 2428), 2429);
  ClosePictureArchive();
  EXPECT_FALSE(PictureArchiveOpen());
  EXPECT_EQ(LoadedCount(0, 2428), 0);
  EXPECT_EQ(Picture(0), nullptr);
}

}  // namespace
