// The problem lines of a network: what each says the converter gets, worded from the text
// table and numbered as the network editor's grid numbers devices.
#include <gtest/gtest.h>

#include "network/ProblemLines.h"
#include "text/LangTexts.h"

namespace {

// Runs Network_Problems with the built-in text table and keeps only each problem's Line, in the
// order returned, so the tests compare the whole wording, prefix included.
std::vector<std::string> Lines_Of(const std::vector<TDevice_Facts>& Devices)
{
  std::vector<std::string> Lines;
  for (const TNetwork_Problem& Problem : Network_Problems(Devices, Built_In_Texts())) Lines.push_back(Problem.Line);
  return Lines;
}

// Each figure the converter gets is the value wrapped into the type's width. For Integer16, 40000
// - 65536 = -25536 and -32769 + 65536 = 32767. For Unsigned8, 256 - 256 = 0, -1 + 256 = 255 and
// 300 - 256 = 44. For Unsigned64, -1 becomes the type's maximum. 0x1FF = 511 keeps its low byte
// 0xFF, which as Integer8 is -1.
TEST(ProblemLines, EachValueLineSaysWhatTheConverterGets)
{
  // Value_Problem gets only the bit length, and Bit_Offset is set on the problem afterwards to
  // decide the shifted bits the line names. For example, 5 in two bits at offset 2 is 101 shifted
  // to 00010100, against the field 00001100. An empty Allowed means no list of allowed values.
  const struct {
    const char* Type;
    int32_t Bit_Offset;
    int32_t Bit_Length;
    const char* Allowed;
    const char* Value;
    const char* Line;
  } Cases[] = {
      {"Integer16", 0, 0, "", "40000",
       "value \"40000\" lies outside the range of Integer16 (-32768..32767); the converter gets -25536"},
      {"Integer16", 0, 0, "", "-32769",
       "value \"-32769\" lies outside the range of Integer16 (-32768..32767); the converter gets 32767"},
      {"Unsigned8", 0, 0, "", "256",
       "value \"256\" lies outside the range of Unsigned8 (0..255); the converter gets 0"},
      {"Unsigned8", 0, 0, "", "-1",
       "value \"-1\" lies outside the range of Unsigned8 (0..255); the converter gets 255"},
      {"Unsigned64", 0, 0, "", "-1",
       "value \"-1\" lies outside the range of Unsigned64 (0..18446744073709551615); the converter gets "
       "18446744073709551615"},
      {"Integer8", 0, 0, "", "0x1FF",
       "value \"0x1FF\" lies outside the range of Integer8 (-128..127); the converter gets -1"},
      {"Unsigned8", 0, 0, "", "abc",
       "value \"abc\" is not a number of type Unsigned8; nothing is written: the record keeps its constant bytes (or "
       "zero) there"},
      {"Float32", 0, 0, "", "one",
       "value \"one\" is not a number of type Float32; nothing is written: the record keeps its constant bytes (or "
       "zero) there"},
      {"BitArea", 2, 2, "", "5",
       "value \"5\" does not fit the bits of the BitArea (0..3); byte 3 of the record gets the bits 00010100 OR-ed "
       "in (the field is 00001100)"},
      // Shifted past the byte's top, the spilled bit is lost: the field gets 0.
      {"BitArea", 6, 2, "", "4",
       "value \"4\" does not fit the bits of the BitArea (0..3); byte 3 of the record gets the bits 00000000 OR-ed "
       "in (the field is 11000000)"},
      {"Bit", 7, 1, "", "-1",
       "value \"-1\" does not fit the bits of the Bit (0..1); byte 3 of the record gets the bits 10000000 OR-ed in "
       "(the field is 10000000)"},
      // Wider than the encoder reads a bit value: nothing is written.
      {"BitArea", 0, 4, "", "5000000000",
       "value \"5000000000\" does not fit the bits of the BitArea (0..15); nothing is written: the record keeps its "
       "constant bytes (or zero) there"},
      {"Unsigned8", 0, 0, "1 3 5", "2", "value \"2\" lies outside the allowed values 1 3 5; the converter gets 2"},
      // Outside its type as well as its allowed values: the line names the type's range.
      {"Unsigned8", 0, 0, "0..2", "300",
       "value \"300\" lies outside the range of Unsigned8 (0..255); the converter gets 44"},
      {"Float64", 0, 0, "0..1", "2.5", "value \"2.5\" lies outside the allowed values 0..1; the converter gets 2.5"},
  };
  for (const auto& Case : Cases) {
    TValue_Problem Value = Value_Problem(Case.Value, Case.Type, Case.Bit_Length, Case.Allowed);
    // A value that fits its type and its list gives no fault and would give no line, so every case
    // must first be a fault.
    ASSERT_NE(Value.Fault, TValue_Fault::None) << Case.Type << " " << Case.Value;
    // The place is the same for every case, so the lines differ only after the common prefix;
    // Byte_Offset 3 is the byte the bit lines name.
    Value.Slot = 3;
    Value.Subslot = 1;
    Value.Record_Index = 100;
    Value.Parameter = "Gain";
    Value.Byte_Offset = 3;
    Value.Bit_Offset = Case.Bit_Offset;
    // The single device has a unique, well-formed name and address, so the value's line is the
    // only one, and index 0 shows as "Device #0".
    const std::vector<std::string> Lines = Lines_Of({{"io-2", "10.0.0.2", {Value}}});
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0],
              std::string("Device #0 io-2: slot 3, subslot 1, record index 100, parameter \"Gain\": ") + Case.Line);
  }
}

TEST(ProblemLines, NamesThenAddressesThenValuesDeviceByDevice)
{
  // No place is set here, so the line shows slot 0, subslot 0 and record index 0.
  TValue_Problem Value = Value_Problem("abc", "Unsigned8", 0, "");
  Value.Parameter = "Mode";
  const std::vector<std::string> Lines = Lines_Of({
      {"press", "192.168.1.10", {}},
      {"press", "192.168.001.010", {Value}},
      {"-feeder", "", {}},
      {"welder", "192.168.1", {}},
      {"robot", " 192.168.1.20 ", {}},
  });
  const std::vector<std::string> Expected = {
      "Device #0 press: Another device has the same name of station",
      "Device #0 press: Another device has the same IP address",
      "Device #1 press: Another device has the same name of station",
      "Device #1 press: Another device has the same IP address",
      "Device #1 press: slot 0, subslot 0, record index 0, parameter \"Mode\": value \"abc\" is not a number of type "
      "Unsigned8; nothing is written: the record keeps its constant bytes (or zero) there",
      "Device #2 -feeder: A part of the name of station must not start or end with \"-\"",
      "Device #2 -feeder: The IP address is empty: the converter gets 0.0.0.0",
      "Device #3 welder: The IP address \"192.168.1\" is not valid: the converter gets 192.168.0.1",
  };
  EXPECT_EQ(Lines, Expected);
  // A single device with a valid name and address has no problem lines at all.
  EXPECT_TRUE(Lines_Of({{"robot", "10.0.0.1", {}}}).empty());
}

TEST(ProblemLines, LinesFollowTheTextTable)
{
  std::vector<std::string> Texts = Built_In_Texts();
  // Replacing entry 1102 changes the "Device #" prefix and entry 1164 changes the empty-address
  // text, so both come from the table passed in.
  Texts[1102] = "Dispositivo #";
  Texts[1164] = "L'indirizzo IP è vuoto: il convertitore riceve 0.0.0.0";
  const std::vector<TNetwork_Problem> Problems = Network_Problems({{"io-1", "", {}}}, Texts);
  ASSERT_EQ(Problems.size(), 1u);
  EXPECT_EQ(Problems[0].Line, "Dispositivo #0 io-1: L'indirizzo IP è vuoto: il convertitore riceve 0.0.0.0");
}

} // namespace
