// A new network device picked from the catalog. The configuration keeps its own copy of the
// device description, so the network still builds when the catalog changes; the device is
// built from that copy, never from the catalog file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "network/ProfinetDevice.h"

// Copies Catalog_File into Project_Folder's GSDML folder (replacing a copy of that name, and
// never leaving a half-written one), decodes the copy and builds the device for the access
// point DeviceName (narrowed by DeviceCategoryRef), at the first update time it accepts.
// Null when the file cannot be copied or the copy does not decode; a copy that was written
// stays in the folder.
std::unique_ptr<TPROFINET_Device> Device_From_Catalog(const std::filesystem::path& Catalog_File,
                                                      const std::filesystem::path& Project_Folder,
                                                      const std::string& DeviceName,
                                                      const std::string& DeviceCategoryRef,
                                                      std::string_view Decimal_Separator);
