// Whether the catalog holds a newer description of a configured device than the
// configuration's own copy (catalog/CatalogRevisions.h tells which files are revisions of
// one device).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "catalog/Catalog.h"
#include "network/ProfinetDevice.h"

struct TDescription_Drift {
  std::filesystem::path Copy;         // the file the device was built from
  std::filesystem::path Catalog_File; // the catalog's newest file for the device
};

// The catalog's newest file for Device when its bytes differ from the file the device was
// built from (its copy in the configuration) and its name is not dated before that file's;
// none when the device is up to date or not in the catalog.
std::optional<TDescription_Drift> Find_Description_Drift(const TPROFINET_Device& Device,
                                                         const TPROFINET_Catalog& Catalog);
