// The converter stores names and string parameters one byte per character: the low 8 bits
// of each Unicode code point. Texts arrive as UTF-8 from the XML files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// Low byte of each character of Text, at most Max_Characters of them. A byte that does not
// start a valid UTF-8 sequence counts as one character of its own value.
std::vector<uint8_t> Character_Low_Bytes(std::string_view Text,
                                         size_t Max_Characters = std::numeric_limits<size_t>::max());
