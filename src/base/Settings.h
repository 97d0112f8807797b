// The settings file "Vorlix.xml" beside the program: the last configuration, the last
// updated device address, the language and the four user options.
#pragma once

#include <filesystem>

#include "base/AtomicWrite.h"

inline constexpr const char* Settings_File_Name = "Vorlix.xml";

// Sets Project_Name, Last_IP_Address, Language_Name and the four options from the file,
// whose root is its first element. Each value falls back to its default on its own: a
// missing file, element or group, or a file that is not well-formed XML, gives the defaults.
// Project_Name is taken as written; whether it names a usable configuration is decided when
// the configuration is restored.
void Read_Settings(const std::filesystem::path& File);

// Writes the file from the current globals, replacing the old one. Fails when it could
// not be written.
TWrite_Result Write_Settings(const std::filesystem::path& File);
