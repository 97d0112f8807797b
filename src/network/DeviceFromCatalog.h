// A new network device picked from the catalog. The configuration keeps its own copy of the
// device description, so the network still builds when the catalog changes; the device is
// built from that copy, never from the catalog file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "network/NetworkFile.h"
#include "network/ProfinetDevice.h"

// Copies Catalog_File into Project_Folder's GSDML folder, replacing a copy of that name and
// never leaving a half-written one. False when it could not be written.
bool Copy_Description(const std::filesystem::path& Catalog_File, const std::filesystem::path& Project_Folder);

// Copies Catalog_File into Project_Folder's GSDML folder (Copy_Description), decodes the copy and builds the device for
// the access point DeviceName (narrowed by DeviceCategoryRef). The device starts with a valid name of station from the
// access point's implementation type and an address after the converter's own (from the configuration's parameter file,
// or the defaults without one), neither used in Network, and at its starting update time (NewDeviceStation.h). Null
// when the file cannot be copied or the copy does not decode; a copy that was written stays in the folder.
std::unique_ptr<TPROFINET_Device> Device_From_Catalog(const std::filesystem::path& Catalog_File,
                                                      const std::filesystem::path& Project_Folder,
                                                      const std::string& DeviceName,
                                                      const std::string& DeviceCategoryRef, const TDevice_List& Network,
                                                      std::string_view Decimal_Separator);
