// A copy of a configured device: built again from the same decoded GSDML copy,
// with the same access point, modules, submodules, mapping settings, mnemonics, parameter
// values and cycle timing, and with the name of station and address a new device would get,
// so that the converter finds the copy as a station of its own.
#pragma once

#include <memory>
#include <string_view>

#include "network/NetworkFile.h"
#include "params/ParGenSet.h"

// Null when the original has no device description.
std::unique_ptr<TPROFINET_Device> Duplicate_Device(const TPROFINET_Device& Original, const TParGen_Set& Converter,
                                                   const TDevice_List& Network, std::string_view Decimal_Separator);
