/*
 * Reads the module list. Each module reads its attributes, then its required `ModuleInfo` and its
 * optional child lists in a fixed order. Lookups by `ID` go through the list's first-match index.
 */
#include "gsdml/Modules.h"

namespace {

// Given to the attribute table together with `ModuleIdentNumber`. It matches the member's
// initializer of 1.
constexpr int32_t ModuleIdentNumber_Read_Default = 1;

} // namespace

bool TModuleItem::Read_ModuleItem(TXmlNode Node)
{
  static const TAttributeTable<TModuleItem> Attributes = {
      {"ID", &TModuleItem::ID},
      {"ModuleIdentNumber", &TModuleItem::ModuleIdentNumber, ModuleIdentNumber_Read_Default},
      {"RequiredSchemaVersion", &TModuleItem::RequiredSchemaVersion},
      {"PhysicalSubslots", &TModuleItem::PhysicalSubslots},
      {"FieldbusType", &TModuleItem::FieldbusType},
  };
  Attributes.Read(Node, *this);
  const TXmlChildren Children(Node);
  // The reads run in this order, and && stops at the first one that answers false, so later lists
  // stay unread. *ModuleInfo is valid because its member initializer allocates it.
  return Read_Required<&TModuleInfo::Read_ModuleInfo>(Children, "ModuleInfo", *ModuleInfo) &&
         Read_Counts<&TSubslotList::Read_SubslotList>(Children, "SubslotList", SubslotList) &&
         Read_Counts<&TVirtualSubmoduleList::Read_VirtualSubmoduleList>(Children, "VirtualSubmoduleList",
                                                                        VirtualSubmoduleList) &&
         Read_Counts<&TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList>(
             Children, "SystemDefinedSubmoduleList", SystemDefinedSubmoduleList) &&
         Read_Counts<&TUseableSubmodules::Read_UseableSubmodules>(Children, "UseableSubmodules", UseableSubmodules) &&
         Read_Counts<&TGraphics::Read_Graphics>(Children, "Graphics", Graphics);
}

bool TModuleList::Read_ModuleList(TXmlNode Node)
{
  return Read_Items<&TModuleItem::Read_ModuleItem>(Node, "ModuleItem", ModuleItemList);
}

const TModuleItem* TModuleList::Get_ModuleItem(std::string_view Module_ID) const
{
  return Index.Find(Module_ID, ModuleItemList, &TModuleItem::ID);
}
