// Memory handed out in pieces from a few large blocks and given back all at once when the
// owner goes: for the many small parts of one decoded document (its display texts, its list
// items, the identifiers they refer to each other by), which all live exactly as long as the
// document. A device description carries thousands of them; one allocation per block instead
// of one per part is most of what a decode saves over building the same tree on the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TByteBlocks {
public:
  TByteBlocks() = default;
  TByteBlocks(const TByteBlocks&) = delete;
  TByteBlocks& operator=(const TByteBlocks&) = delete;

  // Size bytes (at least one) aligned to Align (a power of two, at most what operator new
  // guarantees), valid as long as this object.
  void* Allocate(size_t Size, size_t Align)
  {
    const size_t Padding = (0 - reinterpret_cast<uintptr_t>(Free)) & (Align - 1);
    if (Padding + Size > Left) return New_Block(Size);
    std::byte* Piece = Free + Padding;
    Free = Piece + Size;
    Left -= Padding + Size;
    return Piece;
  }

  // A lasting copy of Text.
  std::string_view Keep(std::string_view Text);

private:
  // Starts a block large enough for Size and gives its first Size bytes.
  void* New_Block(size_t Size);

  std::vector<std::unique_ptr<std::byte[]>> Blocks;
  std::byte* Free = nullptr;
  size_t Left = 0;
};
