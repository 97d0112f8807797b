// Configurations are folders inside the PROJECTS folder, named after the configuration, each
// with a "bin" subfolder for the bank images. The folders themselves are the list: there is
// no index to keep in step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/ConfigurationFiles.h"

// Messages of the new-configuration checks, by text-table index.
inline constexpr int Text_Name_Not_Valid = 105;
inline constexpr int Text_Name_Exists = 106;
inline constexpr int Text_Name_Empty = 107;

// False for "." and "..", for names holding a path separator, a control character or a
// character that Windows refuses in a folder name, for names ending with a dot or a blank,
// and for the device names Windows keeps ("CON", "PRN", "AUX", "NUL", "COM1" to "COM9",
// "LPT1" to "LPT9", with or without an extension, in any letter case): the folder must stay
// inside PROJECTS and the PROJECTS folder must survive a copy to any desktop system.
bool Is_Storable_Configuration_Name(const std::string& Name);

// Creates Projects/Name and its "bin" subfolder. The name is used as typed. Returns the text
// index of the refusal, and then nothing has been created: an empty name, a name that is not
// storable, a folder of that name in any letter case, or a folder the system would not create.
// A "bin" subfolder that cannot be created is not a refusal.
std::optional<int> Create_Configuration(const std::filesystem::path& Projects, const std::string& Name);

// Names of the folders in Projects, in the order the system lists them; empty when the
// folder is missing or unreadable.
std::vector<std::string> Load_Existing_Configuration(const std::filesystem::path& Projects);

// The active configuration's folder name, taken from Dir_Project; empty when none is open.
std::string Active_Configuration_Name(const std::filesystem::path& Projects, const std::filesystem::path& Project);

// Position of Name in SL, letter case ignored as on the file systems configurations get
// copied to; -1 when it is not there.
int Search_Open_Conf(const std::vector<std::string>& SL, const std::string& Name);
