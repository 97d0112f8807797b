// Every file this program writes goes through here: the content lands in a temporary file
// in the target's folder, which is then renamed over the target, so a crash or a full disk
// never leaves a truncated configuration behind.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

// Returns false when the file could not be written; the old file is then left as it was.
bool Write_File_Atomically(const std::filesystem::path& Target, std::string_view Content);

// Files that belong together: every content is written completely before any target is
// replaced, so a full disk leaves all of the old files as they were.
struct TFile_Content {
  std::filesystem::path Target;
  std::string_view Content;
};
bool Write_Files_Atomically(const std::vector<TFile_Content>& Files);

// A file that could not be read is kept under this extra extension before a save replaces it.
inline constexpr const char* Unreadable_Suffix = ".unreadable";

// Keeps a copy of File beside it as File + Unreadable_Suffix, written like every other file, so a
// save after a failed load does not lose what the user had. False when File is not a regular
// file or the copy could not be written.
bool Keep_Unreadable_File(const std::filesystem::path& File);

// Saves an XML document as this program writes all its XML files: UTF-8, no declaration,
// one element a line indented by two blanks.
bool Save_Xml_Atomically(const pugi::xml_document& Document, const std::filesystem::path& Target);
