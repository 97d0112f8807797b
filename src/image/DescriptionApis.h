// What the network block needs from a device's GSDML description: the access point's slot
// and ident number, and the APIs that the submodules of the access point or of a module
// belong to. Nothing else of the description enters the image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TGSDML;

struct TSlot_Apis {
  int32_t Slot_Number = 0;
  uint32_t Module_Ident_Number = 0;
  std::vector<uint32_t> Apis; // distinct, in order of first appearance; never empty
};

// The access point chosen by display name and category; nothing when there is none.
std::optional<TSlot_Apis> Access_Point_Apis(const TGSDML& Description, const std::string& Device_Name,
                                            const std::string& Category);

// The APIs of a module slot: those of the module's fixed submodules, then those of the
// plugged submodules (by Submodule_ID) found in the application-wide submodule list.
// A module the description does not have gives API 0 alone.
std::vector<uint32_t> Module_Apis(const TGSDML& Description, const std::string& Module_ID,
                                  const std::vector<std::string>& Submodule_IDs);
