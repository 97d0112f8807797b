// The workspace folders beside the program and the configuration restored at start.
#pragma once

#include <filesystem>

// Sets Dir_Exe and the four folder globals, creating each folder that is missing. Existing
// content is never touched; a folder that cannot be created is passed over silently.
void Init_Workspace(const std::filesystem::path& Exe_Folder);

// Keeps Project_Name only when its folder still exists under Dir_Projects, and sets
// Dir_Project to match; clears both otherwise.
void Restore_Last_Configuration();

// Makes the named configuration the active one (an empty name closes it), then Set_Files.
void Open_Configuration(const std::string& Name);
