// Revisions of one device description in the catalog. A catalog file describes the same
// device as another when it has the same vendor and device identifiers and an access point
// with the same ID and the same order number (or, when either has none, the same name):
// makers ship different products under one device identifier, and those must never be taken
// for revisions of each other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/Catalog.h"
#include "catalog/CatalogSummary.h"

// "yyyymmddhhmmss" from a file name ending in "-20240101.xml" or "-20230311-013349.xml", the
// time "000000" when the name has only a date; empty when the name carries no date.
std::string Date_In_Name(const std::filesystem::path& File);

// Compares two revisions of one description: the date in the file name ("-20240101" or
// "-20230311-013349"), then the files' own modification times. Negative when A is older.
int Compare_Revisions(const std::filesystem::path& A, const std::filesystem::path& B);

// The access point of File whose ID is ID; null when none.
const TCatalogAccessPoint* Access_Point_With_ID(const TCatalogSummary& File, const std::string& ID);

// True when Access_Point of File is the access point Other_Point of Other.
bool Same_Device(const TCatalogSummary& File, const TCatalogAccessPoint& Access_Point, const TCatalogSummary& Other,
                 const TCatalogAccessPoint& Other_Point);

// The newest catalog file describing Access_Point of File (File itself when none is newer).
const TCat_GSDML* Newest_Catalog_File(const TPROFINET_Catalog& Catalog, const TCatalogSummary& File,
                                      const TCatalogAccessPoint& Access_Point);

// The catalog's files by vendor and device identifier, each group in catalog order: only
// files of one group can be revisions of each other.
using TRevision_Groups = std::map<std::pair<uint16_t, uint16_t>, std::vector<const TCat_GSDML*>>;
TRevision_Groups Revision_Groups(const TPROFINET_Catalog& Catalog);

// True when the catalog holds a newer revision of Access_Point of Entry.
bool Has_Newer_Revision(const TRevision_Groups& Groups, const TCat_GSDML& Entry,
                        const TCatalogAccessPoint& Access_Point);
