// The languages the options dialog offers: the language files of the LANGUAGE folder, shown
// six to a page, each with its flag picture from the same folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline constexpr int Languages_Per_Page = 6;
inline constexpr const char* Language_File_Extension = ".lng";
inline constexpr const char* Flag_Picture_Extension = ".bmp";
// Shown for a language that has no flag picture of its own.
inline constexpr const char* Default_Flag_File = "DefaultFlag.bmp";

// File names of the language files in Folder, sorted alphabetically ignoring letter case.
// A language file is a regular file named "<language>.lng" that the program can read;
// folders and unreadable files are left out.
std::vector<std::string> List_Language_Files(const std::filesystem::path& Folder);

// The language a language file is for: its name without ".lng".
std::string Language_Of_File(const std::string& File_Name);

// Pages needed for Count languages; 0 when there are none.
int Lang_Page_Count(size_t Count);

// Languages shown on Page (counted from 1) of Count languages, from 0 to six.
int Lang_Slots_On_Page(size_t Count, int Page);

// The flag picture of Language: "<language>.bmp" in Folder, else "DefaultFlag.bmp" there;
// an empty path when neither exists.
std::filesystem::path Flag_Picture(const std::filesystem::path& Folder, const std::string& Language);
