// The user's choices in a list of slots, kept aside so they can be put back: the module
// placed in each slot and its working subslots with their submodules, flags, mnemonics and
// parameter values. The modules are referred to, not copied: they belong to the device (or
// to the module editor's working copy) for as long as the choices are kept.
#pragma once

#include <vector>

#include "network/ProfinetDevice.h"

struct TSlot_Choice {
  const TPROFINET_Module* Selected_Module = nullptr;
  std::vector<TPROFINET_Subslot> SubSlotList;
};

using TSlot_Choices = std::vector<TSlot_Choice>;

TSlot_Choices Slot_Choices_Of(const TSlot_List& SlotList);
// Puts Choices back into the slots they were taken from (the same list, same order).
void Restore_Slot_Choices(TSlot_List& SlotList, const TSlot_Choices& Choices);
