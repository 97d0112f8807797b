/*
 * Maps a GSDML data type name to its encoding by a linear search of a fixed table of 22 names. The
 * comparison is exact and case-sensitive, so any other spelling is not found.
 */
#include "records/ParameterDataTypes.h"

#include <array>
#include <utility>

TData_Type Data_Type_Of(std::string_view Name)
{
  using enum TValue_Kind;
  // Float sizes come from sizeof, so they follow the platform's float and double. Both float types
  // are marked Signed. Boolean counts as an unsigned one-byte whole number.
  static constexpr std::array<std::pair<std::string_view, TData_Type>, 22> Types = {{
      {"Bit", {Bit, 1, false}},
      {"BitArea", {Bit_Area, 1, false}},
      {"VisibleString", {String, 0, false}},
      {"UnicodeString8", {String, 0, false}},
      {"61131_STRING", {String, 0, false}},
      {"61131_WSTRING", {String, 0, false}},
      {"OctetString", {Byte_List, 0, false}},
      {"OctetString_S", {Byte_List, 0, false}},
      {"Boolean", {Whole, 1, false}},
      {"Integer8", {Whole, 1, true}},
      {"Unsigned8", {Whole, 1, false}},
      {"Unsigned8_S", {Whole, 1, false}},
      {"Integer16", {Whole, 2, true}},
      {"Integer16_S", {Whole, 2, true}},
      {"Unsigned16", {Whole, 2, false}},
      {"Unsigned16_S", {Whole, 2, false}},
      {"Integer32", {Whole, 4, true}},
      {"Unsigned32", {Whole, 4, false}},
      {"Integer64", {Whole, 8, true}},
      {"Unsigned64", {Whole, 8, false}},
      {"Float32", {Float32, sizeof(float), true}},
      {"Float64", {Float64, sizeof(double), true}},
  }};
  for (const auto& [Type_Name, Type] : Types)
    if (Type_Name == Name) return Type;
  // An unknown name gets Kind None and Size 0, which Range_Of in the value check treats as a type
  // without numbers.
  return {};
}
