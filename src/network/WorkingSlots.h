// The module editor's working copy of one device's slots. The editor changes only this copy:
// which module sits in each slot, which submodule in each subslot, the mapping flags,
// mnemonics and parameter values. OK hands the copy to Apply_Working_Slots, Cancel drops it,
// so the device itself never sees a half-made choice.
//
// Each working slot offers working copies of the device slot's candidate modules, owned
// here (one copy per module, shared by the slots that offer it). A module chosen in the editor is therefore one of
// these copies; Apply_Working_Slots puts the device's own candidate at the same position into the device slot, because
// the copies die at the next Prepare_Temp_Data and a device slot must never refer to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "network/ProfinetDevice.h"

using TModule_List = std::vector<std::unique_ptr<TPROFINET_Module>>;

class TWorking_Slots {
public:
  TWorking_Slots() = default;
  virtual ~TWorking_Slots();
  TWorking_Slots(const TWorking_Slots&) = delete;
  TWorking_Slots& operator=(const TWorking_Slots&) = delete;

  // Drops the old copy and builds one working slot per slot of Device, in the same order:
  // the same module placed, copies of the candidates and of the working subslots with their
  // choices, flags, mnemonics and values. A device without slots (or none) gives no slots.
  virtual void Prepare_Temp_Data();

  // Position of the first working slot numbered ID_Slot; -1 when none.
  int32_t GetSlotIndex(int32_t ID_Slot) const;
  // Position of the first template subslot numbered ID_Subslot in Module, which is also the
  // position of the working subslot in a slot holding Module; -1 when none (or no module).
  static int32_t GetSubslotIndex(int32_t ID_Subslot, const TPROFINET_Module* Module);

  // Places the candidate named Name, with fresh copies of its template subslots (default
  // submodules, flags and records); a name no candidate has empties the slot.
  static void Choose_Module(TPROFINET_Slot& Slot, std::string_view Name);
  // Places the candidate named Name with a fresh copy of its records, values empty; a name
  // no candidate has empties the subslot and drops its records.
  static void Choose_Submodule(TPROFINET_Subslot& Subslot, std::string_view Name);

  TPROFINET_Device* Device = nullptr;
  // Declared after the modules they refer to, so they go first.
  TModule_List Working_Modules;
  TSlot_List SlotList;
};

// Takes the choices of an accepted working copy into Device: for each slot position, the
// module (the device's own candidate standing for the working one) and copies of the
// working subslots. Nothing changes when the device has no slots or the counts differ.
void Apply_Working_Slots(TPROFINET_Device& Device, const TSlot_List& SlotList);
