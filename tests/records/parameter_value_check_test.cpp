// The check of parameter values against their data type, allowed values and bit field. The
// line naming a value that does not fit is tested with the problem list
// (tests/network/problem_lines_test.cpp).
#include <gtest/gtest.h>

#include "records/ParameterValueCheck.h"

namespace {

// Turns each fault into the same words the table uses, so a failing row prints readable text and
// not an enum number. A fault outside the five listed cases gives "?".
const char* Fault_Name(TValue_Fault Fault)
{
  switch (Fault) {
  case TValue_Fault::None: return "fits";
  case TValue_Fault::Not_A_Number: return "not a number";
  case TValue_Fault::Outside_Type: return "outside the type";
  case TValue_Fault::Outside_Bits: return "outside the bits";
  case TValue_Fault::Outside_Allowed: return "outside the allowed values";
  }
  return "?";
}

TEST(ParameterValueCheck, ValuesByDataTypeAllowedValuesAndBitField)
{
  // Each row gives the data type, the bit length, the allowed-values text, the value text, the
  // expected fault and the range that Accepted_Values should report for the same type, length and
  // allowed values. A row with allowed values expects that text back unchanged. A row without them
  // expects the type's range, and float or string types without allowed values expect an empty
  // text.
  const struct {
    const char* Type;
    // Only BitArea reads this: a length of 2 gives 0..3, and 0 is taken as one bit, giving 0..1.
    int32_t Bit_Length;
    const char* Allowed;
    const char* Value;
    const char* Fault;
    const char* Accepted;
  } Cases[] = {
      {"Unsigned8", 0, "", "256", "outside the type", "0..255"},
      {"Unsigned8", 0, "", "255", "fits", "0..255"},
      {"Unsigned8", 0, "", "-1", "outside the type", "0..255"},
      {"Unsigned8", 0, "", "0xFF", "fits", "0..255"},
      {"Unsigned8", 0, "", "$100", "outside the type", "0..255"},
      {"Unsigned8", 0, "", " 7 ", "fits", "0..255"},
      {"Unsigned8", 0, "", "abc", "not a number", "0..255"},
      {"Unsigned8", 0, "", "1.5", "not a number", "0..255"},
      {"Unsigned8", 0, "", "--1", "not a number", "0..255"},
      {"Integer16", 0, "", "-32769", "outside the type", "-32768..32767"},
      {"Integer16", 0, "", "-32768", "fits", "-32768..32767"},
      {"Integer16", 0, "", "32768", "outside the type", "-32768..32767"},
      // A hexadecimal text is a bit pattern: 0xFFFF is -1 in sixteen bits.
      {"Integer16", 0, "", "0xFFFF", "fits", "-32768..32767"},
      {"Unsigned32", 0, "", "4294967295", "fits", "0..4294967295"},
      {"Unsigned32", 0, "", "4294967296", "outside the type", "0..4294967295"},
      {"Unsigned64", 0, "", "18446744073709551615", "fits", "0..18446744073709551615"},
      {"Integer64", 0, "", "-9223372036854775808", "fits", "-9223372036854775808..9223372036854775807"},
      {"Integer64", 0, "", "9223372036854775808", "outside the type", "-9223372036854775808..9223372036854775807"},
      {"BitArea", 2, "", "5", "outside the bits", "0..3"},
      {"BitArea", 2, "", "3", "fits", "0..3"},
      {"BitArea", 2, "", "-1", "outside the bits", "0..3"},
      {"BitArea", 0, "", "1", "fits", "0..1"}, // no length: one bit
      {"Bit", 0, "", "2", "outside the bits", "0..1"},
      {"Bit", 0, "", "1", "fits", "0..1"},
      {"Unsigned8", 0, "1..10", "11", "outside the allowed values", "1..10"},
      {"Unsigned8", 0, "1..10", "0", "outside the allowed values", "1..10"},
      {"Unsigned8", 0, "1..10", "10", "fits", "1..10"},
      {"Unsigned8", 0, "1 3 5", "2", "outside the allowed values", "1 3 5"},
      {"Unsigned8", 0, "1 3 5", "5", "fits", "1 3 5"},
      {"Integer8", 0, "-10..-1  1..10", "0", "outside the allowed values", "-10..-1  1..10"},
      {"Integer8", 0, "-10..-1  1..10", "-10", "fits", "-10..-1  1..10"},
      {"Unsigned16", 0, "0..0x10", "0x11", "outside the allowed values", "0..0x10"},
      // The type is checked before the allowed values.
      {"Unsigned8", 0, "0..1000", "300", "outside the type", "0..1000"},
      // Allowed values without a readable number check nothing.
      {"Unsigned8", 0, "any", "9", "fits", "any"},
      {"Float32", 0, "", "1.5", "fits", ""},
      {"Float32", 0, "", "1e39", "not a number", ""},
      {"Float64", 0, "0.5..2.5", "3", "outside the allowed values", "0.5..2.5"},
      {"Float64", 0, "0.5..2.5", "2.5", "fits", "0.5..2.5"},
      // An empty value is the default; types without numbers take any text.
      {"Unsigned8", 0, "1..10", "", "fits", "1..10"},
      {"VisibleString", 0, "", "abc", "fits", ""},
      {"OctetString", 0, "", "1,2,300", "fits", ""},
  };
  // Both functions are checked for every row, and the streamed type, value and allowed text point
  // at the failing row.
  for (const auto& Case : Cases) {
    EXPECT_STREQ(Fault_Name(Check_Parameter_Value(Case.Value, Case.Type, Case.Bit_Length, Case.Allowed)), Case.Fault)
        << Case.Type << " \"" << Case.Value << "\" allowed \"" << Case.Allowed << "\"";
    // The accepted range depends only on the type, bit length and allowed values, so rows sharing
    // these expect the same text.
    EXPECT_EQ(Accepted_Values(Case.Type, Case.Bit_Length, Case.Allowed), Case.Accepted) << Case.Type;
  }
}

} // namespace
