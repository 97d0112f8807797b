// Comparing two files' bytes: the answer for a pair is kept, so it must never outlive a change
// of either file, however the change hides (same size, the old modification time put back, the
// file replaced by another).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "base/AtomicWrite.h"
#include "base/FileContent.h"

namespace fs = std::filesystem;

TEST(FileContent, AKeptComparisonIsAskedAgainAfterEitherFileChanged)
{
  TTempFolder Dir;
  const fs::path A = Dir.Write("a.xml", "<Device Name=\"Axis\"/>");
  const fs::path B = Dir.Write("b.xml", "<Device Name=\"Axis\"/>");
  // Answers about files that just changed are not kept; these have stood long enough.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_TRUE(Same_File_Content(A, B));
  EXPECT_TRUE(Same_File_Content(A, B));

  // Same size, other bytes, the modification time put back.
  const fs::file_time_type Time = fs::last_write_time(B);
  Dir.Write("b.xml", "<Device Name=\"Axes\"/>");
  fs::last_write_time(B, Time);
  EXPECT_FALSE(Same_File_Content(A, B));

  // The first file brought to the same bytes by a replacement.
  ASSERT_TRUE(Write_File_Atomically(A, "<Device Name=\"Axes\"/>"));
  fs::last_write_time(A, Time);
  EXPECT_TRUE(Same_File_Content(A, B));

  Dir.Write("b.xml", "<Device Name=\"Axes\" />");
  EXPECT_FALSE(Same_File_Content(A, B));
  fs::remove(B);
  EXPECT_FALSE(Same_File_Content(A, B));
  fs::create_directory(B);
  EXPECT_FALSE(Same_File_Content(A, B));
}
