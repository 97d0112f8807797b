// The text table and the reader of language files: lines "STR<index> = <text>", with
// "/#/" starting a note and "¶" signs keeping blanks at the ends of a text.
#include "text/LangTexts.h"

#include <fstream>
#include <sstream>

#include "base/ShellState.h"
#include "text/TextDecoding.h"
#include "text/TextRoutines.h"

std::vector<std::string> Lang_Texts;
int Lang_Text_Count = 0;

namespace {

const std::string Pilcrow = "\xC2\xB6"; // U+00B6 in UTF-8
const std::string Comment_Mark = "/#/";
const std::string Line_Prefix = "STR";

std::string Trim_Blanks(std::string_view Text)
{
  size_t B = 0;
  size_t E = Text.size();
  while (B < E && Text[B] == ' ') ++B;
  while (E > B && Text[E - 1] == ' ') --E;
  return std::string(Text.substr(B, E - B));
}

bool Is_Decimal_Integer(std::string_view Text)
{
  size_t I = (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) ? 1 : 0;
  if (I == Text.size()) return false;
  for (; I < Text.size(); ++I)
    if (Text[I] < '0' || Text[I] > '9') return false;
  return true;
}

void Apply_Line(std::string_view Raw)
{
  const std::string Line = Trim_Text(Raw);
  if (!Line.starts_with(Line_Prefix)) return;
  const size_t Equal = Line.find('=');
  if (Equal == std::string::npos) return;
  // The index runs up to the character before "=", which the file format reserves for a
  // blank: written without that blank, the index loses its last digit.
  const size_t Index_Begin = Line_Prefix.size();
  const size_t Index_End = Equal >= 1 ? Equal - 1 : 0;
  const std::string Index_Text =
      Index_End > Index_Begin ? Trim_Blanks(std::string_view(Line).substr(Index_Begin, Index_End - Index_Begin)) : "";
  if (!Is_Decimal_Integer(Index_Text)) return;
  const int32_t Index = Text_To_Int_Def(Index_Text, -1);
  if (Index < 0 || Index >= Lang_Text_Count || static_cast<size_t>(Index) >= Lang_Texts.size()) return;

  std::string Text = Trim_Blanks(std::string_view(Line).substr(Equal + 1));
  if (Text.empty()) return;
  if (const size_t Comment = Text.find(Comment_Mark); Comment != std::string::npos) {
    Text = Trim_Blanks(std::string_view(Text).substr(0, Comment));
    if (Text.empty()) return;
  }
  if (Text.starts_with(Pilcrow)) Text.erase(0, Pilcrow.size());
  if (const size_t End = Text.find(Pilcrow); End != std::string::npos) Text.erase(End);
  Lang_Texts[static_cast<size_t>(Index)] = Text;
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
