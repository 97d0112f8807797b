#include "gsdml/TextBytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Large enough that a big device description needs a few dozen blocks, small enough that a
// small one wastes little.
constexpr size_t Block_Size = 32 * 1024;

} // namespace

std::string_view TTextBytes::Keep(std::string_view Text)
{
  if (Text.empty()) return {};
  if (Text.size() > Left) {
    const size_t Size = std::max(Block_Size, Text.size());
    Blocks.push_back(std::make_unique_for_overwrite<char[]>(Size));
    Free = Blocks.back().get();
    Left = Size;
  }
  char* Copy = Free;
  std::memcpy(Copy, Text.data(), Text.size());
  Free += Text.size();
  Left -= Text.size();
  return {Copy, Text.size()};
}
