// One line of a language file read the way the loader reads it: an entry for an index, or
// a line the loader skips, with the reason a translator needs to mend it.
#pragma once

#include <string>
#include <string_view>

enum class TLine_Kind {
  Other,   // blank line, heading or note: not meant as an entry
  Entry,   // stored at Index
  Skipped, // begins like an entry but is not stored; Reason says why
};

struct TLanguage_Line {
  TLine_Kind Kind = TLine_Kind::Other;
  int Index = -1;
  std::string Text;
  std::string Reason;
  // An entry whose "=" has no blank before it: the character before "=" is dropped from
  // the index, so it is stored at another index than the one written.
  bool Index_Cut = false;
};

// Reads one line for a table of Text_Count entries.
TLanguage_Line Read_Language_Line(std::string_view Raw, int Text_Count);
