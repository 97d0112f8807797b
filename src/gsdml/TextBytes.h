// The bytes of the display texts of one document. A device description carries its texts in
// every language it supports, often thousands of them; copying each into a string of its own
// costs more than parsing the file, so they are copied into a few large blocks instead and
// the text items keep views of them. The blocks live as long as the text list that owns them.
#pragma once

#include <string_view>

#include "gsdml/ByteBlocks.h"

class TTextBytes {
public:
  // A lasting copy of Text.
  std::string_view Keep(std::string_view Text);

private:
  TByteBlocks Blocks;
};
