// What the record encoder writes for a parameter value, as numbers a message can show: the
// converter receives these bits, not the text the user typed, so a value outside its type
// or bit field arrives changed and the problem list says how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/ParameterDataTypes.h"

// The bits a whole-number type writes: the text as a 64-bit whole number, of which the
// encoder keeps the low Type.Size bytes; nothing when the text is not a whole number.
std::optional<uint64_t> Whole_Bits_Sent(std::string_view Text, const TData_Type& Type);

// Those bits as the device reads them back: sign-extended for a signed type.
std::string Whole_Value_Text(uint64_t Bits, const TData_Type& Type);

// The bits of its byte a "Bit" or "BitArea" field clears before its value is OR-ed in.
uint8_t Bit_Field_Mask(int32_t Shift, int32_t Width);

// The byte OR-ed into the field's byte: the value shifted, cut to 8 bits, not cut to the
// field's width first; nothing when the text is not a 32-bit whole number or the shift is
// negative.
std::optional<uint8_t> Bit_Field_Byte(std::string_view Text, int32_t Shift);
