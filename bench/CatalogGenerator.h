// Synthetic catalog folders for measuring the catalog loader at scale. Each file is a copy of a
// real GSDML file under a name of its own and with a vendor name of its own, so that the copies
// file into separate catalog entries; the rest of every copy is byte-identical to its source and
// decodes as the source does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TGeneratedCatalog {
  std::vector<std::filesystem::path> Files;
  std::uintmax_t Bytes = 0;
};

// The catalog files directly in Source (names "GSDML*.xml" in any letter case), in name order.
std::vector<std::filesystem::path> Catalog_Source_Files(const std::filesystem::path& Source);

// Offset in Text of the closing quote of the Value of the first VendorName element after the
// DeviceIdentity start tag, std::string::npos when there is none.
std::size_t Vendor_Value_End(const std::string& Text);

// Writes Count copies into Folder (created when missing), cycling through Source's catalog
// files. Throws std::runtime_error when Source holds none or a file cannot be read or written.
TGeneratedCatalog Generate_Catalog(const std::filesystem::path& Source, const std::filesystem::path& Folder,
                                   std::size_t Count);
