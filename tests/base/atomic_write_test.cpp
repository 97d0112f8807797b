#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/AtomicWrite.h"

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
  TTempFolder Dir;
  const auto File = Dir.Write("ParGen.xml", "old");
  ASSERT_TRUE(Write_File_Atomically(File, "new content"));
  EXPECT_EQ(Read_File(File), "new content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path), {}), 1);
}

TEST(AtomicWrite, FilesThatBelongTogetherAreReplacedAllOrNone)
{
  TTempFolder Dir;
  const auto Bank1 = Dir.Write("bin/bank1.bin", "old bank 1");
  // The second file cannot be written: its folder does not exist.
  EXPECT_FALSE(Write_Files_Atomically({{Bank1, "new bank 1"}, {Dir.Path / "missing" / "bank2.bin", "new bank 2"}}));
  EXPECT_EQ(Read_File(Bank1), "old bank 1");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path / "bin"), {}), 1);
}
