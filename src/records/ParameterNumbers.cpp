#include "records/ParameterNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "text/DecimalSeparator.h"
#include "text/TextRoutines.h"

namespace {

constexpr unsigned Hex_Base = 16;
constexpr unsigned Decimal_Base = 10;

int Digit_Value(char C, unsigned Base)
{
  int D = -1;
  if (C >= '0' && C <= '9')
    D = C - '0';
  else if (C >= 'a' && C <= 'f')
    D = C - 'a' + 10;
  else if (C >= 'A' && C <= 'F')
    D = C - 'A' + 10;
  return D >= 0 && static_cast<unsigned>(D) < Base ? D : -1;
}

// The text in the C locale's form: the decimal separator becomes ".", and a "." that is not
// the separator makes the text unreadable, as it would be for the user.
std::optional<std::string> Normalised_Decimal(std::string_view Text)
{
  std::string T(Text);
  if (T.starts_with('+')) T.erase(0, 1); // the parser below takes no plus sign in front
  if (T.empty() || T[0] == '+' || (T[0] == '-' && T.size() > 1 && T[1] == '+')) return std::nullopt;
  const char Separator = Decimal_Separator();
  for (char& C : T) {
    const bool Allowed = (C >= '0' && C <= '9') || C == '-' || C == '+' || C == 'e' || C == 'E'; // no inf, nan, hex
    if (C == Separator)
      C = '.';
    else if (!Allowed)
      return std::nullopt;
  }
  return T;
}

template <typename T> std::optional<T> Parse_Float(std::string_view Text)
{
  const std::optional<std::string> Normal = Normalised_Decimal(Text);
  if (!Normal) return std::nullopt;
  T Value{};
  const char* End = Normal->data() + Normal->size();
  const std::from_chars_result R = std::from_chars(Normal->data(), End, Value);
  if (R.ec != std::errc() || R.ptr != End || !std::isfinite(Value)) return std::nullopt;
  return Value;
}

} // namespace

std::optional<uint64_t> Text_To_Int64(std::string_view Text)
{
  size_t I = 0;
  while (I < Text.size() && Text[I] == ' ') ++I;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
  std::string_view Rest = Text.substr(I);
  unsigned Base = Decimal_Base;
  if (Rest.starts_with("0x") || Rest.starts_with("0X")) {
    Base = Hex_Base;
    Rest.remove_prefix(2);
  } else if (!Rest.empty() && (Rest[0] == '$' || Rest[0] == 'x' || Rest[0] == 'X')) {
    Base = Hex_Base;
    Rest.remove_prefix(1);
  }
  if (Rest.empty()) return std::nullopt;
  uint64_t Magnitude = 0;
  for (char C : Rest) {
    const int D = Digit_Value(C, Base);
    if (D < 0) return std::nullopt;
    if (Magnitude > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(D)) / Base) return std::nullopt;
    Magnitude = Magnitude * Base + static_cast<uint64_t>(D);
  }
  // A negative decimal must fit the signed range; a hexadecimal text is a bit pattern.
  constexpr uint64_t Most_Negative = uint64_t{1} << 63;
  if (Negative && Base == Decimal_Base && Magnitude > Most_Negative) return std::nullopt;
  return Negative ? 0 - Magnitude : Magnitude;
}

std::optional<int32_t> Text_To_Int32(std::string_view Text)
{
  // Two different fall-backs agree only when the text really is a number.
  const int32_t Value = Text_To_Int_Def(Text, 0);
  if (Value != Text_To_Int_Def(Text, 1)) return std::nullopt;
  return Value;
}

std::optional<float> Text_To_Float32(std::string_view Text)
{
  return Parse_Float<float>(Text);
}

std::optional<double> Text_To_Float64(std::string_view Text)
{
  return Parse_Float<double>(Text);
}
