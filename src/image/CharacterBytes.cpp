/*
 * Walks UTF-8 text one code point at a time and keeps the low byte of each, so U+00E9 (bytes C3
 * A9) becomes the single byte E9. Bytes that are not a well-formed sequence are taken one at a
 * time at their own value. Each step therefore consumes at least one byte, and the loop always
 * ends.
 */
#include "image/CharacterBytes.h"

namespace {

// Length of the UTF-8 sequence at Text[I] and its code point; 1 and the byte itself when
// the bytes there are not a well-formed sequence.
size_t Next_Code_Point(std::string_view Text, size_t I, uint32_t& Code_Point)
{
  const auto Lead = static_cast<unsigned char>(Text[I]);
  size_t Length = 1;
  uint32_t Value = Lead;
  uint32_t Minimum = 0;
  if (Lead >= 0xC0 && Lead < 0xE0) {
    Length = 2;
    Value = Lead & 0x1F;
    Minimum = 0x80;
  } else if (Lead >= 0xE0 && Lead < 0xF0) {
    Length = 3;
    Value = Lead & 0x0F;
    Minimum = 0x800;
  } else if (Lead >= 0xF0 && Lead < 0xF5) {
    Length = 4;
    Value = Lead & 0x07;
    Minimum = 0x10000;
  }
  // Continuation bytes 80-BF and leads F5-FF keep Length 1, and a sequence cut off by the end of
  // Text also falls back to its single lead byte.
  if (Length == 1 || I + Length > Text.size()) {
    Code_Point = Lead;
    return 1;
  }
  for (size_t K = 1; K < Length; ++K) {
    const auto Next = static_cast<unsigned char>(Text[I + K]);
    if ((Next & 0xC0) != 0x80) {
      Code_Point = Lead;
      return 1;
    }
    Value = (Value << 6) | (Next & 0x3F);
  }
  // Rejects overlong forms, such as C0 80 for zero, and values above U+10FFFF.
  if (Value < Minimum || Value > 0x10FFFF) {
    Code_Point = Lead;
    return 1;
  }
  Code_Point = Value;
  return Length;
}

} // namespace

std::vector<uint8_t> Character_Low_Bytes(std::string_view Text, size_t Max_Characters)
{
  std::vector<uint8_t> Bytes;
  size_t I = 0;
  // Max_Characters limits the characters produced, not the bytes of Text read; it is tested before
  // each code point, so the result never exceeds it.
  while (I < Text.size() && Bytes.size() < Max_Characters) {
    uint32_t Code_Point = 0;
    I += Next_Code_Point(Text, I, Code_Point);
    Bytes.push_back(static_cast<uint8_t>(Code_Point));
  }
  return Bytes;
}
