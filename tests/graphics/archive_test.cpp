#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  void Open(const std::map<int32_t, TestPicture>& pictures = {}, int32_t rows = 2430) {
    archive_->Write(pictures, rows);
    ASSERT_TRUE(OpenPictureArchive());
    gfx::ArchiveStats() = {};
  }
  int LoadedCount(int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i) n += IsPictureLoaded(static_cast<int16_t>(i));
    return n;
  }
  std::unique_ptr<TestArchive> archive_;
};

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
  std::filesystem::resize_file(archive_->Dir() / "entry.dat", 15);
  EXPECT_FALSE(OpenPictureArchive());
  EXPECT_EQ(PictureArchiveFailedFile(), (archive_->Dir() / "entry.dat").string());
}

TEST_F(ArchiveLoading, RowsPastTheTableAreIgnored) {
  Open({{2428, Solid(2, 2, 0xF80000)}}, 2500);
  EXPECT_EQ(PictureCount(), PictureTableRows);
  LoadPictureRange(2420, 32767);
  EXPECT_TRUE(IsPictureLoaded(2428));
  EXPECT_FALSE(IsPictureLoaded(2429));  // its end lies in a row past the table
  EXPECT_EQ(Picture(2430), nullptr);
  EXPECT_EQ(PictureArchiveFailedFile(), "");
}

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
  huge.padding = ArchiveReadBufferSize;
  Open({{20, huge}});
  LoadPictureRange(19, 21);
  EXPECT_TRUE(IsPictureLoaded(19));
  EXPECT_FALSE(IsPictureLoaded(20));
  EXPECT_TRUE(IsPictureLoaded(21));
  EXPECT_EQ(DrawPicture(20, 0, 0), 0);
}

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

struct RowDamage {
  const char* what;
  int32_t row, field, bytes;
  uint32_t value;
};
void PrintTo(const RowDamage& d, std::ostream* os) { *os << d.what; }

class DamagedRows : public ArchiveLoading, public testing::WithParamInterface<RowDamage> {};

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

INSTANTIATE_TEST_SUITE_P(All, DamagedRows,
                         testing::Values(RowDamage{"next offset goes backwards", 31, 0, 4, 0},
                                         RowDamage{"next offset past the file", 31, 0, 4, 0xFFFFFFF0},
                                         RowDamage{"zero width", 30, 4, 2, 0},
                                         RowDamage{"negative height", 30, 6, 2, 0xFFFF},
                                         RowDamage{"wider than its bitmap", 30, 4, 2, 3}),
                         gfxtest::CaseName);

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
  LoadPictureRange(0, 2428);
  EXPECT_EQ(LoadedCount(0, 2428), 2429);
  ClosePictureArchive();
  EXPECT_FALSE(PictureArchiveOpen());
  EXPECT_EQ(LoadedCount(0, 2428), 0);
  EXPECT_EQ(Picture(0), nullptr);
}

}  // namespace
