// Slot and subslot lists of a device description: blank-separated tokens, each a number or
// a range written as two numbers joined by "..", read into the numbers they stand for.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Slot and subslot numbers travel as 16-bit values to the device; a range reaching past
// that contributes nothing, so a crafted description cannot make the build run away.
inline constexpr int32_t Max_Slot_Number = 0xFFFF;

// The numbers of a list, in the order written (duplicates stay). Tokens that are not a
// number or a range from a smaller to a larger non-negative number contribute nothing.
std::vector<int32_t> Slot_List_Numbers(std::string_view List);

// The numbers of a module's physical subslot list. Stored network files restore subslots by
// count, so this list keeps its historical reading: in a list of two or more tokens the last
// token is read from the whole text and therefore contributes nothing.
std::vector<int32_t> Physical_Subslot_Numbers(std::string_view List);
