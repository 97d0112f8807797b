#include "records/ParameterValueCheck.h"

#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "records/ParameterNumbers.h"
#include "text/TextRoutines.h"

namespace {

constexpr unsigned Widest_Bits = 64;
constexpr size_t Max_Listed_Warnings = 20;

enum class TNumber_Kind { None, Whole, Bit_Field, Fraction };

struct TType_Range {
  TNumber_Kind Kind = TNumber_Kind::None;
  unsigned Bits = 0; // width of a whole number or bit field
  bool Signed = false;
};

TType_Range Range_Of(std::string_view Type, int32_t BitLength)
{
  static const std::map<std::string_view, TType_Range> Whole_Types = {
      {"Integer8", {TNumber_Kind::Whole, 8, true}},     {"Integer16", {TNumber_Kind::Whole, 16, true}},
      {"Integer16_S", {TNumber_Kind::Whole, 16, true}}, {"Integer32", {TNumber_Kind::Whole, 32, true}},
      {"Integer64", {TNumber_Kind::Whole, 64, true}},   {"Unsigned8", {TNumber_Kind::Whole, 8, false}},
      {"Unsigned8_S", {TNumber_Kind::Whole, 8, false}}, {"Boolean", {TNumber_Kind::Whole, 8, false}},
      {"Unsigned16", {TNumber_Kind::Whole, 16, false}}, {"Unsigned16_S", {TNumber_Kind::Whole, 16, false}},
      {"Unsigned32", {TNumber_Kind::Whole, 32, false}}, {"Unsigned64", {TNumber_Kind::Whole, 64, false}},
  };
  if (const auto Found = Whole_Types.find(Type); Found != Whole_Types.end()) return Found->second;
  if (Type == "Bit") return {TNumber_Kind::Bit_Field, 1, false};
  // A bit area without a length is one bit wide, as device descriptions define it.
  if (Type == "BitArea") {
    const auto Width = static_cast<unsigned>(BitLength > 0 ? BitLength : 1);
    return {TNumber_Kind::Bit_Field, std::min(Width, Widest_Bits - 1), false};
  }
  if (Type == "Float32" || Type == "Float64") return {TNumber_Kind::Fraction, 0, true};
  return {};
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
  if (Number.Magnitude == 0) Number.Negative = false;
  return Number;
}

bool Less(const TWhole& A, const TWhole& B)
{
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
  if (Number.Hexadecimal && !Number.Negative) return Number.Magnitude <= Largest_Of(Range.Bits);
  if (!Range.Signed) return !Number.Negative && Number.Magnitude <= Largest_Of(Range.Bits);
  const uint64_t Half = uint64_t{1} << (Range.Bits - 1);
  return Number.Negative ? Number.Magnitude <= Half : Number.Magnitude < Half;
}

// Allowed values as device descriptions write them: "0..255", "1 3 5", "-10..-1 1..10".
// Numbers are written with a dot, whatever the user's decimal separator.
template <typename TNumber, typename TRead>
bool Allowed(const TNumber& Value, std::string_view Allowed_Text, TRead Read)
{
  bool Any_Rule = false;
  for (const std::string& Token : Split_At_Blanks(Allowed_Text)) {
    const size_t Dots = Token.find("..");
    const std::optional<TNumber> First = Read(Trim_Text(Token.substr(0, Dots)));
    const std::optional<TNumber> Last =
        Dots == std::string::npos ? First : Read(Trim_Text(std::string_view(Token).substr(Dots + 2)));
    if (!First || !Last) continue;
    Any_Rule = true;
    if (!Less(Value, *First) && !Less(*Last, Value)) return true;
  }
  return !Any_Rule;
}

std::optional<double> Read_Dotted_Fraction(std::string_view Text)
{
  double Value = 0;
  const char* End = Text.data() + Text.size();
  const std::from_chars_result Result = std::from_chars(Text.data(), End, Value);
  if (Result.ec != std::errc() || Result.ptr != End) return std::nullopt;
  return Value;
}

std::string Range_Text(const TType_Range& Range)
{
  if (Range.Kind == TNumber_Kind::None || Range.Kind == TNumber_Kind::Fraction) return {};
  if (!Range.Signed) return "0.." + std::to_string(Largest_Of(Range.Bits));
  const uint64_t Half = uint64_t{1} << (Range.Bits - 1);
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
    const std::optional<double> Number =
        DataType == "Float32" ? std::optional<double>(Text_To_Float32(Text)) : Text_To_Float64(Text);
    if (!Number) return TValue_Fault::Not_A_Number;
    return Allowed(*Number, AllowedValues, Read_Dotted_Fraction) ? TValue_Fault::None : TValue_Fault::Outside_Allowed;
  }
  const std::optional<TWhole> Number = Read_Whole(Text);
  if (!Number) return TValue_Fault::Not_A_Number;
  if (!Fits(*Number, Range)) {
    return Range.Kind == TNumber_Kind::Bit_Field ? TValue_Fault::Outside_Bits : TValue_Fault::Outside_Type;
  }
  return Allowed(*Number, AllowedValues, Read_Whole) ? TValue_Fault::None : TValue_Fault::Outside_Allowed;
}

std::string Accepted_Values(std::string_view DataType, int32_t BitLength, std::string_view AllowedValues)
{
  const std::string Allowed_Text = Trim_Text(AllowedValues);
  if (!Allowed_Text.empty()) return Allowed_Text;
  return Range_Text(Range_Of(DataType, BitLength));
}

std::string TParameter_Value_Warning::Text() const
{
  std::string Why;
  switch (Fault) {
  case TValue_Fault::Not_A_Number: Why = "is not a number of type " + Data_Type; break;
  case TValue_Fault::Outside_Type: Why = "lies outside the range of " + Data_Type + " (" + Accepted + ")"; break;
  case TValue_Fault::Outside_Bits: Why = "does not fit the bits of the " + Data_Type + " (" + Accepted + ")"; break;
  case TValue_Fault::Outside_Allowed: Why = "lies outside the allowed values " + Accepted; break;
  case TValue_Fault::None: Why = "fits"; break;
  }
  return "device " + std::to_string(Device) + " \"" + Station + "\", slot " + std::to_string(Slot) + ", subslot " +
         std::to_string(Subslot) + ", record index " + std::to_string(Record_Index) + ", parameter \"" + Parameter +
         "\": value \"" + Value + "\" " + Why + "; default \"" + Default_Value + "\"";
}

std::string Listed_Warnings(const std::vector<TParameter_Value_Warning>& Warnings)
{
  std::string Text;
  for (size_t I = 0; I < Warnings.size() && I < Max_Listed_Warnings; ++I) Text += (I ? "\n" : "") + Warnings[I].Text();
  if (Warnings.size() > Max_Listed_Warnings) {
    Text += "\n... and " + std::to_string(Warnings.size() - Max_Listed_Warnings) + " more";
  }
  return Text;
}
