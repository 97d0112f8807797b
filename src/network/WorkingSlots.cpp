#include "network/WorkingSlots.h"

#include <unordered_map>

namespace {

// A candidate as the editor offers it: identity and template subslots, the templates with
// their own records; the submodules stay the device's.
std::unique_ptr<TPROFINET_Module> Working_Copy_Of(const TPROFINET_Module& Candidate)
{
  auto Module = std::make_unique<TPROFINET_Module>();
  Module->ID = Candidate.ID;
  Module->Name = Candidate.Name;
  Module->Info = Candidate.Info;
  Module->ModuleIdentNumber = Candidate.ModuleIdentNumber;
  Module->SubslotsList = Candidate.SubslotsList;
  return Module;
}

} // namespace

TWorking_Slots::~TWorking_Slots() = default;

void TWorking_Slots::Prepare_Temp_Data()
{
  SlotList.clear();
  Working_Modules.clear();
  if (!Device) return;
  // A module offered in many slots (a rack device offers hundreds in each of dozens of slots)
  // is copied once: the copies are only read, a choice copies their templates into the slot.
  std::unordered_map<const TPROFINET_Module*, const TPROFINET_Module*> Copies;
  for (const auto& Slot : Device->SlotList) {
    auto Working = std::make_unique<TPROFINET_Slot>();
    Working->Fixed = Slot->Fixed;
    Working->SlotNum = Slot->SlotNum;
    Working->ModNameList = Slot->ModNameList;
    Working->Selected_Module = Slot->Selected_Module;
    for (const TPROFINET_Module* Candidate : Slot->ModulesList) {
      const TPROFINET_Module*& Copy = Copies[Candidate];
      if (!Copy) {
        Working_Modules.push_back(Working_Copy_Of(*Candidate));
        Copy = Working_Modules.back().get();
      }
      Working->ModulesList.push_back(Copy);
    }
    Working->Copy_SubSlot_List(Slot->SubSlotList);
    SlotList.push_back(std::move(Working));
  }
}

int32_t TWorking_Slots::GetSlotIndex(int32_t ID_Slot) const
{
  for (size_t I = 0; I < SlotList.size(); ++I) {
    if (SlotList[I]->SlotNum == ID_Slot) return static_cast<int32_t>(I);
  }
  return -1;
}

int32_t TWorking_Slots::GetSubslotIndex(int32_t ID_Subslot, const TPROFINET_Module* Module)
{
  if (!Module) return -1;
  for (size_t I = 0; I < Module->SubslotsList.size(); ++I) {
    if (Module->SubslotsList[I].SubslotNum == ID_Subslot) return static_cast<int32_t>(I);
  }
  return -1;
}

void TWorking_Slots::Choose_Module(TPROFINET_Slot& Slot, std::string_view Name)
{
  const int32_t Index = Slot.GetIndexModule(Name);
  Slot.Select_Module(Index < 0 ? nullptr : Slot.ModulesList[static_cast<size_t>(Index)]);
}

void TWorking_Slots::Choose_Submodule(TPROFINET_Subslot& Subslot, std::string_view Name)
{
  const int32_t Index = Subslot.GetIndexSubmodule(Name);
  Subslot.Select_SubModule(Index < 0 ? nullptr : Subslot.SubmodulesList[static_cast<size_t>(Index)]);
}

void Apply_Working_Slots(TPROFINET_Device& Device, const TSlot_List& SlotList)
{
  Device.Take_Working_Slots(SlotList);
}
