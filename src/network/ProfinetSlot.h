// A slot of a configured device: the modules it accepts, the one placed in it and the
// working subslots of that module, which hold the user's submodule choices and values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/ProfinetSubslot.h"

class TPROFINET_Module;

class TPROFINET_Slot {
public:
  // Position of the first candidate whose name is exactly NameModule; -1 when none.
  int32_t GetIndexModule(std::string_view NameModule) const;
  void Clear_SubSlot_List();
  // Replaces the working subslots by copies of SubSList: same choices and references, own
  // records with their values.
  void Copy_SubSlot_List(const std::vector<TPROFINET_Subslot>& SubSList);
  // Places Module (none when null) with fresh copies of its template subslots.
  void Select_Module(const TPROFINET_Module* Module);

  bool Fixed = false; // the access point slot: its module cannot be changed
  int32_t SlotNum = 0;
  const TPROFINET_Module* Selected_Module = nullptr;
  std::vector<const TPROFINET_Module*> ModulesList; // candidates
  // The names offered in the editor: the candidates' own names, which the device's candidates
  // hold for as long as the device (a rack device offers hundreds in each of dozens of slots).
  std::vector<std::string_view> ModNameList;
  std::vector<TPROFINET_Subslot> SubSlotList; // working subslots
};
