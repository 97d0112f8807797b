/*
 * Reads each line of a language file with the loader's own line reader and collects what a
 * translator needs: skipped lines and why, entries stored under another index than written,
 * indexes given twice, and built-in texts that no line gives. A map from each index to its latest
 * line serves both the duplicate notes and the final pass for missing texts.
 */
#include "text/LanguageCheck.h"

#include <map>

#include "text/LangTexts.h"
#include "text/LanguageLine.h"
#include "text/TextDecoding.h"
#include "text/TextRoutines.h"

namespace {

// Indexes no window shows hold a single blank in the built-in table: nothing to translate.
const std::string Unused_Text = " ";

} // namespace

TLanguage_Check Check_Language_File(std::string_view Bytes)
{
  TLanguage_Check Check;
  std::map<int, int> Line_Of_Index;
  const std::vector<std::string> Lines = Split_Lines(Decode_Text_File(Bytes));
  for (size_t I = 0; I < Lines.size(); ++I) {
    const int Number = static_cast<int>(I) + 1;
    const TLanguage_Line Line = Read_Language_Line(Lines[I], Built_In_Text_Count);
    if (Line.Kind == TLine_Kind::Other) continue;
    const std::string Written = Trim_Text(Lines[I]);
    if (Line.Kind == TLine_Kind::Skipped) {
      Check.Skipped.push_back({Number, Written, Line.Reason});
      continue;
    }
    ++Check.Entries;
    if (Line.Index_Cut) {
      Check.Notes.push_back({Number, Written,
                             "stored at index " + std::to_string(Line.Index) +
                                 ": without a blank before \"=\" the character before it is not read"});
    }
    // try_emplace keeps the first line for a new index. For a repeated index it returns the stored
    // line so the note can name it, and the update below makes a third line name the second one
    // rather than the first.
    const auto [Earlier, First] = Line_Of_Index.try_emplace(Line.Index, Number);
    if (!First) {
      Check.Notes.push_back(
          {Number, Written,
           "index " + std::to_string(Line.Index) + " again: replaces line " + std::to_string(Earlier->second)});
      Earlier->second = Number;
    }
  }
  const std::vector<std::string>& Table = Built_In_Texts();
  for (size_t Index = 0; Index < Table.size(); ++Index) {
    if (Table[Index] != Unused_Text && !Line_Of_Index.contains(static_cast<int>(Index)))
      Check.Missing.push_back(static_cast<int>(Index));
  }
  return Check;
}
