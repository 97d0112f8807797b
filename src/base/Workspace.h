// The workspace folders and the configuration restored at start.
#pragma once

#include <filesystem>
#include <string>

// The four folders of a workspace, in the order they are created.
inline constexpr const char* Workspace_Folder_Names[] = {"MASTER", "PROJECTS", "LANGUAGE", "PROFINET_Catalog"};

// Sets Dir_Exe to Workspace_Folder and the four folder globals under it, creating each folder
// that is missing. Existing content is never touched; a folder that cannot be created is
// passed over silently.
void Init_Workspace(const std::filesystem::path& Workspace_Folder);

// Creates Workspace_Folder and each of its four folders that is missing, and fills each
// folder created now with the files of the same-named folder of Shipped_Folder (the
// languages, flags and demo catalog a package installs). A folder that exists already is
// left as it is, so the user's own changes stay; failures are passed over silently.
void Fill_New_Workspace_Folders(const std::filesystem::path& Workspace_Folder,
                                const std::filesystem::path& Shipped_Folder);

// Keeps Project_Name only when it is a storable configuration name (as a typed one must be)
// and its folder still exists under Dir_Projects, and sets Dir_Project to match; clears
// both otherwise.
void Restore_Last_Configuration();

// Makes the named configuration the active one (an empty name closes it), then Set_Files.
void Open_Configuration(const std::string& Name);
