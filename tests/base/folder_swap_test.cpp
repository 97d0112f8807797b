// The bank pair replaced in one step: whatever call fails or wherever the process dies, the
// folder holds the old pair or the new one, and what the user keeps beside the banks stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AtomicWriteFaults.h"
#include "TempFolder.h"
#include "base/FolderSwap.h"

namespace {

using TEntries = std::map<std::string, std::string>;

// The entries of a folder and its subfolders by relative name: a file with its content, a
// symbolic link as "-> " and its target, a folder as "/".
void Collect(const std::filesystem::path& Folder, const std::string& Prefix, TEntries& Entries)
{
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    const std::string Name = Prefix + Entry.path().filename().string();
    if (Entry.is_symlink()) {
      Entries[Name] = "-> " + std::filesystem::read_symlink(Entry.path()).string();
    } else if (Entry.is_directory()) {
      Entries[Name] = "/";
      Collect(Entry.path(), Name + "/", Entries);
    } else {
      Entries[Name] = Read_File(Entry.path());
    }
  }
}

TEntries Entries_Of(const std::filesystem::path& Folder)
{
  TEntries Entries;
  Collect(Folder, "", Entries);
  return Entries;
}

// A configuration folder whose "bin" holds an old pair and what a user keeps there, beside a
// new folder a killed write left and a folder of the user's that only looks like one.
struct TBin_Fixture {
  TTempFolder Dir;
  std::filesystem::path Bin = Dir.Path / "bin";

  TBin_Fixture()
  {
    Dir.Write("bin/bank1.bin", "old 1");
    Dir.Write("bin/bank2.bin", "old 2");
    Dir.Write("bin/notes.txt", "kept by the user");
    Dir.Write("bin/sub/inner.txt", "kept too");
    std::filesystem::create_symlink("notes.txt", Bin / "notes.lnk");
    std::filesystem::permissions(Bin, std::filesystem::perms(0750));
    Dir.Write(".bin.new-Kil1ed/bank1.bin", "half");
    Dir.Write(".bin.new-mine/keep.txt", "not the program's");
  }

  TWrite_Result Write(const char* Bank1, const char* Bank2) const
  {
    return Write_Folder_Files_Atomically(Bin, {{Bin / "bank1.bin", Bank1}, {Bin / "bank2.bin", Bank2}});
  }

  static TEntries With_Pair(const std::string& Bank1, const std::string& Bank2)
  {
    return {{"bank1.bin", Bank1},          {"bank2.bin", Bank2}, {"notes.txt", "kept by the user"},
            {"notes.lnk", "-> notes.txt"}, {"sub", "/"},         {"sub/inner.txt", "kept too"}};
  }

  // The next write succeeds and leaves only "bin" and the user's look-alike beside it.
  void Expect_Clean_Next_Write(const std::string& What) const
  {
    ASSERT_TRUE(Write("new 1", "new 2")) << What;
    EXPECT_EQ(Entries_Of(Bin), With_Pair("new 1", "new 2")) << What;
    std::set<std::string> Beside;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path))
      Beside.insert(Entry.path().filename().string());
    EXPECT_EQ(Beside, (std::set<std::string>{"bin", ".bin.new-mine"})) << What;
    EXPECT_EQ(std::filesystem::status(Bin).permissions(), std::filesystem::perms(0750)) << What;
  }
};

// The calls a whole write makes, in order.
std::vector<std::string> Calls_Of_A_Write()
{
  TBin_Fixture Fixture;
  TAtomic_Write_Faults Logged;
  EXPECT_TRUE(Fixture.Write("new 1", "new 2"));
  return Logged.Log;
}

} // namespace

TEST(FolderSwap, EveryStepIsMadeInOrder)
{
  // The leftover goes first; both banks, then the user's entries (in the folder's own order),
  // are in the new folder and on the disk before the exchange, and the parent is synced before
  // the old folder goes.
  std::vector<std::string> Calls = Calls_Of_A_Write();
  ASSERT_EQ(Calls.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(Calls.begin(), Calls.begin() + 6),
            (std::vector<std::string>{"remove folder", "make folder", "write", "sync file", "write", "sync file"}));
  std::vector<std::string> Carried(Calls.begin() + 6, Calls.begin() + 10);
  std::sort(Carried.begin(), Carried.end());
  EXPECT_EQ(Carried, (std::vector<std::string>{"link", "link", "link", "sync folder"}));
  EXPECT_EQ(std::vector<std::string>(Calls.begin() + 10, Calls.end()),
            (std::vector<std::string>{"sync folder", "exchange", "sync folder", "remove folder"}));
}

TEST(FolderSwap, AFailureOrAKillAtAnyCallLeavesOnePairWhole)
{
  const size_t Count = Calls_Of_A_Write().size();
  for (const bool Kill : {false, true}) {
    for (size_t At = 1; At <= Count; ++At) {
      const std::string What = (Kill ? "killed at call " : "failed call ") + std::to_string(At);
      TBin_Fixture Fixture;
      bool Ok = false;
      if (Kill) {
        const pid_t Child = fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
          TAtomic_Write_Faults Faulty("call", static_cast<int>(At));
          Faulty.Kill = true;
          Fixture.Write("new 1", "new 2");
          _exit(0);
        }
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(WIFEXITED(Status)) << What;
        EXPECT_EQ(WEXITSTATUS(Status), TAtomic_Write_Faults::Killed_Status) << What;
      } else {
        TAtomic_Write_Faults Faulty("call", static_cast<int>(At));
        const TWrite_Result Result = Fixture.Write("new 1", "new 2");
        Ok = Result.Ok;
        if (!Ok) {
          EXPECT_EQ(Result.Reason, std::strerror(EIO)) << What;
        }
      }
      const TEntries Found = Entries_Of(Fixture.Bin);
      const TEntries Old = TBin_Fixture::With_Pair("old 1", "old 2");
      const TEntries New = TBin_Fixture::With_Pair("new 1", "new 2");
      EXPECT_TRUE(Found == Old || Found == New) << What;
      // A failed write says so and leaves the old pair; a reported success left the new one.
      if (!Kill) {
        EXPECT_EQ(Found, Ok ? New : Old) << What;
      }
      Fixture.Expect_Clean_Next_Write(What);
    }
  }
}

TEST(FolderSwap, WithoutHardLinksTheUsersEntriesAreCopied)
{
  TBin_Fixture Fixture;
  std::filesystem::permissions(Fixture.Bin / "notes.txt", std::filesystem::perms(0640));
  {
    TAtomic_Write_Faults No_Links("link", 0, EPERM);
    ASSERT_TRUE(Fixture.Write("new 1", "new 2"));
  }
  EXPECT_EQ(Entries_Of(Fixture.Bin), TBin_Fixture::With_Pair("new 1", "new 2"));
  EXPECT_EQ(std::filesystem::status(Fixture.Bin / "notes.txt").permissions(), std::filesystem::perms(0640));
  EXPECT_TRUE(std::filesystem::is_symlink(Fixture.Bin / "notes.lnk"));
}

TEST(FolderSwap, WhereNoExchangeExistsThePairIsWrittenAsBefore)
{
  for (const int Error : {ENOSYS, EINVAL, EXDEV}) {
    const std::string What = std::strerror(Error);
    TBin_Fixture Fixture;
    TAtomic_Write_Faults No_Exchange("exchange", 0, Error);
    EXPECT_TRUE(Fixture.Write("new 1", "new 2")) << What;
    EXPECT_EQ(Entries_Of(Fixture.Bin), TBin_Fixture::With_Pair("new 1", "new 2")) << What;
    EXPECT_EQ(std::count(No_Exchange.Log.begin(), No_Exchange.Log.end(), "rename"), 2) << What;
  }
}

TEST(FolderSwap, ALinkedFolderOrAFolderInABanksPlaceIsNotSwapped)
{
  TTempFolder Dir;
  Dir.Write("real/bank1.bin", "old 1");
  std::filesystem::create_symlink("real", Dir.Path / "bin");
  const std::filesystem::path Bin = Dir.Path / "bin";
  ASSERT_TRUE(Write_Folder_Files_Atomically(Bin, {{Bin / "bank1.bin", "new 1"}, {Bin / "bank2.bin", "new 2"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(Bin));
  EXPECT_EQ(Entries_Of(Dir.Path / "real"), (TEntries{{"bank1.bin", "new 1"}, {"bank2.bin", "new 2"}}));

  // A folder where bank 2 goes holds the user's files: the write is refused.
  TBin_Fixture Fixture;
  std::filesystem::remove(Fixture.Bin / "bank2.bin");
  Fixture.Dir.Write("bin/bank2.bin/mine.txt", "x");
  const TWrite_Result Result = Fixture.Write("new 1", "new 2");
  EXPECT_FALSE(Result);
  EXPECT_EQ(Result.Reason, std::strerror(EISDIR));
  EXPECT_EQ(Read_File(Fixture.Bin / "bank1.bin"), "old 1");
  EXPECT_EQ(Read_File(Fixture.Bin / "bank2.bin" / "mine.txt"), "x");
}

TEST(FolderSwap, WritesFromTwoProcessesAtOnceLeaveOnePairWhole)
{
  TBin_Fixture Fixture;
  const pid_t Child = fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    for (int I = 0; I < 40; ++I)
      if (!Fixture.Write("child 1", "child 2")) _exit(1);
    _exit(0);
  }
  for (int I = 0; I < 40; ++I) EXPECT_TRUE(Fixture.Write("parent 1", "parent 2"));
  int Status = 0;
  ASSERT_EQ(waitpid(Child, &Status, 0), Child);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  const TEntries Found = Entries_Of(Fixture.Bin);
  EXPECT_TRUE(Found == TBin_Fixture::With_Pair("child 1", "child 2") ||
              Found == TBin_Fixture::With_Pair("parent 1", "parent 2"));
  Fixture.Expect_Clean_Next_Write("after both");
}
