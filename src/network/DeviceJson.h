// A configured device as a JSON value: the timing choices, every slot with its candidate
// modules and working subslots, and every module with its template subslots, down to the
// parameters of each record. `vorlix-cli device --json` prints it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

class TPROFINET_Device;

// Category: the display text of the chosen access point's category, empty when it has none.
nlohmann::json Device_Json(const TPROFINET_Device& Device, const std::string& Category);
