// The language files shipped beside the program must cover the built-in table exactly:
// a text added to the table without a line here, or a line left behind for an index the
// table no longer uses, shows up as a failure instead of as an untranslated window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "text/LangTexts.h"
#include "text/TextDecoding.h"

namespace {

namespace fs = std::filesystem;

const fs::path Language_Dir = fs::path(VORLIX_RESOURCES_DIR) / "LANGUAGE";
const std::string Bom = "\xEF\xBB\xBF";
const std::string Not_Loaded = "\x01";

std::string Read_Bytes(const fs::path& File)
{
  std::ifstream In(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

std::set<int> Used_Indexes()
{
  std::set<int> Used;
  const std::vector<std::string>& Table = Built_In_Texts();
  for (size_t I = 0; I < Table.size(); ++I)
    if (Table[I] != " ") Used.insert(static_cast<int>(I));
  return Used;
}

// Checks the lines of one shipped file and returns the table it produces when loaded
// over a table whose every entry is marked as not loaded.
std::vector<std::string> Check_And_Load(const std::string& Name)
{
  const fs::path File = Language_Dir / Name;
  const std::string Bytes = Read_Bytes(File);
  EXPECT_TRUE(Bytes.starts_with(Bom)) << Name << " is written as UTF-8 with a byte-order mark";

  // Shipped files use the one canonical form, so that every line is sure to be read.
  const std::regex Canonical(R"(STR(0|[1-9][0-9]*) = \S.*)");
  std::set<int> Seen;
  for (const std::string& Line : Split_Lines(Decode_Text_File(Bytes))) {
    if (!Line.starts_with("STR")) continue;
    std::smatch Match;
    if (!std::regex_match(Line, Match, Canonical)) {
      ADD_FAILURE() << Name << ": not a canonical line: " << Line;
      continue;
    }
    const int Index = std::stoi(Match[1]);
    EXPECT_TRUE(Seen.insert(Index).second) << Name << ": index " << Index << " twice";
  }
  EXPECT_EQ(Seen, Used_Indexes()) << Name << " must name exactly the texts of the built-in table";

  Lang_Texts.assign(Built_In_Text_Count, Not_Loaded);
  Lang_Text_Count = Built_In_Text_Count;
  Load_Language_File(File);
  return Lang_Texts;
}

TEST(ShippedLanguageFiles, EnglishRepeatsTheBuiltInTable)
{
  const std::vector<std::string> Loaded = Check_And_Load("English.lng");
  const std::vector<std::string>& Table = Built_In_Texts();
  for (int Index : Used_Indexes()) EXPECT_EQ(Loaded[Index], Table[Index]) << "index " << Index;
}

TEST(ShippedLanguageFiles, ItalianTranslatesEveryText)
{
  const std::vector<std::string> Loaded = Check_And_Load("Italiano.lng");
  const std::vector<std::string>& Table = Built_In_Texts();
  for (int Index : Used_Indexes()) {
    const std::string& Text = Loaded[Index];
    ASSERT_NE(Text, Not_Loaded) << "index " << Index;
    EXPECT_FALSE(Text.empty()) << "index " << Index;
    // Pieces that are joined to names and numbers keep their separating blanks.
    EXPECT_EQ(Text.front() == ' ', Table[Index].front() == ' ') << "index " << Index;
    EXPECT_EQ(Text.back() == ' ', Table[Index].back() == ' ') << "index " << Index;
  }
}

} // namespace
