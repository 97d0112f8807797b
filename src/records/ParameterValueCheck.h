// Whether a parameter value the user typed fits its parameter: a number of its data type,
// inside its allowed values, and inside its bit field for "Bit" and "BitArea". The check
// refuses nothing. Values are stored exactly as typed (the network file and the converter
// rely on that); the module editor marks a value that does not fit, and the problem list of
// the network names it (network/ProblemLines.h), because the converter would receive a value
// nobody meant: cut to the type's width, spilled into the neighbouring bits, or not written
// at all when it is no number.
//
// Numbers are read as the compiler encodes them: whole numbers in decimal or hexadecimal
// (after "$", "x", "X", "0x" or "0X"), fractions with the user's decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TValue_Fault {
  None,
  Not_A_Number,    // not a number of the data type
  Outside_Type,    // a number outside the range of the data type
  Outside_Bits,    // does not fit the bit field of a "Bit" or "BitArea"
  Outside_Allowed, // outside the allowed values
};

// An empty value (the default stands) and a data type without numbers always fit; allowed
// values that hold no readable number check nothing.
TValue_Fault Check_Parameter_Value(std::string_view Value, std::string_view DataType, int32_t BitLength,
                                   std::string_view AllowedValues);

// The values the parameter takes, for a message: its allowed values as written, else the
// range of its data type or bit field ("0..255"); empty when neither says anything.
std::string Accepted_Values(std::string_view DataType, int32_t BitLength, std::string_view AllowedValues);
