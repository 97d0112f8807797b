// A path as UTF-8 text, the form every text of the program takes: file names in messages,
// in the catalog and in the configuration's files.
#pragma once

#include <filesystem>
#include <string>

inline std::string Path_Text(const std::filesystem::path& Path)
{
  const std::u8string Text = Path.u8string();
  return {Text.begin(), Text.end()};
}
