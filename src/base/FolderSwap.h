// Files that must change together, such as the two banks of one image, written by building a
// new copy of their folder and exchanging it with the old one in one step. Whenever the
// process dies or the power goes, the folder holds all the old files or all the new ones;
// no later step is needed to repair it.
#pragma once

#include <filesystem>
#include <vector>

#include "base/AtomicWrite.h"

// Writes Files, whose targets all lie directly in Folder. The new folder is built beside
// Folder with Folder's mode: the new files, then every other entry of Folder (hard links, or
// copies where links fail) so nothing kept there is lost. It is synced, exchanged with Folder,
// the parent is synced and the old folder removed. A new folder a killed write left behind is
// removed first; one write of a folder runs at a time, across processes.
// When Folder is missing, not a folder itself (a symbolic link to one), or its file system
// has no exchange, the files are written as Write_Files_Atomically writes them.
TWrite_Result Write_Folder_Files_Atomically(const std::filesystem::path& Folder,
                                            const std::vector<TFile_Content>& Files);
