// "STR<index> = <text>": the character just before "=" is reserved for the blank and never
// read as part of the index; "/#/" starts a note; "¶" signs keep blanks at the ends.
#include "text/LanguageLine.h"

#include "text/TextRoutines.h"

namespace {

const std::string Pilcrow = "\xC2\xB6"; // U+00B6 in UTF-8
const std::string Comment_Mark = "/#/";
const std::string Line_Prefix = "STR";

// Strips only spaces. The whole line has already passed Trim_Text, so this just removes the blanks
// around "=" and before a note.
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
  // A lone sign, like an empty text, is not an integer.
  size_t I = (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) ? 1 : 0;
  if (I == Text.size()) return false;
  for (; I < Text.size(); ++I)
    if (Text[I] < '0' || Text[I] > '9') return false;
  return true;
}

bool Begins_With_Prefix_In_Any_Case(std::string_view Line)
{
  if (Line.size() < Line_Prefix.size()) return false;
  for (size_t I = 0; I < Line_Prefix.size(); ++I)
    if ((Line[I] & ~0x20) != Line_Prefix[I]) return false;
  return true;
}

TLanguage_Line Skipped(std::string Reason)
{
  TLanguage_Line Line;
  Line.Kind = TLine_Kind::Skipped;
  Line.Reason = std::move(Reason);
  return Line;
}

} // namespace

TLanguage_Line Read_Language_Line(std::string_view Raw, int Text_Count)
{
  const std::string Line = Trim_Text(Raw);
  // Wrong capitals are reported only when the line also holds "=", so an ordinary sentence
  // starting with "str" stays Other.
  if (!Line.starts_with(Line_Prefix)) {
    if (Begins_With_Prefix_In_Any_Case(Line) && Line.find('=') != std::string::npos)
      return Skipped("\"STR\" must be written in capitals");
    return {};
  }
  const size_t Equal = Line.find('=');
  if (Equal == std::string::npos) return Skipped("no \"=\"");
  const size_t Index_Begin = Line_Prefix.size();
  // The index is read from after "STR" up to, but not including, the character before "=". For
  // "STR15 = x" that is "15"; for "STR15= x" it is "1", so the entry lands at 1 and Index_Cut is
  // set. Equal is at least 3 here because the line starts with the prefix.
  const size_t Index_End = Equal >= 1 ? Equal - 1 : 0;
  const std::string Index_Text =
      Index_End > Index_Begin ? Trim_Blanks(std::string_view(Line).substr(Index_Begin, Index_End - Index_Begin)) : "";
  const bool Index_Cut = Line[Equal - 1] != ' ';
  if (!Is_Decimal_Integer(Index_Text)) {
    if (Index_Cut) return Skipped("no blank before \"=\": the character before it is not read as part of the number");
    return Skipped("no whole number between \"STR\" and \" = \"");
  }
  const int32_t Index = Text_To_Int_Def(Index_Text, -1);
  if (Index < 0 || Index >= Text_Count)
    return Skipped("index " + Index_Text + " is outside 0 to " + std::to_string(Text_Count - 1));

  std::string Text = Trim_Blanks(std::string_view(Line).substr(Equal + 1));
  if (Text.empty()) return Skipped("no text after \"=\"");
  if (const size_t Comment = Text.find(Comment_Mark); Comment != std::string::npos) {
    Text = Trim_Blanks(std::string_view(Text).substr(0, Comment));
    if (Text.empty()) return Skipped("only a note after \"=\"");
  }
  // One leading pilcrow is dropped and the first one after it cuts off the rest, so "¶  Hi ¶ end"
  // keeps "  Hi ".
  if (Text.starts_with(Pilcrow)) Text.erase(0, Pilcrow.size());
  if (const size_t End = Text.find(Pilcrow); End != std::string::npos) Text.erase(End);
  TLanguage_Line Entry;
  Entry.Kind = TLine_Kind::Entry;
  Entry.Index = Index;
  Entry.Text = std::move(Text);
  Entry.Index_Cut = Index_Cut;
  return Entry;
}
