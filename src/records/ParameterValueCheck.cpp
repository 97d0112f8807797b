/*
 * Checks a typed parameter value in three steps. Range_Of turns the data type and bit length into
 * a number kind and width. The text is then read either as a fraction or as a sign-and-magnitude
 * whole number. Finally the number is tested against the type's width and then against the
 * allowed-values text. Allowed is one template for both kinds, with a Less overload and a reader
 * for each, so fractions and whole numbers share one rule syntax. Accepted_Values reuses Range_Of
 * to describe the type's range when no allowed values are written.
 */
#include "records/ParameterValueCheck.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "records/ParameterDataTypes.h"
#include "records/ParameterNumbers.h"
#include "text/TextRoutines.h"

namespace {

constexpr unsigned Widest_Bits = 64;

enum class TNumber_Kind { None, Whole, Bit_Field, Fraction };

struct TType_Range {
  TNumber_Kind Kind = TNumber_Kind::None;
  unsigned Bits = 0; // width of a whole number or bit field
  bool Signed = false;
};

TType_Range Range_Of(std::string_view Type, int32_t BitLength)
{
  const TData_Type Data_Type = Data_Type_Of(Type);
  constexpr unsigned Byte_Bits = 8;
  switch (Data_Type.Kind) {
  case TValue_Kind::Whole:
    return {TNumber_Kind::Whole, static_cast<unsigned>(Data_Type.Size) * Byte_Bits, Data_Type.Signed};
  case TValue_Kind::Bit: return {TNumber_Kind::Bit_Field, 1, false};
  // A bit area without a length is one bit wide, as device descriptions define it.
  case TValue_Kind::Bit_Area: {
    const auto Width = static_cast<unsigned>(BitLength > 0 ? BitLength : 1);
    // BitLength 0 or below counts as one bit, range 0..1. Widths are capped at 63.
    return {TNumber_Kind::Bit_Field, std::min(Width, Widest_Bits - 1), false};
  }
  case TValue_Kind::Float32:
  // Bits stays 0, because a fraction never reaches Fits or Range_Text.
  case TValue_Kind::Float64: return {TNumber_Kind::Fraction, 0, true};
  default: return {};
  }
}

// A whole number as sign and size, so that every 64-bit value of either sign compares.
struct TWhole {
  bool Negative = false;
  uint64_t Magnitude = 0;
  bool Hexadecimal = false;
};

std::optional<TWhole> Read_Whole(std::string_view Text)
{
  std::string_view Rest = Text;
  TWhole Number;
  if (!Rest.empty() && (Rest[0] == '+' || Rest[0] == '-')) {
    Number.Negative = Rest[0] == '-';
    Rest.remove_prefix(1);
  }
  // The compiler reads the digits the same way; only a sign must not follow the sign.
  if (Rest.empty() || Rest[0] == '+' || Rest[0] == '-' || Rest[0] == ' ') return std::nullopt;
  const std::optional<uint64_t> Magnitude = Text_To_Int64(Rest);
  if (!Magnitude) return std::nullopt;
  Number.Magnitude = *Magnitude;
  Number.Hexadecimal =
      Rest[0] == '$' || Rest[0] == 'x' || Rest[0] == 'X' || Rest.starts_with("0x") || Rest.starts_with("0X");
  // Zero is never negative, so "-0" equals "0" and fits unsigned types.
  if (Number.Magnitude == 0) Number.Negative = false;
  return Number;
}

bool Less(const TWhole& A, const TWhole& B)
{
  // A negative number is less than any non-negative one. Between negatives the larger magnitude is
  // less, e.g. -5 < -3.
  if (A.Negative != B.Negative) return A.Negative;
  return A.Negative ? A.Magnitude > B.Magnitude : A.Magnitude < B.Magnitude;
}

bool Less(double A, double B)
{
  return A < B;
}

uint64_t Largest_Of(unsigned Bits)
{
  return Bits >= Widest_Bits ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << Bits) - 1;
}

// A hexadecimal text is a bit pattern: it fits when the field holds all its bits.
bool Fits(const TWhole& Number, const TType_Range& Range)
{
  // For example, "$FF" fits Integer8 as an 8-bit pattern although 255 > 127. "-$1" falls through
  // to the rules below.
  if (Number.Hexadecimal && !Number.Negative) return Number.Magnitude <= Largest_Of(Range.Bits);
  if (!Range.Signed) return !Number.Negative && Number.Magnitude <= Largest_Of(Range.Bits);
  // A signed n-bit type takes -2^(n-1)..2^(n-1)-1. Integer8 takes -128 (magnitude 128 ≤ Half) but
  // not 128.
  const uint64_t Half = uint64_t{1} << (Range.Bits - 1);
  return Number.Negative ? Number.Magnitude <= Half : Number.Magnitude < Half;
}

// Allowed values as device descriptions write them: "0..255", "1 3 5", "-10..-1 1..10".
// Numbers are written with a dot, whatever the user's decimal separator.
template <typename TNumber, typename TRead>
bool Allowed(const TNumber& Value, std::string_view Allowed_Text, TRead Read)
{
  bool Any_Rule = false;
  // A token containing ".." is an inclusive range, and any other token is a single value (First
  // equals Last). A token whose ends do not read is skipped. With "0..10 20", 15 passes no token
  // and is refused, while 20 passes.
  for (const std::string& Token : Split_At_Blanks(Allowed_Text)) {
    const size_t Dots = Token.find("..");
    const std::optional<TNumber> First = Read(Trim_Text(Token.substr(0, Dots)));
    const std::optional<TNumber> Last =
        Dots == std::string::npos ? First : Read(Trim_Text(std::string_view(Token).substr(Dots + 2)));
    if (!First || !Last) continue;
    Any_Rule = true;
    if (!Less(Value, *First) && !Less(*Last, Value)) return true;
  }
  // True only when no token held a readable rule. Otherwise the value matched none of them.
  return !Any_Rule;
}

std::optional<double> Read_Dotted_Fraction(std::string_view Text)
{
  double Value = 0;
  const char* End = Text.data() + Text.size();
  // from_chars always reads "." as the decimal point and takes no leading "+", so "+1.5" in the
  // allowed values is skipped.
  const std::from_chars_result Result = std::from_chars(Text.data(), End, Value);
  if (Result.ec != std::errc() || Result.ptr != End) return std::nullopt;
  return Value;
}

std::string Range_Text(const TType_Range& Range)
{
  if (Range.Kind == TNumber_Kind::None || Range.Kind == TNumber_Kind::Fraction) return {};
  // For example, Unsigned8 gives "0..255" and a BitArea of 3 bits gives "0..7".
  if (!Range.Signed) return "0.." + std::to_string(Largest_Of(Range.Bits));
  const uint64_t Half = uint64_t{1} << (Range.Bits - 1);
  // For example, Integer16 gives "-32768..32767".
  return "-" + std::to_string(Half) + ".." + std::to_string(Half - 1);
}

} // namespace

TValue_Fault Check_Parameter_Value(std::string_view Value, std::string_view DataType, int32_t BitLength,
                                   std::string_view AllowedValues)
{
  const std::string Text = Trim_Text(Value);
  const TType_Range Range = Range_Of(DataType, BitLength);
  if (Text.empty() || Range.Kind == TNumber_Kind::None) return TValue_Fault::None;
  if (Range.Kind == TNumber_Kind::Fraction) {
    // A Float32 value is read at float precision, so text that overflows a float is Not_A_Number
    // even though a double would hold it.
    const std::optional<double> Number = Data_Type_Of(DataType).Kind == TValue_Kind::Float32
                                             ? std::optional<double>(Text_To_Float32(Text))
                                             : Text_To_Float64(Text);
    if (!Number) return TValue_Fault::Not_A_Number;
    return Allowed(*Number, AllowedValues, Read_Dotted_Fraction) ? TValue_Fault::None : TValue_Fault::Outside_Allowed;
  }
  const std::optional<TWhole> Number = Read_Whole(Text);
  if (!Number) return TValue_Fault::Not_A_Number;
  if (!Fits(*Number, Range)) {
    return Range.Kind == TNumber_Kind::Bit_Field ? TValue_Fault::Outside_Bits : TValue_Fault::Outside_Type;
  }
  // Allowed values are read with Read_Whole, so hexadecimal and negative bounds compare like the
  // value.
  return Allowed(*Number, AllowedValues, Read_Whole) ? TValue_Fault::None : TValue_Fault::Outside_Allowed;
}

std::string Accepted_Values(std::string_view DataType, int32_t BitLength, std::string_view AllowedValues)
{
  const std::string Allowed_Text = Trim_Text(AllowedValues);
  // Allowed values written in the description take precedence over the type's range, even when
  // none of them is readable.
  if (!Allowed_Text.empty()) return Allowed_Text;
  return Range_Text(Range_Of(DataType, BitLength));
}
