// Where the workspace of this run lives. A copy run from its build folder, or unpacked into a
// folder its user owns, keeps the workspace beside the program. An installed copy cannot
// write its program folder, so its workspace lives in the user's data folder, with the same
// layout, and is filled at its first start from what the package ships.
#pragma once

#include <filesystem>

// "$XDG_DATA_HOME/vorlix", or "$HOME/.local/share/vorlix" when XDG_DATA_HOME is unset, empty
// or not an absolute path (as the XDG base directory rules say); empty when neither helps.
// The values are passed in (null when unset), so the caller decides where they come from.
std::filesystem::path User_Data_Folder(const char* Xdg_Data_Home, const char* Home);

// "$XDG_CACHE_HOME/vorlix", or "$HOME/.cache/vorlix", by the same rules: where this user's
// files that can always be made again live.
std::filesystem::path User_Cache_Folder(const char* Xdg_Cache_Home, const char* Home);

// Whether a file can be created in Folder: an existing folder on a writable file system
// whose permissions let this user write.
bool Is_Writable_Folder(const std::filesystem::path& Folder);

struct TWorkspace_Location {
  std::filesystem::path Folder;  // the workspace: "Vorlix.xml" and the four folders
  std::filesystem::path Shipped; // the package's language files and demo catalog; empty when none
};

// The program folder when it is writable or there is no user data folder, otherwise the
// user data folder. Shipped is Program_Folder / Shipped_Relative when that folder exists.
TWorkspace_Location Locate_Workspace(const std::filesystem::path& Program_Folder,
                                     const std::filesystem::path& User_Data,
                                     const std::filesystem::path& Shipped_Relative);
