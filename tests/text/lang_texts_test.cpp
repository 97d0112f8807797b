// Language files: the line rules of the "STR<index> = <text>" format, and how
// Init_Language picks the file for Language_Name with its fallback to English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "base/ShellState.h"
#include "text/LangTexts.h"

namespace {

namespace fs = std::filesystem;

// A fresh LANGUAGE folder per test, with the language globals restored afterwards.
class LanguageFolder : public ::testing::Test {
protected:
  void SetUp() override
  {
    Dir = fs::temp_directory_path() / ("vorlix_lang_" + std::to_string(std::random_device{}()));
    fs::create_directories(Dir);
    Saved_Dir = Dir_Language;
    Saved_Name = Language_Name;
    Dir_Language = Dir;
    Language_Name = "English";
    Init_Language();
  }
  void TearDown() override
  {
    Dir_Language = Saved_Dir;
    Language_Name = Saved_Name;
    fs::remove_all(Dir);
  }
  fs::path Write(const std::string& Name, const std::string& Bytes)
  {
    const fs::path File = Dir / Name;
    std::ofstream(File, std::ios::binary) << Bytes;
    return File;
  }
  // The built-in table with the given entries replaced.
  static std::vector<std::string> Built_In_With(const std::map<int, std::string>& Changes)
  {
    std::vector<std::string> Expected = Built_In_Texts();
    for (const auto& [Index, Text] : Changes) Expected[static_cast<size_t>(Index)] = Text;
    return Expected;
  }

  fs::path Dir;
  fs::path Saved_Dir;
  std::string Saved_Name;
};

TEST_F(LanguageFolder, LineRules)
{
  struct Case {
    const char* Lines;
    std::map<int, std::string> Stored; // every other entry keeps its built-in text
  };
  const Case Cases[] = {
      {"STR12 = Hello", {{12, "Hello"}}},
      {"STR12  = Hello", {{12, "Hello"}}}, // blanks around the index do not matter
      {"STR 12 = Hello", {{12, "Hello"}}},
      {"STR12=Hello", {{1, "Hello"}}}, // the character before "=" is not part of the index
      {"STR5=Hello", {}},              // ... which leaves no index at all
      {"STR=Hello", {}},
      {"STR12 Hello", {}},   // no "="
      {"STRab = Hello", {}}, // index not an integer
      {"STR1 2 = Hello", {}},
      {"STR0x1F = Hello", {}}, // decimal only
      {"STR2699 = Last", {{2699, "Last"}}},
      {"STR2700 = Hello", {}}, // beyond the table
      {"STR-1 = Hello", {}},
      {"STR99999999999 = Hello", {}}, // does not fit an integer
      {"str12 = Hello", {}},          // "STR" in capitals only
      {"Str12 = Hello", {}},
      {"   STR12 = Hello", {{12, "Hello"}}}, // leading blanks and control characters are dropped
      {"\t STR12 = Hello \t", {{12, "Hello"}}},
      {"STR12 =", {}}, // empty text
      {"STR12 =    ", {}},
      {"STR12 = a = b", {{12, "a = b"}}}, // the first "=" separates
      {"STR12 = Hello   World  ", {{12, "Hello   World"}}},
      {"STR12 = Hello /#/ where it is used", {{12, "Hello"}}},
      {"STR12 = Hello/#/note/#/more", {{12, "Hello"}}},
      {"STR12 = Before\nSTR12 = /#/ only a note", {{12, "Before"}}}, // the earlier text stays
      {"STR12 = \xC2\xB6", {{12, ""}}},                              // a lone pilcrow is an empty text
      {"STR12 = \xC2\xB6 a \xC2\xB6 b", {{12, " a "}}},
      {"STR9 = \xC2\xB6None Configuration Opened \xC2\xB6 /#/ first line", {{9, "None Configuration Opened "}}},
      {"STR306 = \xC2\xB6 / \xC2\xB6", {{306, " / "}}},
      {"STR12 = \xC2\xB6Hello", {{12, "Hello"}}},          // only the opening pilcrow
      {"STR12 = Hello\xC2\xB6 world", {{12, "Hello"}}},    // text ends at a pilcrow
      {"STR12 = \xC2\xB6 x /#/ y \xC2\xB6", {{12, " x"}}}, // the note mark wins over pilcrows
      {"STR12 = First\nSTR12 = Second", {{12, "Second"}}}, // the later line wins
      {"[Main window]\n\n; note\nSTR13 = Thirteen", {{13, "Thirteen"}}},
      {"STR12 = One\nSTR12=broken\nSTR2700 = out\nSTR14 = Three", {{12, "One"}, {1, "broken"}, {14, "Three"}}},
  };
  for (const Case& C : Cases) {
    Init_Language();
    Load_Language_File(Write("Test.lng", C.Lines));
    EXPECT_EQ(Lang_Texts, Built_In_With(C.Stored)) << C.Lines;
  }
}

TEST_F(LanguageFolder, UnreadableFileKeepsTheTable)
{
  Load_Language_File(Dir / "Missing.lng");
  EXPECT_EQ(Lang_Texts, Built_In_Texts());
  fs::create_directory(Dir / "Folder.lng");
  Load_Language_File(Dir / "Folder.lng");
  EXPECT_EQ(Lang_Texts, Built_In_Texts());
}

TEST_F(LanguageFolder, InitLanguageAppliesTheNamedFile)
{
  Write("English.lng", "STR12 = English twelve");
  Write("Italiano.lng", "STR12 = Informazioni");
  Language_Name = "Italiano";
  Init_Language();
  EXPECT_EQ(Language_Name, "Italiano");
  EXPECT_EQ(Lang_Text_Count, Built_In_Text_Count);
  EXPECT_EQ(Lang_Texts, Built_In_With({{12, "Informazioni"}}));
}

TEST_F(LanguageFolder, InitLanguageFallsBackToEnglish)
{
  struct Case {
    const char* Name;
    bool English_File;
    bool Folder_With_The_Name; // a folder named like the language file is no language file
    std::map<int, std::string> Stored;
  };
  const Case Cases[] = {
      {"Deutsch", true, false, {{12, "From English.lng"}}},
      {"Deutsch", false, false, {}},
      {"Deutsch", true, true, {{12, "From English.lng"}}},
      {"", true, false, {{12, "From English.lng"}}},
  };
  for (const Case& C : Cases) {
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    if (C.English_File) Write("English.lng", "STR12 = From English.lng");
    if (C.Folder_With_The_Name) fs::create_directory(Dir / (std::string(C.Name) + ".lng"));
    Language_Name = C.Name;
    Init_Language();
    EXPECT_EQ(Language_Name, "English") << C.Name;
    EXPECT_EQ(Lang_Texts, Built_In_With(C.Stored)) << C.Name;
  }
}

TEST_F(LanguageFolder, ChangingLanguageKeepsNothingOfThePreviousOne)
{
  Write("Italiano.lng", "STR12 = Informazioni\nSTR13 = Opzioni");
  Write("Deutsch.lng", "STR13 = Optionen");
  Language_Name = "Italiano";
  Init_Language();
  Language_Name = "Deutsch";
  Init_Language();
  EXPECT_EQ(Lang_Texts, Built_In_With({{13, "Optionen"}}));
}

TEST(BuiltInTexts, TableShape)
{
  const std::vector<std::string>& Table = Built_In_Texts();
  ASSERT_EQ(Table.size(), 2700u);
  EXPECT_EQ(Table[0], "Begin");
  EXPECT_EQ(Table[9], "None Configuration Opened "); // blanks at the ends belong to the text
  EXPECT_EQ(Table[306], " / ");
  EXPECT_EQ(Table[1133], "Update Time must be major or equal to ");
  EXPECT_EQ(Table[1807], "Error Serial!! Two Stop Bits can be selected only with None Parity");
  for (int Unused : {5, 28, 111, 470, 1000, 1138, 2649, 2699}) EXPECT_EQ(Table[static_cast<size_t>(Unused)], " ");
}

TEST(LangText, OutsideTheTableIsABlank)
{
  Lang_Texts = Built_In_Texts();
  Lang_Text_Count = Built_In_Text_Count;
  EXPECT_EQ(Lang_Text(18), "Error! Project not Valid");
  EXPECT_EQ(Lang_Text(-1), " ");
  EXPECT_EQ(Lang_Text(2700), " ");
}

} // namespace
