#include "gsdml/SlotReferences.h"

bool TSubslotItem::Read_SubslotItem(TXmlNode Node)
{
  Read_Attribute(Node, "SubslotNumber", SubslotNumber);
  Read_Attribute(Node, "TextId", TextId);
  return true;
}

bool TSubslotList::Read_SubslotList(TXmlNode Node)
{
  return Read_Items<&TSubslotItem::Read_SubslotItem>(Node, "SubslotItem", SubslotItemList);
}

bool TModulesItemRef::Read_ModulesItemRef(TXmlNode Node)
{
  Read_Attribute(Node, "ModuleItemTarget", ModuleItemTarget);
  Read_Attribute(Node, "AllowedInSlots", AllowedInSlots);
  Read_Attribute(Node, "UsedInSlots", UsedInSlots);
  Read_Attribute(Node, "FixedInSlots", FixedInSlots);
  return true;
}

bool TUseableModules::Read_UseableModules(TXmlNode Node)
{
  return Read_Items<&TModulesItemRef::Read_ModulesItemRef>(Node, "ModuleItemRef", ModuleItemRefList);
}

bool TSubmoduleItemRef::Read_SubmoduleItemRef(TXmlNode Node)
{
  Read_Attribute(Node, "SubmoduleItemTarget", SubmoduleItemTarget);
  Read_Attribute(Node, "AllowedInSubslots", AllowedInSubslots);
  Read_Attribute(Node, "UsedInSubslots", UsedInSubslots);
  Read_Attribute(Node, "FixedInSubslots", FixedInSubslots);
  return true;
}

bool TUseableSubmodules::Read_UseableSubmodules(TXmlNode Node)
{
  return Read_Items<&TSubmoduleItemRef::Read_SubmoduleItemRef>(Node, "SubmoduleItemRef", SubmoduleItemRefList);
}
