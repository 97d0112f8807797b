/*
 * Reads fixed-width integers in either byte order, raw byte runs and equal-byte checks from a
 * span, all through Take, which tests the bytes left before any byte is touched. The first read
 * that runs short sets the failed state and notes the cursor where it began. From then on every
 * read gives 0 or an empty vector, Seek does nothing and the cursor stays put, so a decoder can
 * read a whole structure and test Failed once at the end.
 */
#include "image/ByteReader.h"

#include <algorithm>

namespace {

constexpr unsigned Bits_Per_Byte = 8;

} // namespace

void TByte_Reader::Seek(size_t Offset)
{
  if (!FFailed) FCursor = std::min(Offset, FBytes.size());
}

bool TByte_Reader::Take(size_t Count)
{
  if (FFailed) return false;
  // Compared against the bytes left rather than Cursor + Count, so a huge Count cannot wrap
  // around; Seek clamps the cursor to the size, so the subtraction never goes below zero.
  if (Count > FBytes.size() - FCursor) {
    FFailed = true;
    FFailure_Offset = FCursor;
    return false;
  }
  return true;
}

uint64_t TByte_Reader::Get_Ordered(size_t Width, bool Big_Endian)
{
  if (!Take(Width)) return 0;
  uint64_t Value = 0;
  for (size_t I = 0; I < Width; ++I) {
    const size_t Shift = (Big_Endian ? Width - 1 - I : I) * Bits_Per_Byte;
    Value |= uint64_t{FBytes[FCursor + I]} << Shift;
  }
  FCursor += Width;
  return Value;
}

uint8_t TByte_Reader::Get_U8()
{
  return static_cast<uint8_t>(Get_Ordered(1, false));
}

uint16_t TByte_Reader::Get_U16_LE()
{
  return static_cast<uint16_t>(Get_Ordered(2, false));
}

uint32_t TByte_Reader::Get_U32_LE()
{
  return static_cast<uint32_t>(Get_Ordered(4, false));
}

uint16_t TByte_Reader::Get_U16_BE()
{
  return static_cast<uint16_t>(Get_Ordered(2, true));
}

uint32_t TByte_Reader::Get_U32_BE()
{
  return static_cast<uint32_t>(Get_Ordered(4, true));
}

std::vector<uint8_t> TByte_Reader::Get_Bytes(size_t Count)
{
  if (!Take(Count)) return {};
  std::vector<uint8_t> Bytes(FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor),
                             FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor + Count));
  FCursor += Count;
  return Bytes;
}

bool TByte_Reader::Next_Equal(uint8_t Value, size_t Count) const
{
  // A Count longer than the bytes left answers false without setting the failed state.
  if (FFailed || Count > FBytes.size() - FCursor) return false;
  return std::all_of(FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor),
                     FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor + Count),
                     [Value](uint8_t B) { return B == Value; });
}
