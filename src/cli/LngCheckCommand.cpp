/*
 * Checks one language file against the built-in text table. It reads the file's bytes, lets
 * Check_Language_File sort the lines into read, skipped and noted ones, and prints the missing
 * text indices. Each missing text is printed as a ready file line built from the English table
 * entry, and any missing text gives Exit_Failed.
 */
#include "cli/LngCheckCommand.h"

#include <iostream>
#include <string>

#include "base/FileContent.h"
#include "text/LangTexts.h"
#include "text/LanguageCheck.h"

namespace {

const std::string Pilcrow = "\xC2\xB6";

// The English text as a line of a language file, with "¶" signs where blanks at its ends
// would otherwise be lost.
std::string As_File_Line(int Index, const std::string& Text)
{
  // Only a leading or trailing blank adds the marks. For example, " Save" at index 3 becomes STR3
  // = ¶ Save¶, while an empty text gets no marks.
  const bool Keep_Blanks = !Text.empty() && (Text.front() == ' ' || Text.back() == ' ');
  return "STR" + std::to_string(Index) + " = " + (Keep_Blanks ? Pilcrow + Text + Pilcrow : Text);
}

void Print_Remarks(const char* Kind, const std::vector<TLanguage_Remark>& Remarks)
{
  for (const TLanguage_Remark& R : Remarks)
    std::cout << "line " << R.Line_Number << ": " << Kind << ": " << R.Remark << "\n    " << R.Line << "\n";
}

} // namespace

int Run_Lng_Check_Command(const TCliArgs& Args)
{
  // Exactly one argument is allowed. An option-like one is refused, so a mistyped flag is not
  // taken for a file name.
  if (Args.size() != 1 || Args[0].starts_with("--")) {
    std::cerr << "Usage: vorlix-cli lng-check FILE\n";
    return Exit_Usage;
  }
  std::string Bytes;
  std::string Error;
  if (!Read_Whole_File(Args[0], Bytes, Error)) {
    std::cerr << "vorlix-cli lng-check: cannot read " << Args[0] << ": " << Error << "\n";
    return Exit_Unreadable;
  }
  const TLanguage_Check Check = Check_Language_File(Bytes);

  std::cout << Check.Entries << " texts read, " << Check.Skipped.size() << " lines skipped, " << Check.Missing.size()
            << " texts missing\n";
  Print_Remarks("skipped", Check.Skipped);
  Print_Remarks("note", Check.Notes);
  if (!Check.Missing.empty()) std::cout << "Missing texts (English wording):\n";
  const std::vector<std::string>& Table = Built_In_Texts();
  for (int Index : Check.Missing) std::cout << As_File_Line(Index, Table[static_cast<size_t>(Index)]) << "\n";
  return Check.Missing.empty() ? Exit_Ok : Exit_Failed;
}
