// Where the external updater is started from. A copy kept beside the program has it in its
// workspace; an installed copy has its workspace in the user's data folder, while the
// package may deliver the updater in the program folder, which is then the second place.
#pragma once

#include <filesystem>

// Workspace / Name when that file exists, otherwise Program_Folder / Name when that exists;
// when neither does, the workspace path, so a failed start names where it was expected.
std::filesystem::path Updater_File(const std::filesystem::path& Workspace, const std::filesystem::path& Program_Folder,
                                   const char* Name);
