// Text files written by hand on desktop systems: UTF-8 or UTF-16 with a byte-order mark,
// otherwise UTF-8 when the bytes are valid UTF-8 and Windows-1252 when they are not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The file's content as UTF-8, without its byte-order mark. After a UTF-8 mark, each byte that
// is not part of a valid sequence becomes U+FFFD.
std::string Decode_Text_File(std::string_view Bytes);

// Lines ended by CR LF, LF or CR; the ends are not kept.
std::vector<std::string> Split_Lines(std::string_view Text);

bool Is_Valid_Utf8(std::string_view Bytes);
