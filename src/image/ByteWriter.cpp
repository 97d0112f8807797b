/*
 * Writes integers in either byte order, byte runs and fills into a growing vector, each through
 * Reserve. Reserve checks the capacity and extends the vector with zeros up to the cursor plus the
 * count. A write that does not fit writes nothing and leaves the cursor where it is. Only the
 * first overflow's offset is kept, and later writes that fit still go through.
 */
#include "image/ByteWriter.h"

#include <algorithm>

namespace {

constexpr unsigned Bits_Per_Byte = 8;

} // namespace

void TByte_Writer::Seek(size_t Offset)
{
  // No check here: a cursor past the capacity is caught by the next Reserve, and seeking back does
  // not shrink what was already written.
  FCursor = Offset;
}

bool TByte_Writer::Reserve(size_t Count)
{
  // The first test keeps the subtraction from wrapping when Seek put the cursor past the capacity;
  // with capacity 16 and cursor 14, a 4-byte write fails because 4 > 2.
  if (FCursor > FCapacity || Count > FCapacity - FCursor) {
    if (!FOverflow) {
      FOverflow = true;
      FOverflow_Offset = FCursor;
    }
    return false;
  }
  // The vector only grows, so writing behind the furthest byte keeps its size.
  if (FBytes.size() < FCursor + Count) FBytes.resize(FCursor + Count, 0);
  return true;
}

void TByte_Writer::Put_Ordered(uint64_t Value, size_t Width, bool Big_Endian)
{
  if (!Reserve(Width)) return;
  for (size_t I = 0; I < Width; ++I) {
    const size_t Shift = (Big_Endian ? Width - 1 - I : I) * Bits_Per_Byte;
    // The cast keeps only the low byte of each shifted value: Put_U16_BE(0x1234) writes 12 then
    // 34.
    FBytes[FCursor + I] = static_cast<uint8_t>(Value >> Shift);
  }
  FCursor += Width;
}

void TByte_Writer::Put_U8(uint8_t Value)
{
  Put_Ordered(Value, sizeof(Value), false);
}

void TByte_Writer::Put_U16_LE(uint16_t Value)
{
  Put_Ordered(Value, sizeof(Value), false);
}

void TByte_Writer::Put_U32_LE(uint32_t Value)
{
  Put_Ordered(Value, sizeof(Value), false);
}

void TByte_Writer::Put_U16_BE(uint16_t Value)
{
  Put_Ordered(Value, sizeof(Value), true);
}

void TByte_Writer::Put_U32_BE(uint32_t Value)
{
  Put_Ordered(Value, sizeof(Value), true);
}

void TByte_Writer::Put_U64_BE(uint64_t Value)
{
  Put_Ordered(Value, sizeof(Value), true);
}

void TByte_Writer::Put_Bytes(std::span<const uint8_t> Bytes)
{
  if (!Reserve(Bytes.size())) return;
  std::copy(Bytes.begin(), Bytes.end(), FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor));
  FCursor += Bytes.size();
}

void TByte_Writer::Put_Fill(uint8_t Value, size_t Count)
{
  if (!Reserve(Count)) return;
  std::fill_n(FBytes.begin() + static_cast<std::ptrdiff_t>(FCursor), Count, Value);
  FCursor += Count;
}
