/*
 * Keeps a slot's candidates and its working subslots. Selecting a module or copying a list builds
 * each working subslot as a copy of its source with its own parameter records. The list is
 * replaced only once all copies are made.
 */
#include "network/ProfinetSlot.h"

#include "network/ProfinetModule.h"

int32_t TPROFINET_Slot::GetIndexModule(std::string_view NameModule) const
{
  for (size_t I = 0; I < ModulesList.size(); ++I) {
    if (ModulesList[I]->Name == NameModule) return static_cast<int32_t>(I);
  }
  return -1;
}

void TPROFINET_Slot::Clear_SubSlot_List()
{
  SubSlotList.clear();
}

void TPROFINET_Slot::Copy_SubSlot_List(const std::vector<TPROFINET_Subslot>& SubSList)
{
  std::vector<TPROFINET_Subslot> Copies;
  Copies.reserve(SubSList.size());
  for (const TPROFINET_Subslot& Source : SubSList) {
    TPROFINET_Subslot Copy = Source;
    // Copies the records again so this subslot holds its own.
    Copy.CopySubmoduleParamGroupList(Source.ParametersList);
    Copies.push_back(std::move(Copy));
  }
  SubSlotList = std::move(Copies);
}

void TPROFINET_Slot::Select_Module(const TPROFINET_Module* Module)
{
  Selected_Module = Module;
  if (Module) {
    Copy_SubSlot_List(Module->SubslotsList);
  } else {
    Clear_SubSlot_List();
  }
}
