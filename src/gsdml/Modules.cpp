#include "gsdml/Modules.h"

namespace {

constexpr int32_t ModuleIdentNumber_Read_Default = 1;

} // namespace

bool TModuleItem::Read_ModuleItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "ModuleIdentNumber", ModuleIdentNumber, ModuleIdentNumber_Read_Default);
  Read_Attribute(Node, "RequiredSchemaVersion", RequiredSchemaVersion);
  Read_Attribute(Node, "PhysicalSubslots", PhysicalSubslots);
  Read_Attribute(Node, "FieldbusType", FieldbusType);
  return Read_Required<&TModuleInfo::Read_ModuleInfo>(Node, "ModuleInfo", *ModuleInfo) &&
         Read_Counts<&TSubslotList::Read_SubslotList>(Node, "SubslotList", SubslotList) &&
         Read_Counts<&TVirtualSubmoduleList::Read_VirtualSubmoduleList>(Node, "VirtualSubmoduleList",
                                                                        VirtualSubmoduleList) &&
         Read_Counts<&TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList>(Node, "SystemDefinedSubmoduleList",
                                                                                    SystemDefinedSubmoduleList) &&
         Read_Counts<&TUseableSubmodules::Read_UseableSubmodules>(Node, "UseableSubmodules", UseableSubmodules) &&
         Read_Counts<&TGraphics::Read_Graphics>(Node, "Graphics", Graphics);
}

bool TModuleList::Read_ModuleList(TXmlNode Node)
{
  return Read_Items<&TModuleItem::Read_ModuleItem>(Node, "ModuleItem", ModuleItemList);
}

const TModuleItem* TModuleList::Get_ModuleItem(std::string_view Module_ID) const
{
  return Index.Find(Module_ID, ModuleItemList, &TModuleItem::ID);
}
