/*
 * Holds one decimal separator in an atomic char that any thread may read, and parses floats by
 * turning that separator into '.' before calling std::from_chars.
 */
#include "text/DecimalSeparator.h"

#include <atomic>
#include <charconv>
#include <string>

#include "text/TextRoutines.h"

namespace {

std::atomic<char> Separator{'.'};

} // namespace

char Decimal_Separator()
{
  return Separator.load(std::memory_order_relaxed);
}

void Set_Decimal_Separator(char New_Separator)
{
  Separator.store(New_Separator, std::memory_order_relaxed);
}

float Text_To_Float_Def(std::string_view Text, float Default)
{
  std::string Number = Trim_Text(Text);
  const char Current = Decimal_Separator();
  // Only the current separator may mark the fraction; the parser below knows the point.
  if (Current != '.' && Number.find('.') != std::string::npos) return Default;
  for (char& C : Number) {
    if (C == Current) C = '.';
  }
  const char* First = Number.data();
  const char* Last = First + Number.size();
  // from_chars takes no leading '+', so it is skipped; "+-5" would then read as -5, so that case
  // is refused.
  if (First != Last && *First == '+') {
    ++First;
    if (First != Last && *First == '-') return Default;
  }
  float Value = 0;
  const auto [End, Error] = std::from_chars(First, Last, Value);
  // Example with ',': " 3,5 " gives 3.5, but "3,5x" or an empty text gives Default.
  return Error == std::errc() && End == Last && First != Last ? Value : Default;
}
