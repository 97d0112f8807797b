// The translator's check of a language file: why a line is skipped, which entries land
// elsewhere than written, and which texts of the built-in table the file lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/LangTexts.h"
#include "text/LanguageCheck.h"
#include "text/LanguageLine.h"

namespace {

// Opens the file in binary mode so the checker gets the raw bytes, including the byte-order mark
// and the CR LF line ends.
std::string Read_Resource(const std::string& Name)
{
  std::ifstream In(std::filesystem::path(VORLIX_RESOURCES_DIR) / "LANGUAGE" / Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(LanguageCheck, EveryLineKindAndItsReason)
{
  struct Case {
    const char* Line;
    TLine_Kind Kind;
    int Index;
    const char* Text_Or_Reason;
  };
  // A line with no blank before "=" loses the character before "=" from its number. So
  // "STR12=Hello" is read as index 1, while "STR5=Hello" is left with no digit at all and is
  // skipped. The pilcrow case expects the leading pilcrow dropped and the blank before the
  // trailing one kept, giving "None ".
  const Case Cases[] = {
      {"STR12 = Hello", TLine_Kind::Entry, 12, "Hello"},
      {"  STR12  = Hello /#/ greeting", TLine_Kind::Entry, 12, "Hello"},
      {"STR9 = \xC2\xB6None \xC2\xB6 /#/ note", TLine_Kind::Entry, 9, "None "},
      {"STR12=Hello", TLine_Kind::Entry, 1, "Hello"},
      {"; a note = with an equal sign", TLine_Kind::Other, -1, ""},
      {"[Main window]", TLine_Kind::Other, -1, ""},
      {"", TLine_Kind::Other, -1, ""},
      {"str12 = Hello", TLine_Kind::Skipped, -1, "\"STR\" must be written in capitals"},
      {"STR12 Hello", TLine_Kind::Skipped, -1, "no \"=\""},
      {"STR5=Hello", TLine_Kind::Skipped, -1,
       "no blank before \"=\": the character before it is not read as part of the number"},
      {"STRx2 = Hello", TLine_Kind::Skipped, -1, "no whole number between \"STR\" and \" = \""},
      {"STR2700 = Hello", TLine_Kind::Skipped, -1, "index 2700 is outside 0 to 2699"},
      {"STR-1 = Hello", TLine_Kind::Skipped, -1, "index -1 is outside 0 to 2699"},
      {"STR12 = ", TLine_Kind::Skipped, -1, "no text after \"=\""},
      {"STR12 = /#/ only a note", TLine_Kind::Skipped, -1, "only a note after \"=\""},
  };
  for (const Case& C : Cases) {
    // The range cases expect 2699 as the last index, so they assume Built_In_Text_Count is 2700.
    const TLanguage_Line Line = Read_Language_Line(C.Line, Built_In_Text_Count);
    EXPECT_EQ(Line.Kind, C.Kind) << C.Line;
    EXPECT_EQ(Line.Index, C.Index) << C.Line;
    // Entries are judged by their text and every other kind by its reason, so one column serves
    // both.
    EXPECT_EQ(Line.Kind == TLine_Kind::Entry ? Line.Text : Line.Reason, C.Text_Or_Reason) << C.Line;
  }
}

TEST(LanguageCheck, SkippedLinesNotesAndMissingTexts)
{
  // Every text of the English file, less text 0, with three faulty lines and a repeat.
  std::string File = Read_Resource("English.lng");
  const std::string Begin_Line = "STR0 = Begin\r\n";
  const size_t At = File.find(Begin_Line);
  ASSERT_NE(At, std::string::npos);
  // Erasing the line of text 0 is what makes Missing hold exactly {0}. This needs the file to hold
  // that line exactly as written, with CR LF.
  File.erase(At, Begin_Line.size());
  // The four appended lines are one with no "=", "STR15=New" read at index 1, a repeat of index 1,
  // and one past the last index.
  File += "STR1 Step\r\nSTR15=New\r\nSTR1 = Step 1\r\nSTR3000 = Far\r\n";

  const TLanguage_Check Check = Check_Language_File(File);
  ASSERT_EQ(Check.Skipped.size(), 2u);
  EXPECT_EQ(Check.Skipped[0].Line, "STR1 Step");
  EXPECT_EQ(Check.Skipped[0].Remark, "no \"=\"");
  EXPECT_EQ(Check.Skipped[1].Line, "STR3000 = Far");
  ASSERT_EQ(Check.Notes.size(), 3u);
  // "STR15=New" lands on index 1, which "STR1 = Step 1" then replaces.
  EXPECT_EQ(Check.Notes[0].Remark,
            "stored at index 1: without a blank before \"=\" the character before it is not read");
  EXPECT_NE(Check.Notes[1].Remark.find("index 1 again: replaces line"), std::string::npos) << Check.Notes[1].Remark;
  EXPECT_EQ(Check.Notes[2].Line, "STR1 = Step 1");
  EXPECT_EQ(Check.Missing, std::vector<int>{0});
  // The first note's line comes right after the first skipped line, so both lists number lines the
  // same way.
  EXPECT_EQ(Check.Skipped[0].Line_Number + 1, Check.Notes[0].Line_Number);
}

TEST(LanguageCheck, ShippedFilesLackNothing)
{
  for (const char* Name : {"English.lng", "Italiano.lng"}) {
    const TLanguage_Check Check = Check_Language_File(Read_Resource(Name));
    EXPECT_TRUE(Check.Missing.empty()) << Name;
    EXPECT_TRUE(Check.Skipped.empty()) << Name;
    EXPECT_TRUE(Check.Notes.empty()) << Name;
  }
}
