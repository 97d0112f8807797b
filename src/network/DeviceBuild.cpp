// Building a configured device from its device description: the application-wide
// submodules, the modules, the access point slot with its fixed and default submodules, the
// physical slots, the module placement rules and the selectable update times.
#include "gsdml/GSDML.h"
#include "network/CandidatePlacement.h"
#include "network/NumberIndex.h"
#include "network/ProfinetDevice.h"
#include "network/SlotLists.h"
#include "text/TextRoutines.h"

namespace {

constexpr int32_t Default_Access_Point_Slot = 0;

int32_t Number_Of(const std::unique_ptr<TPROFINET_Slot>& Slot)
{
  return Slot->SlotNum;
}

// The slot with this number; a new, empty one appended when there is none.
TPROFINET_Slot& Slot_For(TSlot_List& Slots, TNumber_Index& Index, int32_t Number, bool& Created)
{
  Created = false;
  if (const auto Found = Index.Find(Number)) return *Slots[*Found];
  auto Slot = std::make_unique<TPROFINET_Slot>();
  Slot->SlotNum = Number;
  Slots.push_back(std::move(Slot));
  Index.Add(Number, Slots.size() - 1);
  Created = true;
  return *Slots.back();
}

const TPROFINET_Module* Module_At(const std::vector<std::unique_ptr<TPROFINET_Module>>& Modules, int32_t index)
{
  if (index < 0 || static_cast<size_t>(index) >= Modules.size()) return nullptr;
  return Modules[static_cast<size_t>(index)].get();
}

const TTimingProperties* Timing_Of(const TDeviceAccessPointItem& AccessPoint)
{
  const TSystemDefinedSubmoduleList* System = AccessPoint.SystemDefinedSubmoduleList.get();
  if (!System || !System->InterfaceSubmoduleItem) return nullptr;
  const TApplicationRelationsIntSubItem* Relations =
      System->InterfaceSubmoduleItem->ApplicationRelationsIntSubItem.get();
  return Relations ? Relations->TimingProperties.get() : nullptr;
}

// A list text that yields no number at all leaves the default in place.
void Take_Values(const std::string& Text, std::vector<int32_t>& Values)
{
  if (Text.empty()) return;
  std::vector<int32_t> Listed = TGSDML::Values_From_ValueList(Text);
  if (!Listed.empty()) Values = std::move(Listed);
}

} // namespace

void TPROFINET_Device::SetGSDML(std::shared_ptr<const TGSDML> Document)
{
  GSDML = std::move(Document);
  if (!GSDML || !GSDML->ProfileBody->ApplicationProcess->DeviceAccessPointList) return;
  // The last access point of that name wins; the category plays no part here.
  for (const auto& AccessPoint : GSDML->ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList) {
    if (AccessPoint->ModuleInfo && GSDML->GetString_ExternalTextList(AccessPoint->ModuleInfo->Name) == DeviceName) {
      NameOfStation = AccessPoint->ImplementationType;
    }
  }
}

void TPROFINET_Device::ReadInfoFromGSDML(std::string_view Decimal_Separator)
{
  // A second build starts from scratch instead of appending to the first.
  SlotList.clear();
  Candidates = No_Candidates();
  UpdateTimeVal.clear();
  Values_SendClock = {Default_Send_Clock};
  Values_ReductionRadio = {Default_Reduction_Ratio};
  if (!GSDML) return;
  const TApplicationProcess& Process = *GSDML->ProfileBody->ApplicationProcess;
  const TDeviceAccessPointItem* AccessPoint =
      Process.DeviceAccessPointList
          ? Process.DeviceAccessPointList->Get_DeviceAccessPointItem(DeviceName, DeviceCategoryRef, *GSDML)
          : nullptr;
  if (!AccessPoint) return;

  std::string Send_Clock_Text;
  std::string Reduction_Ratio_Text;
  if (const TTimingProperties* Timing = Timing_Of(*AccessPoint)) {
    Send_Clock_Text = Timing->SendClock;
    Reduction_Ratio_Text = Timing->ReductionRatio;
  }
  Candidates = Shared_Candidates(GSDML, *AccessPoint);
  MinDevInterval = AccessPoint->MinDeviceInterval;
  FixedInSlots = Text_To_Int_Def(AccessPoint->FixedInSlots, Default_Access_Point_Slot);
  Build_Access_Point_Slot();
  // One index for the whole build: a rack device places hundreds of modules in dozens of slots.
  Building_Index.emplace(SlotList, Number_Of);
  Create_Slots(AccessPoint->PhysicalSlots);
  if (AccessPoint->UseableModules) {
    for (const auto& Ref : AccessPoint->UseableModules->ModuleItemRefList) Import_Module(*Ref);
  }
  Building_Index.reset();
  Take_Values(Send_Clock_Text, Values_SendClock);
  Take_Values(Reduction_Ratio_Text, Values_ReductionRadio);
  Fill_Update_Times(Decimal_Separator);
}

void TPROFINET_Device::Build_Access_Point_Slot()
{
  const TPROFINET_Module* Module = Candidates->AccessPointModule.get();
  auto Slot = std::make_unique<TPROFINET_Slot>();
  Slot->Fixed = true;
  Slot->SlotNum = FixedInSlots;
  Slot->ModulesList = {Module};
  Slot->Select_Module(Module);
  SlotList.push_back(std::move(Slot));
}

void TPROFINET_Device::Fill_Update_Times(std::string_view Decimal_Separator)
{
  for (const int32_t Send_Clock : Values_SendClock) {
    for (const int32_t Ratio : Values_ReductionRadio) {
      UpdateTimeVal.push_back(
          Time_Text(static_cast<long double>(Send_Clock) * Time_Base_Ms * Ratio, Decimal_Separator));
    }
  }
}

void TPROFINET_Device::Create_Slots(std::string_view PhysicalSlots)
{
  std::optional<TNumber_Index> Own;
  TNumber_Index& Index = Building_Index ? *Building_Index : Own.emplace(SlotList, Number_Of);
  bool Created = false;
  for (const int32_t Number : Slot_List_Numbers(PhysicalSlots)) Slot_For(SlotList, Index, Number, Created);
}

void TPROFINET_Device::Import_Module(const TModulesItemRef& ModulesItemRef)
{
  const int32_t Found = Candidate_Index(Candidates->ModulesList, ModulesItemRef.ModuleItemTarget);
  if (Found < 0) return;
  Apply_Placement(ModulesItemRef.FixedInSlots, ModulesItemRef.AllowedInSlots, ModulesItemRef.UsedInSlots,
                  [&](TPlacement How, std::string_view Slots) { Place_Module(Found, Slots, How); });
}

void TPROFINET_Device::Place_Module(int32_t index, std::string_view Slots, TPlacement How)
{
  const TPROFINET_Module* Module = Module_At(Candidates->ModulesList, index);
  if (!Module) return;
  std::optional<TNumber_Index> Own;
  TNumber_Index& Index = Building_Index ? *Building_Index : Own.emplace(SlotList, Number_Of);
  for (const int32_t Number : Slot_List_Numbers(Slots)) {
    if (How == TPlacement::Used) {
      // A module is preselected only in a slot that already offers it.
      if (const auto Found = Index.Find(Number)) SlotList[*Found]->Select_Module(Module);
      continue;
    }
    bool Created = false;
    TPROFINET_Slot& Slot = Slot_For(SlotList, Index, Number, Created);
    if (How == TPlacement::Fixed) {
      Slot.ModulesList = {Module};
      Slot.Select_Module(Module);
      // A physical slot that only receives a fixed module offers no choice.
      if (Created) Slot.ModNameList = {Module->Name};
    } else {
      Slot.ModulesList.push_back(Module);
      Slot.ModNameList.push_back(Module->Name);
    }
  }
}
