#include "network/DeviceTiming.h"

#include <charconv>

namespace {

constexpr int Significant_Digits = 12;

} // namespace

std::string Time_Text(long double Milliseconds, std::string_view Decimal_Separator)
{
  char Buffer[64];
  // to_chars ignores the process locale, which a GUI toolkit may have changed.
  const auto Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Milliseconds, std::chars_format::general, Significant_Digits);
  std::string Text(Buffer, Result.ptr);
  if (const size_t Point = Text.find('.'); Point != std::string::npos) Text.replace(Point, 1, Decimal_Separator);
  return Text;
}
