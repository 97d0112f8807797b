// "Add Device" of the catalog window: a GSDML file chosen anywhere on disk is checked, copied
// into the catalog folder and filed. Unlike the loader it takes any file name, so such a
// file stays in the catalog until the program ends (and is passed over at the next start
// unless its name matches "GSDML*.xml").
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "catalog/Catalog.h"

enum class TAddDeviceResult {
  Added,
  Refused,         // the file cannot be used; Reason says why and the catalog lists it
  Not_Overwritten, // a file of that name is in the catalog folder and the user kept it
  Kept_Earlier,    // the catalog already holds this device and file name; the earlier entry stays
};

struct TAddDeviceOutcome {
  TAddDeviceResult Result;
  std::string Reason;
};

// Confirm_Overwrite is asked only when the catalog folder already has a file of that name.
TAddDeviceOutcome Add_Device_To_Catalog(TPROFINET_Catalog& Catalog, const std::filesystem::path& Chosen,
                                        const std::filesystem::path& Catalog_Folder,
                                        const std::function<bool()>& Confirm_Overwrite);
