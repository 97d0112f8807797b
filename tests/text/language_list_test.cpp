/*
 * Checks the helpers behind the language choice. Listing keeps only regular files ending exactly
 * in ".lng", which leaves out "Old.LNG" and a folder named "x.lng", and sorts the names ignoring
 * case. Pages hold six languages each. A flag picture is the language's own bitmap, else
 * DefaultFlag.bmp, else an empty path.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "text/LanguageList.h"

namespace {

namespace fs = std::filesystem;

TEST(LanguageList, RegularLanguageFilesSortedIgnoringCase)
{
  TTempFolder Dir;
  for (const char* Name : {"Italiano.lng", "deutsch.lng", "English.lng", "notes.txt", "English.bmp", "Old.LNG"})
    Dir.Write(Name, "STR0 = x\n");
  fs::create_directory(Dir.Path / "x.lng");
  // Installed language files are read-only for the user, and must still be offered.
  const fs::path Read_Only = Dir.Write("Zulu.lng", "STR0 = x\n");
  fs::permissions(Read_Only, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  EXPECT_EQ(List_Language_Files(Dir.Path),
            (std::vector<std::string>{"deutsch.lng", "English.lng", "Italiano.lng", "Zulu.lng"}));
  // A folder that does not exist gives an empty list rather than a failure.
  EXPECT_TRUE(List_Language_Files(Dir.Path / "missing").empty());
}

TEST(LanguageList, PagesOfSixLanguages)
{
  struct Case {
    size_t Count;
    int Pages;
    int Slots_On_Page_1;
    int Slots_On_Page_2;
  };
  // Seven languages make two pages, with six slots on the first and one on the second; zero
  // languages make no page at all.
  for (const Case& C :
       {Case{0, 0, 0, 0}, Case{1, 1, 1, 0}, Case{6, 1, 6, 0}, Case{7, 2, 6, 1}, Case{12, 2, 6, 6}, Case{13, 3, 6, 6}}) {
    EXPECT_EQ(Lang_Page_Count(C.Count), C.Pages) << C.Count;
    EXPECT_EQ(Lang_Slots_On_Page(C.Count, 1), C.Slots_On_Page_1) << C.Count;
    EXPECT_EQ(Lang_Slots_On_Page(C.Count, 2), C.Slots_On_Page_2) << C.Count;
  }
}

TEST(LanguageList, FlagPictureFallsBackToTheDefaultFlag)
{
  TTempFolder Dir;
  EXPECT_EQ(Language_Of_File("Italiano.lng"), "Italiano");
  EXPECT_EQ(Flag_Picture(Dir.Path, "Italiano"), fs::path());
  Dir.Write("DefaultFlag.bmp", "BM");
  EXPECT_EQ(Flag_Picture(Dir.Path, "Italiano"), Dir.Path / "DefaultFlag.bmp");
  Dir.Write("Italiano.bmp", "BM");
  EXPECT_EQ(Flag_Picture(Dir.Path, "Italiano"), Dir.Path / "Italiano.bmp");
}

} // namespace
