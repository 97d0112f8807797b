// The names of the temporary files an atomic write makes beside its target, and the clean-up
// of those a killed write left behind.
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
