// Reader of a bank image for its decode: a cursor over the bytes that keeps the first read
// running past the end and where it happened; later reads then give 0 and move nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TByte_Reader {
public:
  explicit TByte_Reader(std::span<const uint8_t> Bytes) : FBytes(Bytes) {}

  size_t Cursor() const { return FCursor; }
  size_t Size() const { return FBytes.size(); }
  size_t Left() const { return FFailed ? 0 : FBytes.size() - FCursor; }
  // True once a read ran past the end; Failure_Offset is where it started.
  bool Failed() const { return FFailed; }
  size_t Failure_Offset() const { return FFailure_Offset; }

  void Seek(size_t Offset);
  uint8_t Get_U8();
  uint16_t Get_U16_LE();
  uint32_t Get_U32_LE();
  uint16_t Get_U16_BE();
  uint32_t Get_U32_BE();
  std::vector<uint8_t> Get_Bytes(size_t Count);
  // True when the next Count bytes all equal Value; the cursor does not move.
  bool Next_Equal(uint8_t Value, size_t Count) const;

private:
  bool Take(size_t Count);
  uint64_t Get_Ordered(size_t Width, bool Big_Endian);

  std::span<const uint8_t> FBytes;
  size_t FCursor = 0;
  bool FFailed = false;
  size_t FFailure_Offset = 0;
};
