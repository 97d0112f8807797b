// Filling the catalog from the catalog folder: every regular file named "GSDML*.xml" (letter
// case ignored, as the desktop file system that catalog folders come from matches names),
// read-only ones included. Files are decoded in parallel and filed in the order the folder
// lists them, so the tree is the same as that of a one-by-one load.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/Catalog.h"

// "GSDML*.xml", letter case ignored.
bool Is_Catalog_File_Name(std::string_view Name);

// Names of the files the loader takes from Folder, in the order it files them: by name,
// letter case ignored. Folders are passed over; read-only files are taken.
std::vector<std::string> Catalog_Files(const std::filesystem::path& Folder);

// One file decoded for the catalog: its summary, or why the file cannot be used.
struct TDecodedFile {
  std::optional<TCatalogSummary> Summary; // none when refused
  std::string Reason;
};

// Decodes Folder/Name in full, so a file that cannot be used is refused at once, and keeps
// its summary; a file that is not well-formed XML is refused like any other.
TDecodedFile Decode_Catalog_File(const std::filesystem::path& Folder, const std::string& Name);

// How many of the Total catalog files are read so far. Called once with Read 0 before the
// first file, then after each file, from whichever thread decoded it, one call at a time
// and with Read growing.
using TLoad_Progress = std::function<void(size_t Read, size_t Total)>;

// Files every decodable catalog file of Folder into Catalog and lists the others among its
// refused files. A missing folder leaves the catalog as it is. When Stop is set the
// decoding ends after the files in hand and nothing more is filed. Decode_Threads 0 uses
// every core. With an Index_File (CatalogIndex.h) only the files that changed since it was
// written are decoded, and the index is written again when anything changed; the catalog
// is the same either way.
void Load_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Folder, const std::atomic<bool>& Stop,
                  unsigned Decode_Threads = 0, const TLoad_Progress& Progress = {},
                  const std::filesystem::path& Index_File = {});
void Load_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Folder,
                  const std::filesystem::path& Index_File = {});
