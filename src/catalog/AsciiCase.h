// Letter case folding for names and search texts: ASCII letters only, so UTF-8 texts pass
// through untouched.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

inline std::string Ascii_Upper(std::string_view Text)
{
  std::string Result(Text);
  std::transform(Result.begin(), Result.end(), Result.begin(),
                 [](unsigned char C) { return static_cast<char>(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C); });
  return Result;
}
