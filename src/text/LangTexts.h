// The numbered text table every window and message reads, and the language files that
// override it. Windows never keep their own wording: they copy entries by index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline constexpr int Built_In_Text_Count = 2700;

extern std::vector<std::string> Lang_Texts;
extern int Lang_Text_Count;

// The built-in English table, indexed from 0; unused indexes hold a single blank.
const std::vector<std::string>& Built_In_Texts();

// Lang_Texts[Index]; a single blank for an index outside the table.
const std::string& Lang_Text(int Index);

// Refills the table from the built-in texts, then applies the language file of
// Language_Name from Dir_Language, falling back to "English".
void Init_Language();

// Applies the "STR<index> = <text>" lines of one language file to Lang_Texts.
void Load_Language_File(const std::filesystem::path& File);
