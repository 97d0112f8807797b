// The rules a parameter set must pass before it is saved: every address byte of the
// PROFINET master interface in 0..255 (the gateway only when it is enabled), and two stop
// bits only without parity, which the converter's serial port cannot combine.
#pragma once

#include <optional>

#include "params/ParGenSet.h"

// Messages of the rules, by text-table index.
inline constexpr int Text_IP_Byte_Range = 444;  // first of four, one per byte
inline constexpr int Text_SM_Byte_Range = 448;  // first of four
inline constexpr int Text_GAT_Byte_Range = 452; // first of four
inline constexpr int Text_Two_Stop_Bits_Parity = 1807;

// The text index of the first rule that fails, in the order address, mask, gateway, serial;
// nothing when every rule passes.
std::optional<int> Check_ParGen(const TParGen_Set& Set);
