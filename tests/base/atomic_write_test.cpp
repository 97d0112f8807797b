/*
 * Checks that single and grouped file writes replace their targets whole or not at all, and leave
 * no temporaries behind. While it is alive, TAtomic_Write_Faults either fails the Nth call of a
 * named step, optionally with a chosen error, or just logs each call. This lets each test walk
 * through write, sync, link and rename failures and compare the folder before and after. Failures
 * come back as a TWrite_Result that tests as false and carries the system's error text.
 * Keep_Unreadable_File and the clearing of stale temporaries are checked the same way.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

#include "AtomicWriteFaults.h"
#include "TempFolder.h"
#include "base/AtomicWrite.h"

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
  TTempFolder Dir;
  const auto File = Dir.Write("ParGen.xml", "old");
  ASSERT_TRUE(Write_File_Atomically(File, "new content"));
  EXPECT_EQ(Read_File(File), "new content");
  // Counting the directory's entries: exactly 1 means the replaced file stands alone, with no
  // temporary beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path), {}), 1);
}

TEST(AtomicWrite, FilesThatBelongTogetherAreReplacedAllOrNone)
{
  TTempFolder Dir;
  const auto Bank1 = Dir.Write("bin/bank1.bin", "old bank 1");
  // The second file cannot be written: its folder does not exist.
  EXPECT_FALSE(Write_Files_Atomically({{Bank1, "new bank 1"}, {Dir.Path / "missing" / "bank2.bin", "new bank 2"}}));
  EXPECT_EQ(Read_File(Bank1), "old bank 1");
  // Only bank1.bin is left in bin, so the temporary made for it before the second file failed was
  // removed too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path / "bin"), {}), 1);
}

namespace {

// The files of a folder, by name, with their contents; temporaries and kept copies included.
std::map<std::string, std::string> Folder_Files(const std::filesystem::path& Folder)
{
  // The std::map orders the names, so two snapshots compare equal whatever order the directory
  // iteration gives.
  std::map<std::string, std::string> Files;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    Files[Entry.path().filename().string()] = Read_File(Entry.path());
  return Files;
}

TWrite_Result Write_Pair(const std::filesystem::path& Folder)
{
  // The same two files, bank1.bin listed first, for every fault case, so each step count in the
  // tables means the same call on every run.
  return Write_Files_Atomically({{Folder / "bank1.bin", "new 1"}, {Folder / "bank2.bin", "new 2"}});
}

} // namespace

TEST(AtomicWrite, AFailureAtAnyStepLeavesThePreviousFilesAndIsReported)
{
  const struct {
    const char* Step;
    int At;
  } Faults[] = {
      {"write", 1},  {"write", 2}, // the content of either file
      {"sync", 1},   {"sync", 2},  // either temporary file
      {"rename", 1},               // the first replacement: nothing replaced yet
      {"rename", 2},               // the second: the first gets its old file back
      {"sync", 3},                 // the folder after both renames: both get their old files back
  };
  // Without earlier files the folder starts empty, so a failed write must remove whatever it
  // created rather than restore anything.
  for (const bool Earlier_Files : {true, false}) {
    for (const auto& Fault : Faults) {
      const std::string What = std::string(Fault.Step) + " " + std::to_string(Fault.At) +
                               (Earlier_Files ? ", with earlier files" : ", first write");
      TTempFolder Dir;
      if (Earlier_Files) {
        Dir.Write("bank1.bin", "old 1");
        Dir.Write("bank2.bin", "old 2");
      }
      const std::map<std::string, std::string> Before = Folder_Files(Dir.Path);
      // Faulty lives only to the end of this iteration, so only this Write_Pair call meets the
      // fault.
      TAtomic_Write_Faults Faulty(Fault.Step, Fault.At);
      EXPECT_FALSE(Write_Pair(Dir.Path)) << What;
      EXPECT_EQ(Folder_Files(Dir.Path), Before) << What;
    }
  }
}

TEST(AtomicWrite, TheFolderIsSyncedAfterTheRenames)
{
  TTempFolder Dir;
  Dir.Write("bank1.bin", "old 1");
  TAtomic_Write_Faults Logged;
  ASSERT_TRUE(Write_Pair(Dir.Path));
  EXPECT_EQ(Folder_Files(Dir.Path),
            (std::map<std::string, std::string>{{"bank1.bin", "new 1"}, {"bank2.bin", "new 2"}}));
  std::vector<std::string> Tail;
  for (const std::string& Call : Logged.Log)
    if (Call == "rename" || Call.starts_with("sync")) Tail.push_back(Call);
  // Both temporaries reach the disk before the first rename, and the folder is synced once, only
  // after the second rename.
  EXPECT_EQ(Tail, (std::vector<std::string>{"sync file", "sync file", "rename", "rename", "sync folder"}));
}

TEST(AtomicWrite, WithoutHardLinksTheOldFileIsKeptAsACopy)
{
  TTempFolder Dir;
  Dir.Write("bank1.bin", "old 1");
  Dir.Write("bank2.bin", "old 2");
  {
    // With linking failing, the write must still succeed by keeping the old files as copies. The
    // scope ends this fault before the second part.
    TAtomic_Write_Faults No_Links("link");
    ASSERT_TRUE(Write_Pair(Dir.Path));
  }
  EXPECT_EQ(Folder_Files(Dir.Path),
            (std::map<std::string, std::string>{{"bank1.bin", "new 1"}, {"bank2.bin", "new 2"}}));
  // Renames 1 and 2 keep the copies, 3 replaces bank 1 and 4 fails: bank 1 is put back from its copy.
  TAtomic_Write_Faults No_Links_And_A_Failing_Rename("link");
  // Wraps the Rename currently installed, captured by value, in a counter, so only the fourth call
  // returns -1 and the others pass through unchanged.
  Atomic_Write_Calls().Rename = [Rename = Atomic_Write_Calls().Rename, Count = 0](const char* From,
                                                                                  const char* To) mutable {
    return ++Count == 4 ? -1 : Rename(From, To);
  };
  EXPECT_FALSE(Write_Files_Atomically({{Dir.Path / "bank1.bin", "third 1"}, {Dir.Path / "bank2.bin", "third 2"}}));
  EXPECT_EQ(Folder_Files(Dir.Path),
            (std::map<std::string, std::string>{{"bank1.bin", "new 1"}, {"bank2.bin", "new 2"}}));
}

TEST(AtomicWrite, AnUnreadableFileIsKeptWholeOrNotAtAll)
{
  TTempFolder Dir;
  const auto File = Dir.Write("ParGen.xml", "<Par_Gen>");
  {
    TAtomic_Write_Faults Faulty("write", 1);
    // With the first write failing, Keep_Unreadable_File must report false and leave no partial
    // copy beside the file.
    EXPECT_FALSE(Keep_Unreadable_File(File));
  }
  EXPECT_EQ(Folder_Files(Dir.Path), (std::map<std::string, std::string>{{"ParGen.xml", "<Par_Gen>"}}));
  // The copy goes next to the file, under its name plus ".unreadable", while the original stays in
  // place.
  EXPECT_TRUE(Keep_Unreadable_File(File));
  EXPECT_EQ(Read_File(Dir.Path / "ParGen.xml.unreadable"), "<Par_Gen>");
  // A folder in the file's place is refused, not read.
  std::filesystem::create_directories(Dir.Path / "PROFINET_Master_Network.xml");
  EXPECT_FALSE(Keep_Unreadable_File(Dir.Path / "PROFINET_Master_Network.xml"));
}

TEST(AtomicWrite, AFailedWriteSaysWhatTheSystemAnswered)
{
  const struct {
    const char* Step;
    int At;
  } Steps[] = {{"write", 1}, {"sync", 2}, {"rename", 2}, {"sync", 3}};
  // Each error is injected at a content write, the second sync, the second rename and the folder
  // sync. The reported Reason must be the system's text for that error in every case.
  for (const int Error : {ENOSPC, EROFS, EACCES}) {
    for (const auto& Step : Steps) {
      const std::string What = std::string(Step.Step) + " " + std::to_string(Step.At) + ": " + std::strerror(Error);
      TTempFolder Dir;
      Dir.Write("bank1.bin", "old 1");
      TAtomic_Write_Faults Faulty(Step.Step, Step.At, Error);
      const TWrite_Result Result = Write_Pair(Dir.Path);
      EXPECT_FALSE(Result) << What;
      EXPECT_EQ(Result.Reason, std::strerror(Error)) << What;
    }
  }
  TTempFolder Dir;
  const TWrite_Result Result = Write_File_Atomically(Dir.Path / "missing" / "ParGen.xml", "new");
  EXPECT_FALSE(Result);
  EXPECT_EQ(Result.Reason, std::strerror(ENOENT));
  // With_Reason puts the file name and ": " in front of the reason.
  EXPECT_EQ(With_Reason("ParGen.xml", Result), "ParGen.xml: " + std::string(std::strerror(ENOENT)));
}

TEST(AtomicWrite, TemporariesAKilledWriteLeftGoAtTheNextWriteOfTheirFile)
{
  TTempFolder Dir;
  const auto File = Dir.Write("ParGen.xml", "old");
  // Stale temporaries of ParGen.xml: a dot, the file name, a dot and exactly six letters or
  // digits, plus the kept-copy form with a further leading dot and ".previous". All four must be
  // removed.
  for (const char* Stale :
       {".ParGen.xml.aB3dE9", ".ParGen.xml.000000", ".ParGen.xml.zzZZzz", "..ParGen.xml.previous.Q1w2E3"})
    Dir.Write(Stale, "half");
  // Not this program's temporaries of this file: other names, other files, other lengths.
  const std::map<std::string, std::string> Others = {
      {".ParGen.xml.aB3dE", "x"},     {".ParGen.xml.aB3dE9x", "x"}, {".ParGen.xml.aB-dE9", "x"},
      {"ParGen.xml.aB3dE9", "x"},     {".Vorlix.xml.aB3dE9", "x"},  {".ParGen.xml.unreadable", "x"},
      {"ParGen.xml.unreadable", "x"}, {".arGen.xml.aB3dE9", "x"},
  };
  for (const auto& [Name, Content] : Others) Dir.Write(Name, Content);
  // One another write of the file holds right now.
  const auto Held = Dir.Write(".ParGen.xml.HeLd42", "being written");
  const int Holder = open(Held.c_str(), O_RDONLY);
  ASSERT_GE(Holder, 0);
  ASSERT_EQ(flock(Holder, LOCK_EX), 0);

  ASSERT_TRUE(Write_File_Atomically(File, "new"));
  close(Holder);
  std::map<std::string, std::string> Expected = Others;
  Expected["ParGen.xml"] = "new";
  Expected[".ParGen.xml.HeLd42"] = "being written";
  EXPECT_EQ(Folder_Files(Dir.Path), Expected);
}
