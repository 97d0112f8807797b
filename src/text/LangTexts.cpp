// The text table and the reader of language files: lines "STR<index> = <text>", with
// "/#/" starting a note and "¶" signs keeping blanks at the ends of a text.
#include "text/LangTexts.h"

#include <fstream>
#include <sstream>

#include "base/ShellState.h"
#include "text/LanguageLine.h"
#include "text/TextDecoding.h"

std::vector<std::string> Lang_Texts;
int Lang_Text_Count = 0;

namespace {

void Apply_Line(std::string_view Raw)
{
  const TLanguage_Line Line = Read_Language_Line(Raw, Lang_Text_Count);
  if (Line.Kind != TLine_Kind::Entry || static_cast<size_t>(Line.Index) >= Lang_Texts.size()) return;
  Lang_Texts[static_cast<size_t>(Line.Index)] = Line.Text;
}

} // namespace

const std::string& Lang_Text(int Index)
{
  static const std::string Blank = " ";
  if (Index < 0 || static_cast<size_t>(Index) >= Lang_Texts.size()) return Blank;
  return Lang_Texts[static_cast<size_t>(Index)];
}

void Init_Language()
{
  Lang_Texts = Built_In_Texts();
  Lang_Text_Count = Built_In_Text_Count;
  // Only a regular file counts: a folder that happens to be named like a language file
  // is no language, and the English fallback applies.
  const std::filesystem::path Named = Dir_Language / (Language_Name + ".lng");
  std::error_code Ec;
  if (std::filesystem::is_regular_file(Named, Ec)) {
    Load_Language_File(Named);
    return;
  }
  Language_Name = Default_Language;
  const std::filesystem::path English = Dir_Language / (Default_Language + ".lng");
  if (std::filesystem::is_regular_file(English, Ec)) Load_Language_File(English);
}

void Load_Language_File(const std::filesystem::path& File)
{
  // A file that cannot be read leaves the table as it is; a read error must not escape
  // as an exception into the window that changes the language.
  std::error_code Ec;
  if (!std::filesystem::is_regular_file(File, Ec)) return;
  std::ifstream In(File, std::ios::binary);
  if (!In) return;
  std::ostringstream Bytes;
  Bytes << In.rdbuf();
  for (const std::string& Line : Split_Lines(Decode_Text_File(Bytes.str()))) Apply_Line(Line);
}
