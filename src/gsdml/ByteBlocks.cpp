#include "gsdml/ByteBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

// Large enough that a big device description needs a few dozen blocks, small enough that a
// small one wastes little.
constexpr size_t Block_Size = 32 * 1024;

} // namespace

void* TByteBlocks::New_Block(size_t Size)
{
  // A fresh block starts aligned for anything operator new aligns for.
  const size_t Block = std::max(Block_Size, Size);
  Blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(Block));
  std::byte* Piece = Blocks.back().get();
  Free = Piece + Size;
  Left = Block - Size;
  return Piece;
}

std::string_view TByteBlocks::Keep(std::string_view Text)
{
  if (Text.empty()) return {};
  char* Copy = static_cast<char*>(Allocate(Text.size(), alignof(char)));
  std::memcpy(Copy, Text.data(), Text.size());
  return {Copy, Text.size()};
}
