/*
 * Turns value text into the bits the encoder writes and reads them back: whole values are cut to
 * the type's byte size and sign-extended for display, and bit-field values are shifted into one
 * byte.
 */
#include "records/SentValue.h"

#include "records/ParameterNumbers.h"

namespace {

constexpr int64_t Widest_Bits = 64;
constexpr unsigned Byte_Bits = 8;

uint8_t Shifted(uint64_t Value, int32_t Shift)
{
  return Shift < 0 || Shift >= Widest_Bits ? 0 : static_cast<uint8_t>(Value << Shift);
}

uint64_t Low_Bits(uint64_t Bits, size_t Size)
{
  const size_t Width = Size * Byte_Bits;
  // A width of 64 bits or more is handled apart because shifting by 64 is undefined; Size 2 keeps
  // the low 16 bits, so -1 becomes 65535.
  return Width >= Widest_Bits ? Bits : Bits & ((uint64_t{1} << Width) - 1);
}

} // namespace

std::optional<uint64_t> Whole_Bits_Sent(std::string_view Text, const TData_Type& Type)
{
  const std::optional<uint64_t> Bits = Text_To_Int64(Text);
  if (!Bits) return std::nullopt;
  return Low_Bits(*Bits, Type.Size);
}

std::string Whole_Value_Text(uint64_t Bits, const TData_Type& Type)
{
  const size_t Width = Type.Size * Byte_Bits;
  if (!Type.Signed || Width == 0) return std::to_string(Bits);
  const uint64_t Sign = uint64_t{1} << (Width - 1);
  if ((Bits & Sign) == 0) return std::to_string(Bits);
  // Example: Size 1 signed, bits 255: the sign bit 0x80 is set, the high bits are filled, and the
  // value shows as -1.
  const uint64_t Extended = Width >= Widest_Bits ? Bits : Bits | ~((Sign << 1) - 1);
  return std::to_string(static_cast<int64_t>(Extended));
}

uint8_t Bit_Field_Mask(int32_t Shift, int32_t Width)
{
  const uint64_t Field = Width <= 0 ? 0 : Width >= Widest_Bits ? ~uint64_t{0} : (uint64_t{1} << Width) - 1;
  return Shifted(Field, Shift);
}

std::optional<uint8_t> Bit_Field_Byte(std::string_view Text, int32_t Shift)
{
  if (Shift < 0) return std::nullopt;
  const std::optional<int32_t> Value = Text_To_Int32(Text);
  if (!Value) return std::nullopt;
  // Example: text 300 with shift 0 gives 44, its low 8 bits; text -1 with shift 4 gives 0xF0.
  return Shifted(static_cast<uint64_t>(int64_t{*Value}), Shift);
}
