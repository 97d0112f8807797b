/*
 * Collects the PROFINET APIs of an access point or of a module slot by walking the description's
 * application process. The virtual submodules come first, then the system-defined or plugged
 * submodules. Every result passes through Or_Default, so a caller always gets at least API 0.
 */
#include "image/DescriptionApis.h"

#include "gsdml/GSDML.h"
#include "image/RecordBytes.h"
#include "text/TextRoutines.h"

namespace {

// The API every device has; a connect request without any API would be refused.
constexpr uint32_t Default_API = 0;

void Add_Virtual_Apis(const TVirtualSubmoduleList* List, std::vector<uint32_t>& Apis)
{
  if (!List) return;
  // Each virtual submodule's API goes to Add_API in list order, so earlier items fix the order of
  // first appearance.
  for (const auto& Item : List->VirtualSubmoduleItelList) Add_API(Apis, Item->API);
}

std::vector<uint32_t> Or_Default(std::vector<uint32_t> Apis)
{
  // A slot whose submodules declare nothing gives {0}.
  if (Apis.empty()) Apis.push_back(Default_API);
  return Apis;
}

} // namespace

std::optional<TSlot_Apis> Access_Point_Apis(const TGSDML& Description, const std::string& Device_Name,
                                            const std::string& Category)
{
  // Both pointers are dereferenced unchecked, so the description must carry a profile body with an
  // application process.
  const TApplicationProcess& Process = *Description.ProfileBody->ApplicationProcess;
  if (!Process.DeviceAccessPointList) return std::nullopt;
  const TDeviceAccessPointItem* Access_Point =
      Process.DeviceAccessPointList->Get_DeviceAccessPointItem(Device_Name, Category, Description);
  if (!Access_Point) return std::nullopt;
  TSlot_Apis Result;
  // A FixedInSlots text that is not a number gives slot 0.
  Result.Slot_Number = Text_To_Int_Def(Access_Point->FixedInSlots, 0);
  Result.Module_Ident_Number = Access_Point->ModuleIdentNumber;
  Add_Virtual_Apis(Access_Point->VirtualSubmoduleList.get(), Result.Apis);
  // The interface and port submodules always live in API 0.
  if (Access_Point->SystemDefinedSubmoduleList) Add_API(Result.Apis, Default_API);
  Result.Apis = Or_Default(std::move(Result.Apis));
  return Result;
}

std::vector<uint32_t> Module_Apis(const TGSDML& Description, const std::string& Module_ID,
                                  const std::vector<std::string>& Submodule_IDs)
{
  const TApplicationProcess& Process = *Description.ProfileBody->ApplicationProcess;
  const TModuleItem* Module = Process.ModuleList ? Process.ModuleList->Get_ModuleItem(Module_ID) : nullptr;
  // An unknown module returns {0} at once, and Submodule_IDs are then not consulted.
  if (!Module) return {Default_API};
  std::vector<uint32_t> Apis;
  Add_Virtual_Apis(Module->VirtualSubmoduleList.get(), Apis);
  if (Process.SubmoduleList) {
    for (const std::string& ID : Submodule_IDs) {
      const TSubmoduleListEntry* Entry = Process.SubmoduleList->Get_SubmoduleItem(ID);
      // IDs missing from the application-wide list add no API.
      if (!Entry) continue;
      // A port submodule has no API of its own; ports live in API 0.
      Add_API(Apis, Entry->Is_Port() ? Default_API : Entry->SubmoduleItem->API);
    }
  }
  return Or_Default(std::move(Apis));
}
