/*
 * Parses integers, IPv4 address texts, Boolean flags and blank-separated lists, and trims texts.
 * Parse_Int reads the sign, the hexadecimal prefix and the digits into a magnitude, and As_Int32
 * turns that magnitude into a signed 32-bit value. Both integer conversions and the address
 * routines build on these two, and Trimmed_View is the one trim that every routine shares.
 */
#include "text/TextRoutines.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int32_t Not_An_Octet = 1000;
constexpr int Max_Octet = 255;
constexpr int Ip_Part_Count = 4;

bool Is_Blank_Or_Control(unsigned char C)
{
  // Bytes from 0x80 up count as text, so UTF-8 letters at the ends are kept.
  return C <= ' ' || C == 0x7F;
}

std::string_view Trimmed_View(std::string_view Text)
{
  size_t B = 0;
  size_t E = Text.size();
  while (B < E && Is_Blank_Or_Control(static_cast<unsigned char>(Text[B]))) ++B;
  while (E > B && Is_Blank_Or_Control(static_cast<unsigned char>(Text[E - 1]))) --E;
  return Text.substr(B, E - B);
}

int Hex_Digit(char C)
{
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

struct Parsed_Int {
  bool Ok = false;
  bool Negative = false;
  bool Hex = false;
  uint64_t Magnitude = 0;
};

// Reads the common syntax; magnitude limited to 32 bits (hex) or 2^32 - 1 (decimal).
Parsed_Int Parse_Int(std::string_view Text)
{
  Parsed_Int R;
  size_t I = 0;
  while (I < Text.size() && Text[I] == ' ') ++I;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
    R.Negative = Text[I] == '-';
    ++I;
  }
  std::string_view Rest = Text.substr(I);
  if (Rest.starts_with("0x") || Rest.starts_with("0X")) {
    R.Hex = true;
    Rest.remove_prefix(2);
  } else if (!Rest.empty() && (Rest[0] == '$' || Rest[0] == 'x' || Rest[0] == 'X')) {
    R.Hex = true;
    Rest.remove_prefix(1);
  }
  // An empty text, or a sign or prefix with no digits after it, leaves Ok false.
  if (Rest.empty()) return R;
  const uint64_t Base = R.Hex ? 16 : 10;
  for (char C : Rest) {
    const int D = R.Hex ? Hex_Digit(C) : (C >= '0' && C <= '9' ? C - '0' : -1);
    if (D < 0) return R;
    R.Magnitude = R.Magnitude * Base + static_cast<uint64_t>(D);
    // Stopping as soon as the magnitude passes 2^32 - 1 keeps the 64-bit product from overflowing.
    if (R.Magnitude > std::numeric_limits<uint32_t>::max()) return R;
  }
  R.Ok = true;
  return R;
}

// The signed 32-bit value of a parsed text, or nothing when it does not fit.
std::optional<int32_t> As_Int32(const Parsed_Int& P)
{
  if (!P.Ok) return std::nullopt;
  if (P.Hex) {
    // A hexadecimal text is a 32-bit pattern; the sign negates that pattern.
    const uint32_t Pattern = static_cast<uint32_t>(P.Magnitude);
    // So "-0x1" and "0xFFFFFFFF" both give -1, while decimal "-1" goes through the range check
    // below. "2147483648" fails that check, but "-2147483648" fits.
    return static_cast<int32_t>(P.Negative ? 0u - Pattern : Pattern);
  }
  const int64_t Value = P.Negative ? -static_cast<int64_t>(P.Magnitude) : static_cast<int64_t>(P.Magnitude);
  if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(Value);
}

bool Is_Decimal_Part(std::string_view Part)
{
  // Only digits and signs, so that hexadecimal forms such as "x1" or "$10", which Text_To_Int_Def
  // would read, do not count as an address part.
  return !Part.empty() &&
         std::all_of(Part.begin(), Part.end(), [](char C) { return (C >= '0' && C <= '9') || C == '+' || C == '-'; });
}

} // namespace

int32_t Text_To_Int_Def(std::string_view Text, int32_t Default)
{
  return As_Int32(Parse_Int(Text)).value_or(Default);
}

uint32_t Text_To_UInt32_Def(std::string_view Text, uint32_t Default)
{
  const Parsed_Int P = Parse_Int(Text);
  if (P.Ok && !P.Hex && !P.Negative) return static_cast<uint32_t>(P.Magnitude);
  const std::optional<int32_t> Value = As_Int32(P);
  return Value ? static_cast<uint32_t>(*Value) : Default;
}

std::string Trim_Text(std::string_view Text)
{
  return std::string(Trimmed_View(Text));
}

bool Check_IP_Text(std::string_view Text, std::array<std::string, 4>& Parts)
{
  std::string Rest = Trim_Text(Text);
  for (int K = 0; K < Ip_Part_Count - 1; ++K) {
    const size_t Dot = Rest.find('.');
    if (Dot == std::string::npos) return false;
    Parts[K] = Trim_Text(std::string_view(Rest).substr(0, Dot));
    Rest = Trim_Text(std::string_view(Rest).substr(Dot + 1));
  }
  // The last part keeps any further dots, so "1.2.3.4.5" ends with "4.5" and fails.
  Parts[Ip_Part_Count - 1] = Rest;
  bool All_Valid = true;
  for (const std::string& Part : Parts) {
    // Not_An_Octet lies outside 0 to 255, so a part that is not an integer fails the range test
    // below.
    const int32_t Value = Is_Decimal_Part(Part) ? Text_To_Int_Def(Part, Not_An_Octet) : Not_An_Octet;
    if (Value < 0 || Value > Max_Octet) All_Valid = false;
  }
  return All_Valid;
}

std::string IP_Text_Without_Blanks(std::string_view Text)
{
  std::array<std::string, Ip_Part_Count> Parts;
  if (!Check_IP_Text(Text, Parts)) return std::string(Text);
  return Parts[0] + "." + Parts[1] + "." + Parts[2] + "." + Parts[3];
}

bool IP_Text_To_Bytes(std::string_view Text, std::array<uint8_t, 4>& Bytes)
{
  if (Text.empty()) return true;
  bool Error = false;
  std::string_view Rest = Text;
  for (int K = 0; K < Ip_Part_Count; ++K) {
    const size_t Dot = Rest.find('.');
    // Without a dot the part before it is empty; only the last part takes the whole rest.
    const std::string_view Part =
        K == Ip_Part_Count - 1 ? Rest : Rest.substr(0, Dot == std::string_view::npos ? 0 : Dot);
    const int32_t Value = Text_To_Int_Def(Part, -1);
    if (Value >= 0 && Value <= Max_Octet) {
      Bytes[K] = static_cast<uint8_t>(Value);
    } else {
      Bytes[K] = 0;
      Error = true;
    }
    // Rest only advances past a dot, so "10.1" gives bytes 10, 0, 0 and 1 and reports an error.
    // Parts are read by Text_To_Int_Def as they stand, hexadecimal forms included, and a blank
    // after a part makes it fail.
    if (Dot != std::string_view::npos) Rest = Rest.substr(Dot + 1);
  }
  return Error;
}

bool Text_Is_True(std::string_view Text)
{
  // Compared letter by letter in ASCII, without a copy: device descriptions carry thousands
  // of flags, and the user's locale must not change what a file's "true" means.
  constexpr std::string_view True_Text = "TRUE";
  const std::string_view T = Trimmed_View(Text);
  // The two ranges must match in length, so "TRUEX" and "TRU" fail. Each letter matches its
  // capital or its lower-case form.
  return std::equal(T.begin(), T.end(), True_Text.begin(), True_Text.end(),
                    [](char C, char Upper) { return C == Upper || C == Upper - 'A' + 'a'; });
}

std::vector<std::string> Split_At_Blanks(std::string_view Text)
{
  std::vector<std::string> Tokens;
  std::string Rest = Trim_Text(Text);
  while (!Rest.empty()) {
    // Only spaces split; trimming each token removes tabs at its ends. For example, "1  3..5 7"
    // gives "1", "3..5" and "7".
    const size_t Blank = Rest.find(' ');
    if (Blank == std::string::npos) {
      Tokens.push_back(Rest);
      break;
    }
    Tokens.push_back(Trim_Text(std::string_view(Rest).substr(0, Blank)));
    Rest = Trim_Text(std::string_view(Rest).substr(Blank + 1));
  }
  return Tokens;
}
