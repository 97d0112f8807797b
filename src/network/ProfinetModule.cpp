/*
 * Builds a module's template subslots from a module item or an access point item of the device
 * description. Virtual, interface and port submodules each get a fixed subslot that holds only
 * them, and the module owns those submodules. Physical subslots are then created by number, and
 * each usable submodule reference is placed as fixed, allowed or used. Subslot numbers are looked
 * up through a TNumber_Index over SubslotsList, so a number met again reuses its template instead
 * of adding a second one.
 */
#include "network/ProfinetModule.h"

#include "gsdml/GSDML.h"
#include "network/CandidatePlacement.h"
#include "network/NumberIndex.h"
#include "network/SlotLists.h"
#include "text/TextRoutines.h"

namespace {

constexpr int32_t Default_Virtual_Subslot = 1;

// Key of a subslot for TNumber_Index.
int32_t Number_Of(const TPROFINET_Subslot& Subslot)
{
  return Subslot.SubslotNum;
}

const TPROFINET_Submodule* Submodule_At(const TSubmodule_List& SubmoduleList, int32_t index)
{
  // A negative index or one past the end gives null, which callers treat as nothing to place.
  if (index < 0 || static_cast<size_t>(index) >= SubmoduleList.size()) return nullptr;
  return SubmoduleList[static_cast<size_t>(index)].get();
}

// The template subslot with this number; a new one named from the list when there is none.
TPROFINET_Subslot& Subslot_For(std::vector<TPROFINET_Subslot>& Subslots, TNumber_Index& Index, int32_t Number,
                               const TSubslotList* SubslotList, const TGSDML& GSDML)
{
  // A number already indexed returns its template, so a subslot listed twice is made only once.
  if (const auto Found = Index.Find(Number)) return Subslots[*Found];
  TPROFINET_Subslot Subslot;
  Subslot.SubslotNum = Number;
  Subslot.SubSlotName = Subslot_Name_From_List(SubslotList, Number, GSDML);
  // The index stores positions, which survive the vector growing; the returned reference is only
  // good until the next push_back.
  Subslots.push_back(std::move(Subslot));
  Index.Add(Number, Subslots.size() - 1);
  return Subslots.back();
}

} // namespace

std::string Subslot_Name_From_List(const TSubslotList* SubslotListDesc, int32_t SubslotNum, const TGSDML& GSDML)
{
  if (!SubslotListDesc) return {};
  for (const auto& Item : SubslotListDesc->SubslotItemList) {
    // The first item with the number wins, and its text is resolved through the document's
    // external text list.
    if (Item->SubslotNumber == SubslotNum) return GSDML.GetString_ExternalTextList(Item->TextId);
  }
  return {};
}

bool TPROFINET_Module::Read_ModuleItem(const TGSDML& GSDML, const TModuleItem& app_ModuleItem,
                                       const TDeviceAccessPointItem& app_DeviceAccessPointItem,
                                       const TSubmodule_List& SubmoduleList)
{
  ID = app_ModuleItem.ID;
  if (app_ModuleItem.ModuleInfo) {
    Name = GSDML.GetString_ExternalTextList(app_ModuleItem.ModuleInfo->Name);
    Info = GSDML.GetString_ExternalTextList(app_ModuleItem.ModuleInfo->InfoText);
  }
  ModuleIdentNumber = app_ModuleItem.ModuleIdentNumber;
  // Virtual subslots come first, so physical numbers and placements that repeat them reuse those
  // fixed templates.
  Add_Virtual_Subslots(GSDML, app_ModuleItem.VirtualSubmoduleList.get(), app_DeviceAccessPointItem);
  // A module item without physical subslots gets none here; placements below can still create
  // subslots.
  if (!app_ModuleItem.PhysicalSubslots.empty()) {
    Create_Subslots(app_ModuleItem.PhysicalSubslots, app_ModuleItem.SubslotList.get(), GSDML);
  }
  if (app_ModuleItem.UseableSubmodules) {
    for (const auto& Ref : app_ModuleItem.UseableSubmodules->SubmoduleItemRefList) {
      Import_Submodule(*Ref, SubmoduleList, GSDML, app_ModuleItem.SubslotList.get());
    }
  }
  return true;
}

void TPROFINET_Module::Read_AccessPoint(const TGSDML& GSDML, const TDeviceAccessPointItem& AccessPoint,
                                        const TSubmodule_List& SubmoduleList)
{
  ID = AccessPoint.ID;
  if (AccessPoint.ModuleInfo) {
    Name = GSDML.GetString_ExternalTextList(AccessPoint.ModuleInfo->Name);
    Info = GSDML.GetString_ExternalTextList(AccessPoint.ModuleInfo->InfoText);
  }
  // Interface and port submodules take the API of the access point's last virtual one.
  const uint32_t Api = Add_Virtual_Subslots(GSDML, AccessPoint.VirtualSubmoduleList.get(), AccessPoint);
  // The system-defined list and its interface item are optional, and a missing one adds no
  // subslot.
  if (const TSystemDefinedSubmoduleList* System = AccessPoint.SystemDefinedSubmoduleList.get()) {
    if (System->InterfaceSubmoduleItem) {
      const TInterfaceSubmoduleItem& Interface = *System->InterfaceSubmoduleItem;
      auto Submodule = std::make_unique<TPROFINET_Submodule>();
      Submodule->Read_InterfaceSubmoduleItem(GSDML, Interface, Api);
      Add_Fixed_Subslot(Interface.SubslotNumber,
                        GSDML.GetString_ExternalTextList(AccessPoint.Get_SubslotName(Interface.SubslotNumber)),
                        std::move(Submodule));
    }
    for (const auto& Port : System->PortSubmoduleItemList) {
      auto Submodule = std::make_unique<TPROFINET_Submodule>();
      Submodule->Read_PortSubmoduleItem(GSDML, *Port, Api);
      Add_Fixed_Subslot(Port->SubslotNumber,
                        GSDML.GetString_ExternalTextList(AccessPoint.Get_SubslotName(Port->SubslotNumber)),
                        std::move(Submodule));
    }
  }
  // Runs after the fixed subslots, so a physical number already used by a virtual, interface or
  // port submodule is not added again.
  Create_Subslots(AccessPoint.PhysicalSubslots, AccessPoint.SubslotList.get(), GSDML);
  if (AccessPoint.UseableSubmodules) {
    for (const auto& Ref : AccessPoint.UseableSubmodules->SubmoduleItemRefList) {
      Import_Submodule(*Ref, SubmoduleList, GSDML, AccessPoint.SubslotList.get());
    }
  }
}

uint32_t TPROFINET_Module::Add_Virtual_Subslots(const TGSDML& GSDML, const TVirtualSubmoduleList* Virtuals,
                                                const TDeviceAccessPointItem& AccessPoint)
{
  // Stays 0 when there are no virtual submodules; otherwise it is overwritten on each pass, so the
  // last submodule's API is returned.
  uint32_t Last_Api = 0;
  if (!Virtuals) return Last_Api;
  for (const auto& Item : Virtuals->VirtualSubmoduleItelList) {
    auto Submodule = std::make_unique<TPROFINET_Submodule>();
    Submodule->Read_SubmoduleItem(GSDML, *Item);
    Last_Api = Submodule->API;
    // A range or a list here is not one number: such a submodule lands in subslot 1.
    const int32_t Number = Text_To_Int_Def(Item->FixedInSubslots, Default_Virtual_Subslot);
    Add_Fixed_Subslot(Number, GSDML.GetString_ExternalTextList(AccessPoint.Get_SubslotName(Number)),
                      std::move(Submodule));
  }
  return Last_Api;
}

void TPROFINET_Module::Add_Fixed_Subslot(int32_t SubslotNum, std::string SubSlotName,
                                         std::unique_ptr<TPROFINET_Submodule> Submodule)
{
  TPROFINET_Subslot Subslot;
  Subslot.Fixed = true;
  Subslot.SubslotNum = SubslotNum;
  Subslot.SubSlotName = std::move(SubSlotName);
  // The raw pointer is taken before ownership moves. The object does not move with its unique_ptr,
  // so the pointer stays valid while Owned_Submodules holds it.
  Subslot.SubmodulesList = {Submodule.get()};
  // Selecting also copies the submodule's described parameter records into the subslot.
  Subslot.Select_SubModule(Submodule.get());
  Owned_Submodules.push_back(std::move(Submodule));
  SubslotsList.push_back(std::move(Subslot));
}

void TPROFINET_Module::Create_Subslots(std::string_view PhysicalSubslots, const TSubslotList* SubslotListDesc,
                                       const TGSDML& GSDML)
{
  // Built over the existing templates, fixed ones included.
  TNumber_Index Index(SubslotsList, Number_Of);
  for (const int32_t Number : Physical_Subslot_Numbers(PhysicalSubslots)) {
    Subslot_For(SubslotsList, Index, Number, SubslotListDesc, GSDML);
  }
}

void TPROFINET_Module::Import_Submodule(const TSubmoduleItemRef& SubmoduleItemRef, const TSubmodule_List& SubmoduleList,
                                        const TGSDML& GSDML, const TSubslotList* SubslotList)
{
  const int32_t Found = Candidate_Index(SubmoduleList, SubmoduleItemRef.SubmoduleItemTarget);
  // A reference to a submodule that is not in the application-wide list is ignored.
  if (Found < 0) return;
  Apply_Placement(SubmoduleItemRef.FixedInSubslots, SubmoduleItemRef.AllowedInSubslots, SubmoduleItemRef.UsedInSubslots,
                  [&](TPlacement How, std::string_view Subslots) {
                    Place_Submodule(Found, Subslots, How, SubmoduleList, GSDML, SubslotList);
                  });
}

void TPROFINET_Module::Place_Submodule(int32_t index, std::string_view Subslots, TPlacement How,
                                       const TSubmodule_List& SubmoduleList, const TGSDML& GSDML,
                                       const TSubslotList* SubslotList)
{
  const TPROFINET_Submodule* Submodule = Submodule_At(SubmoduleList, index);
  if (!Submodule) return;
  // Rebuilt on each call, since earlier placements may have added subslots.
  TNumber_Index Index(SubslotsList, Number_Of);
  for (const int32_t Number : Slot_List_Numbers(Subslots)) {
    if (How == TPlacement::Used) {
      // A submodule is preselected only in a subslot that already offers it.
      if (const auto Found = Index.Find(Number)) SubslotsList[*Found].Select_SubModule(Submodule);
      continue;
    }
    // Fixed and allowed placements create the subslot when its number is new.
    TPROFINET_Subslot& Subslot = Subslot_For(SubslotsList, Index, Number, SubslotList, GSDML);
    if (How == TPlacement::Fixed) {
      // Fixed replaces any candidates offered so far with this one submodule and selects it.
      Subslot.SubmodulesList = {Submodule};
      Subslot.SubModNameList = {Submodule->Name};
      Subslot.Select_SubModule(Submodule);
    } else {
      // Allowed only adds a choice, and the subslot's selection stays as it was.
      Subslot.SubmodulesList.push_back(Submodule);
      Subslot.SubModNameList.push_back(Submodule->Name);
    }
  }
}
