// The maker's version server answers with "VER. " and a version of one digit, a point and
// three digits ("VER. 1.001"). These rules decide from that answer whether a version newer
// than the running one is published.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a version query came to. No_Answer is a query that failed (no connection, an error
// status, the time-out): like Not_Newer it offers no update, but the user is told why.
enum class TVersion_Answer { Newer, Not_Newer, No_Answer };

// The version number of a version text: the digit before the point and the three after it
// read as one decimal number ("1.000" gives 1000), taken after the first blank when there
// is one. -1 when the text is too short or those four characters are not all digits.
int Conv_Version(std::string_view Text);

// True when the server's answer names a version newer than the running program's.
bool Is_Newer_Version(std::string_view Answer);

// The outcome of a query: its answer, or nothing when none came.
TVersion_Answer Judge_Version_Answer(const std::optional<std::string>& Answer);
