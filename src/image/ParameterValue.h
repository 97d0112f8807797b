// Parameter record data for the connect request: the record's constant bytes and each
// parameter's value, encoded big-endian by its GSDML data type at its byte (and bit)
// position. A value that cannot be converted, or that would land outside the record,
// writes nothing; the record keeps what was there before.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "image/ByteWriter.h"
#include "image/NetworkAttributes.h"
#include "records/ParameterDataTypes.h"

// Where a value lies in its record: the byte, and for "Bit" and "BitArea" the bits.
struct TValue_Place {
  int32_t Byte_Offset = 0;
  int32_t Bit_Offset = 0;
  int32_t Bit_Length = 1;
};

// A comma-separated list of bytes (decimal, or hexadecimal with "0x"), written from
// Start on. Pieces that are not a number from 0 to 255 are skipped and take no position;
// bytes outside the record are dropped.
void Put_Byte_List(std::string_view Text, int64_t Start, TByte_Writer& Data);

// Text (already the encoded value text, see Encoded_Value_Text) encoded by its data type at
// At. The compile and the module editor's record bytes both encode through here.
void Put_Encoded_Value(const TData_Type& Rule, const std::string& Text, const TValue_Place& At, TByte_Writer& Data);

// One "Param" element into the record data (Data's capacity is the record length).
// Throws TCompile_Stop when a position attribute it needs is not a whole number.
void Put_Parameter_Value(const pugi::xml_node& Param, TByte_Writer& Data, const TNetwork_Place& Place);
