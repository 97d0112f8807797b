// The catalog index: what the last load learned of every file of one catalog folder (its
// summary, or why it was refused), so the next start decodes only the files that changed.
// It is a cache and never the only copy of anything: a file whose size, modification time,
// change time or identity differs from the index is decoded again, and an index that cannot
// be read, comes from another version of the program or describes another folder counts as
// empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/FileStamp.h"
#include "catalog/LoadCatalog.h"

struct TIndexed_File {
  TFile_Stamp Stamp;
  TDecodedFile Decoded;
};

// Entries by file name as the folder lists it.
using TCatalog_Index = std::map<std::string, TIndexed_File>;

// The entries of Index_File when it is this version's index of Folder; empty otherwise.
TCatalog_Index Read_Catalog_Index(const std::filesystem::path& Index_File, const std::filesystem::path& Folder);

// The bytes Write_Catalog_Index writes.
std::string Catalog_Index_Text(const TCatalog_Index& Index, const std::filesystem::path& Folder);

// Replaces Index_File atomically, creating its folder. A failure is passed over: the next load
// decodes the files again.
void Write_Catalog_Index(const std::filesystem::path& Index_File, const TCatalog_Index& Index,
                         const std::filesystem::path& Folder);

// Where this user's index of Folder lives: one file per catalog folder in the user's cache
// folder, so the installed, read-only catalog and every folder given to the command line keep
// an index of their own. Empty when the user has no cache folder.
std::filesystem::path Catalog_Index_File(const std::filesystem::path& Folder);
