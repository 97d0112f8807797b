// Parameter values in record data: every encoding the converter passes on to the device,
// and the values that must write nothing.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "image/CompileStop.h"
#include "image/ImageTestSupport.h"
#include "image/ParameterValue.h"
#include "text/DecimalSeparator.h"

namespace {

// Runs Put_Parameter_Value for one "Param" element on a record holding Initial.
TBytes Put(const std::string& Param_Attributes, const TBytes& Initial)
{
  pugi::xml_document Doc;
  EXPECT_TRUE(Doc.load_string(("<Param " + Param_Attributes + "/>").c_str()));
  TByte_Writer Data(Initial.size());
  Data.Put_Bytes(Initial);
  Put_Parameter_Value(Doc.child("Param"), Data, TNetwork_Place());
  return Data.Bytes();
}

struct TCase {
  const char* Param;
  TBytes Initial;
  TBytes Expected;
};

} // namespace

TEST(PutParameterValue, Encodings)
{
  const TBytes Z4(4, 0);
  const TBytes Z8(8, 0);
  const TCase Cases[] = {
      {R"(DataType="Unsigned16" Value="258" ByteOffset="0")", Z4, {0x01, 0x02, 0x00, 0x00}},
      {R"(DataType="Integer16" Value="-2" ByteOffset="1")", Z4, {0x00, 0xFF, 0xFE, 0x00}},
      {R"(DataType="Unsigned16_S" Value="0x1234" ByteOffset="2")", Z4, {0x00, 0x00, 0x12, 0x34}},
      {R"(DataType="Integer16_S" Value="65537" ByteOffset="0")", Z4, {0x00, 0x01, 0x00, 0x00}}, // low 16 bits
      {R"(DataType="Float32" Value="1.5" ByteOffset="0")", Z4, {0x3F, 0xC0, 0x00, 0x00}},
      {R"(DataType="Float32" Value="-2.5e2" ByteOffset="0")", Z4, {0xC3, 0x7A, 0x00, 0x00}},
      {R"(DataType="Float64" Value="1.5" ByteOffset="0")", Z8, {0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {R"(DataType="Unsigned8" Value="0x1FF" ByteOffset="3")", Z4, {0x00, 0x00, 0x00, 0xFF}}, // low 8 bits
      {R"(DataType="Integer8" Value="-128" ByteOffset="0")", Z4, {0x80, 0x00, 0x00, 0x00}},
      {R"(DataType="Boolean" Value="1" ByteOffset="0")", Z4, {0x01, 0x00, 0x00, 0x00}},
      {R"(DataType="Unsigned8_S" Value="$0A" ByteOffset="0")", Z4, {0x0A, 0x00, 0x00, 0x00}},
      {R"(DataType="Integer32" Value="-1" ByteOffset="0")", Z4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {R"(DataType="Unsigned32" Value="4294967295" ByteOffset="0")", Z4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {R"(DataType="Unsigned32" Value="16909060" ByteOffset="0")", Z4, {0x01, 0x02, 0x03, 0x04}},
      {R"(DataType="Integer64" Value="-2" ByteOffset="0")", Z8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
      {R"(DataType="Unsigned64" Value="18446744073709551615" ByteOffset="0")", Z8, TBytes(8, 0xFF)},
      {R"(DataType="Unsigned64" Value="0x0102030405060708" ByteOffset="0")", Z8, {1, 2, 3, 4, 5, 6, 7, 8}},
      // Bits: the mask of the field is cleared, the value shifted in without being cut.
      {R"(DataType="BitArea" Value="5" ByteOffset="0" BitOffset="0" BitLength="2")", {0xFF}, {0xFD}},
      {R"(DataType="Bit" Value="0" ByteOffset="0" BitOffset="3")", {0xFF}, {0xF7}},
      {R"(DataType="Bit" Value="1" ByteOffset="1" BitOffset="7")", {0x00, 0x00}, {0x00, 0x80}},
      {R"(DataType="BitArea" Value="15" ByteOffset="0" BitOffset="6" BitLength="4")", {0x00}, {0xC0}},
      {R"(DataType="BitArea" Value="2" ByteOffset="0" BitOffset="4" BitLength="3")", {0x55}, {0x25}},
      // Strings: one byte per character, cut at the record's end, no terminator.
      {R"(DataType="VisibleString" Value="AB" ByteOffset="3")", Z4, {0x00, 0x00, 0x00, 'A'}},
      {R"(DataType="61131_STRING" Value="xy" ByteOffset="0")", {9, 9, 9}, {'x', 'y', 9}},
      {R"(DataType="UnicodeString8" Value="é€" ByteOffset="0")", Z4, {0xE9, 0xAC, 0x00, 0x00}},
      {R"(DataType="61131_WSTRING" Value="Q" ByteOffset="-1")", {7, 7}, {7, 7}}, // before the record: dropped
      // Byte lists, read like the record's constant data.
      {R"(DataType="OctetString" Value="0x01, 300, abc, 0x02" ByteOffset="1")", Z4, {0x00, 0x01, 0x02, 0x00}},
      {R"(DataType="OctetString_S" Value="1,2,3,4,5" ByteOffset="2")", Z4, {0x00, 0x00, 0x01, 0x02}},
      // Default value, trimming.
      {R"(DataType="Unsigned16" Value="" DefaultValue=" 258 " ByteOffset="0")", Z4, {0x01, 0x02, 0x00, 0x00}},
      {R"(DataType="Unsigned16" Value="  3 " DefaultValue="258" ByteOffset="0")", Z4, {0x00, 0x03, 0x00, 0x00}},
  };
  for (const TCase& C : Cases) EXPECT_TRUE(Bytes_At(Put(C.Param, C.Initial), 0, C.Expected)) << C.Param;
}

TEST(PutParameterValue, WritesNothing)
{
  const TBytes Record = {0x11, 0x22, 0x33, 0x44};
  const char* Params[] = {
      R"(DataType="Unsigned16" Value=" " DefaultValue="" ByteOffset="0")", // no text at all
      R"(DataType="" Value="1" ByteOffset="0")",                           // no type
      R"(DataType="Unsigned16" Value="abc" ByteOffset="0")",               // not a number
      R"(DataType="Unsigned16" Value="1.0" ByteOffset="0")",
      R"(DataType="Unsigned16" Value="1" ByteOffset="3")", // runs past the record
      R"(DataType="Unsigned8" Value="1" ByteOffset="4")",
      R"(DataType="Unsigned8" Value="1" ByteOffset="-1")",
      R"(DataType="Unsigned32" Value="1" ByteOffset="1")",
      R"(DataType="Float32" Value="1,5" ByteOffset="0")",  // not the decimal separator
      R"(DataType="Float32" Value="1e40" ByteOffset="0")", // beyond single precision
      R"(DataType="Float32" Value="inf" ByteOffset="0")",
      R"(DataType="Float64" Value="1.5" ByteOffset="0")", // 8 bytes in a 4-byte record
      R"(DataType="Unsigned64" Value="18446744073709551616" ByteOffset="0")",
      R"(DataType="Bit" Value="x" ByteOffset="0" BitOffset="0")",
      R"(DataType="Bit" Value="1" ByteOffset="4" BitOffset="0")",
      R"(DataType="N2" Value="1" ByteOffset="0")", // types the table does not encode
      R"(DataType="Date" Value="1" ByteOffset="0")",
      R"(DataType="TimeStamp" Value="1" ByteOffset="0")",
      R"(DataType="unsigned16" Value="1" ByteOffset="0")", // names are case-sensitive
  };
  for (const char* P : Params) EXPECT_TRUE(Bytes_At(Put(P, Record), 0, Record)) << P;
}

TEST(PutParameterValue, UsesTheProcessDecimalSeparator)
{
  Set_Decimal_Separator(',');
  const TBytes Comma = Put(R"(DataType="Float32" Value="1,5" ByteOffset="0")", TBytes(4, 0));
  const TBytes Point = Put(R"(DataType="Float32" Value="1.5" ByteOffset="0")", TBytes(4, 0));
  Set_Decimal_Separator('.');
  EXPECT_TRUE(Bytes_At(Comma, 0, {0x3F, 0xC0, 0x00, 0x00}));
  EXPECT_TRUE(Bytes_At(Point, 0, {0x00, 0x00, 0x00, 0x00}));
}

TEST(PutParameterValue, PositionIsReadBeforeTheValue)
{
  // A position that is not a number stops the compile, even when the value would not
  // have been written; types without an encoding read no position.
  const char* Stopping[] = {
      R"(DataType="Unsigned16" Value="abc")",
      R"(DataType="Unsigned16" Value="1" ByteOffset="one")",
      R"(DataType="Bit" Value="x" ByteOffset="0")",
      R"(DataType="BitArea" Value="1" ByteOffset="0" BitOffset="0")",
      R"(DataType="VisibleString" Value="a" ByteOffset="")",
      R"(DataType="Float32" Value="1.5" ByteOffset="0 ")",
  };
  for (const char* P : Stopping) {
    try {
      Put(P, TBytes(4, 0));
      ADD_FAILURE() << "no stop for " << P;
    } catch (const TCompile_Stop& Stop) {
      EXPECT_EQ(Stop.Text_Index, Text_Compile_Stopped);
      EXPECT_NE(std::string(Stop.what()).find("attribute \""), std::string::npos) << Stop.what();
    }
  }
  EXPECT_NO_THROW(Put(R"(DataType="Date" Value="1")", TBytes(4, 0)));
  EXPECT_NO_THROW(Put(R"(DataType="Unsigned16" Value="")", TBytes(4, 0)));
}
