// A language file checked for its translator: the lines the loader skips and why, entries
// that land elsewhere than written or are replaced by a later line, and the texts of the
// built-in table the file does not give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TLanguage_Remark {
  int Line_Number = 0; // from 1
  std::string Line;    // as written, ends trimmed
  std::string Remark;
};

struct TLanguage_Check {
  int Entries = 0;                       // lines stored in the table
  std::vector<TLanguage_Remark> Skipped; // lines that begin like an entry but are not stored
  std::vector<TLanguage_Remark> Notes;   // stored, but not where or not as long as it looks
  std::vector<int> Missing;              // indexes with a built-in text that no line gives
};

// Checks the bytes of a language file against the built-in table.
TLanguage_Check Check_Language_File(std::string_view Bytes);
