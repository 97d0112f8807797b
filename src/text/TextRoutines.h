// Small text routines shared by the readers and windows: IPv4 address texts, Boolean
// attribute texts and the integer conversion every file reader uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Integer text to a signed 32-bit number; `Default` for anything that is not exactly one
// optional sign followed by decimal digits, or by hexadecimal digits after "$", "x", "X",
// "0x" or "0X". Leading spaces are skipped; a trailing blank is an error.
int32_t Text_To_Int_Def(std::string_view Text, int32_t Default);

// Same forms as Text_To_Int_Def, plus decimals up to 4294967295, for numbers the files
// store unsigned (ident numbers, APIs).
uint32_t Text_To_UInt32_Def(std::string_view Text, uint32_t Default);

// True when the text has at least three dots and each of its four parts is an integer
// from 0 to 255. The parts come back trimmed, whatever the result.
bool Check_IP_Text(std::string_view Text, std::array<std::string, 4>& Parts);

// An address Check_IP_Text accepts as it is stored: its four parts joined by dots, without
// the blanks around them, so that the text kept, shown and compiled is one address. Leading
// zeros stay as typed. Any other text comes back unchanged.
std::string IP_Text_Without_Blanks(std::string_view Text);

// Returns the error flag: true when the text is empty (bytes untouched) or a part is not
// an integer from 0 to 255 (that byte becomes 0).
bool IP_Text_To_Bytes(std::string_view Text, std::array<uint8_t, 4>& Bytes);

// "TRUE" in any letter case, blanks and control characters around it allowed.
bool Text_Is_True(std::string_view Text);

// The blank-separated tokens of a list attribute ("1 3..5 7"), each trimmed; runs of blanks
// separate like one.
std::vector<std::string> Split_At_Blanks(std::string_view Text);

// Removes blanks and control characters at both ends.
std::string Trim_Text(std::string_view Text);
