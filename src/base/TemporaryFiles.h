// The names of the temporary files an atomic write makes beside its target and of the new
// folder a folder written whole is built in, and the clean-up of those a killed write left behind.
#pragma once

#include <filesystem>
#include <string>

// The mkstemp template of a temporary beside Target: "." + its name + "." + six characters.
std::string Temporary_Template(const std::filesystem::path& Target);

// True when Name is one a temporary of Target gets from Temporary_Template.
bool Is_Temporary_Of(const std::filesystem::path& Target, const std::string& Name);

// Removes the temporaries of Target that no write holds any more. A write keeps its temporary
// under an exclusive lock until it is renamed or removed, and a lock goes with the process that
// held it, so an unlocked temporary was left by a write that was killed.
void Remove_Stale_Temporaries(const std::filesystem::path& Target);

// The mkdtemp template of the folder built to replace Folder, beside it: "." + its name +
// ".new-" + six characters.
std::string Staging_Folder_Template(const std::filesystem::path& Folder);

// True when Name is one Staging_Folder_Template gives for Folder.
bool Is_Staging_Folder_Of(const std::filesystem::path& Folder, const std::string& Name);
