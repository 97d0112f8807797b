/*
 * Copies the text into the document's byte blocks and returns a view of that lasting copy.
 */
#include "gsdml/TextBytes.h"

#include <cstring>

std::string_view TTextBytes::Keep(std::string_view Text)
{
  if (Text.empty()) return {};
  char* Copy = static_cast<char*>(Blocks.Allocate(Text.size(), alignof(char)));
  std::memcpy(Copy, Text.data(), Text.size());
  return {Copy, Text.size()};
}
