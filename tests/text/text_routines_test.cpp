#include <gtest/gtest.h>

#include "text/TextRoutines.h"

TEST(TextToIntDef, Forms)
{
  struct Case {
    const char* Text;
    int32_t Expected;
  };
  const Case Cases[] = {
      {"12", 12},
      {"  12", 12}, // leading spaces skipped
      {"12 ", -7},  // a trailing blank is an error
      {"+5", 5},
      {"-5", -5},
      {"$1F", 31},
      {"x1f", 31},
      {"X10", 16},
      {"0x10", 16},
      {"0X10", 16},
      {"-0x10", -16},
      {"0xFFFFFFFF", -1}, // 32-bit pattern
      {"0x80000000", INT32_MIN},
      {"0x100000000", -7}, // more than 32 bits
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", -7}, // overflow
      {"", -7},
      {"0x", -7},
      {"-", -7},
      {"1.5", -7},
      {"12a", -7},
      {"\t12", -7}, // only spaces are skipped
  };
  for (const Case& C : Cases) EXPECT_EQ(Text_To_Int_Def(C.Text, -7), C.Expected) << '"' << C.Text << '"';
}

TEST(TextToUInt32Def, TakesUnsignedDecimalsAndTheSignedForms)
{
  EXPECT_EQ(Text_To_UInt32_Def("4294967295", 9), 4294967295u);
  EXPECT_EQ(Text_To_UInt32_Def("2147483648", 9), 2147483648u);
  EXPECT_EQ(Text_To_UInt32_Def("4294967296", 9), 9u);
  EXPECT_EQ(Text_To_UInt32_Def("0xFFFFFFFF", 9), 4294967295u);
  EXPECT_EQ(Text_To_UInt32_Def("-1", 9), 4294967295u);
  EXPECT_EQ(Text_To_UInt32_Def("-2147483649", 9), 9u);
  EXPECT_EQ(Text_To_UInt32_Def("abc", 9), 9u);
}

TEST(CheckIpText, Cases)
{
  struct Case {
    const char* Text;
    bool Valid;
    std::array<std::string, 4> Parts;
  };
  const Case Cases[] = {
      {"  192 . 168 . 2 . 205  ", true, {"192", "168", "2", "205"}},
      {"192.168.2", false, {"192", "168", "", ""}}, // the third split fails: parts not reached stay
      {"192.168.2.205.7", false, {"192", "168", "2", "205.7"}},
      {"192.168.2.", false, {"192", "168", "2", ""}},
      {"192.168.02.205", true, {"192", "168", "02", "205"}},
      {"256.1.1.1", false, {"256", "1", "1", "1"}},
      {"a.1.1.1", false, {"a", "1", "1", "1"}},
  };
  for (const Case& C : Cases) {
    std::array<std::string, 4> Parts;
    EXPECT_EQ(Check_IP_Text(C.Text, Parts), C.Valid) << C.Text;
    EXPECT_EQ(Parts, C.Parts) << C.Text;
  }
}

// What is stored is what the image compiler reads back: blanks around the parts would make
// it compile another address.
TEST(IpTextWithoutBlanks, StoresTheAddressTheCompilerReads)
{
  struct Case {
    const char* Typed;
    const char* Stored;
    std::array<uint8_t, 4> Compiled;
  };
  const Case Cases[] = {
      {" 192 . 168 . 1 . 10 ", "192.168.1.10", {192, 168, 1, 10}},
      {"192.168.1 .10", "192.168.1.10", {192, 168, 1, 10}},
      {"192.168.001.010", "192.168.001.010", {192, 168, 1, 10}}, // leading zeros stay as typed
      {"\t10.0.0.1\r\n", "10.0.0.1", {10, 0, 0, 1}},
  };
  for (const Case& C : Cases) {
    const std::string Stored = IP_Text_Without_Blanks(C.Typed);
    EXPECT_EQ(Stored, C.Stored) << C.Typed;
    std::array<uint8_t, 4> Bytes{};
    EXPECT_FALSE(IP_Text_To_Bytes(Stored, Bytes)) << C.Typed;
    EXPECT_EQ(Bytes, C.Compiled) << C.Typed;
  }
  // A text that is no address is not touched.
  for (const char* Refused : {"", " 192.168.1 ", "192.168.1.300 ", "a . b . c . d"})
    EXPECT_EQ(IP_Text_Without_Blanks(Refused), Refused);
}

TEST(IpTextToBytes, Cases)
{
  struct Case {
    const char* Text;
    bool Error;
    std::array<uint8_t, 4> Bytes;
  };
  const Case Cases[] = {
      {"10.0.0.1", false, {10, 0, 0, 1}},
      {"192.168.1", true, {192, 168, 0, 1}}, // third part empty, fourth is the unchanged rest
      {"300.1.1.1", true, {0, 1, 1, 1}},
      {" 1.2.3.4", false, {1, 2, 3, 4}}, // leading spaces are read as any number's
      {"1 .2.3.4", true, {0, 2, 3, 4}},  // parts are not trimmed
      {"", true, {9, 9, 9, 9}},          // bytes untouched
  };
  for (const Case& C : Cases) {
    std::array<uint8_t, 4> Bytes{9, 9, 9, 9};
    EXPECT_EQ(IP_Text_To_Bytes(C.Text, Bytes), C.Error) << C.Text;
    EXPECT_EQ(Bytes, C.Bytes) << C.Text;
  }
}

TEST(TextIsTrue, Cases)
{
  for (const char* T : {"true", "True", "tRuE", "  TRUE \t", "\ttrue\r\n"}) EXPECT_TRUE(Text_Is_True(T)) << T;
  for (const char* T : {"1", "yes", "", "truee", "tru", "t rue", "\xD4RUE"}) EXPECT_FALSE(Text_Is_True(T)) << T;
}
