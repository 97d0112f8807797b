// The GSDML data types a parameter value can have, in one table: how the converter's record
// bytes hold a value of each type, and which numbers it can take. The record encoder and the
// value check both read it, so a type is encoded exactly when it is checked.
#pragma once

#include <cstddef>
#include <string_view>

enum class TValue_Kind {
  None,      // a type without an encoding the converter uses ("N2", "Date", "TimeStamp", ...)
  Bit,       // one bit at a byte and bit offset
  Bit_Area,  // a bit field of BitLength bits at a byte and bit offset
  String,    // characters, one byte each
  Byte_List, // a comma-separated list of bytes
  Whole,     // a whole number, big-endian, Size bytes
  Float32,
  Float64,
};

struct TData_Type {
  TValue_Kind Kind = TValue_Kind::None;
  size_t Size = 0; // bytes of a whole number or a float
  bool Signed = false;
};

TData_Type Data_Type_Of(std::string_view Name);
