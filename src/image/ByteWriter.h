// Writer of the bank images: a buffer with a fixed capacity and a cursor. The converter's
// own structures are little-endian, the PROFINET protocol content is big-endian, so both
// orders are offered. A write beyond the capacity is not done; the writer remembers the
// first such write and where it happened, and the caller refuses the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TByte_Writer {
public:
  explicit TByte_Writer(size_t Capacity) : FCapacity(Capacity) {}

  size_t Capacity() const { return FCapacity; }
  size_t Cursor() const { return FCursor; }
  // True once a write did not fit; Overflow_Offset is where the first one started.
  bool Overflow() const { return FOverflow; }
  size_t Overflow_Offset() const { return FOverflow_Offset; }

  // Moves the cursor; bytes skipped over read as 0.
  void Seek(size_t Offset);

  void Put_U8(uint8_t Value);
  void Put_U16_LE(uint16_t Value);
  void Put_U32_LE(uint32_t Value);
  void Put_U16_BE(uint16_t Value);
  void Put_U32_BE(uint32_t Value);
  void Put_U64_BE(uint64_t Value);
  void Put_Bytes(std::span<const uint8_t> Bytes);
  void Put_Fill(uint8_t Value, size_t Count);

  // Everything up to the furthest byte written.
  const std::vector<uint8_t>& Bytes() const { return FBytes; }
  std::vector<uint8_t> Take() { return std::move(FBytes); }

private:
  // Makes room for Count bytes at the cursor; false (and the overflow noted) when they do
  // not fit in the capacity.
  bool Reserve(size_t Count);
  void Put_Ordered(uint64_t Value, size_t Width, bool Big_Endian);

  size_t FCapacity;
  size_t FCursor = 0;
  bool FOverflow = false;
  size_t FOverflow_Offset = 0;
  std::vector<uint8_t> FBytes;
};
