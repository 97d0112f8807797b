/*
 * Reads the subslot names and the module and submodule references of access points and modules
 * from their XML elements. Each item reader copies its attributes into the object through a static
 * table of attribute names and member pointers. Each list reader passes Read_Items the child name
 * and the item reader as a template argument. Slot and subslot lists are copied as texts, and
 * nothing here checks them.
 */
#include "gsdml/SlotReferences.h"

bool TSubslotItem::Read_SubslotItem(TXmlNode Node)
{
  static const TAttributeTable<TSubslotItem> Attributes = {
      {"SubslotNumber", &TSubslotItem::SubslotNumber},
      {"TextId", &TSubslotItem::TextId},
  };
  Attributes.Read(Node, *this);
  // The table read's result is not looked at, so this returns true for every subslot item.
  return true;
}

bool TSubslotList::Read_SubslotList(TXmlNode Node)
{
  return Read_Items<&TSubslotItem::Read_SubslotItem>(Node, "SubslotItem", SubslotItemList);
}

bool TModulesItemRef::Read_ModulesItemRef(TXmlNode Node)
{
  static const TAttributeTable<TModulesItemRef> Attributes = {
      {"ModuleItemTarget", &TModulesItemRef::ModuleItemTarget},
      {"AllowedInSlots", &TModulesItemRef::AllowedInSlots},
      {"UsedInSlots", &TModulesItemRef::UsedInSlots},
      {"FixedInSlots", &TModulesItemRef::FixedInSlots},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TUseableModules::Read_UseableModules(TXmlNode Node)
{
  return Read_Items<&TModulesItemRef::Read_ModulesItemRef>(Node, "ModuleItemRef", ModuleItemRefList);
}

bool TSubmoduleItemRef::Read_SubmoduleItemRef(TXmlNode Node)
{
  static const TAttributeTable<TSubmoduleItemRef> Attributes = {
      {"SubmoduleItemTarget", &TSubmoduleItemRef::SubmoduleItemTarget},
      {"AllowedInSubslots", &TSubmoduleItemRef::AllowedInSubslots},
      {"UsedInSubslots", &TSubmoduleItemRef::UsedInSubslots},
      {"FixedInSubslots", &TSubmoduleItemRef::FixedInSubslots},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TUseableSubmodules::Read_UseableSubmodules(TXmlNode Node)
{
  return Read_Items<&TSubmoduleItemRef::Read_SubmoduleItemRef>(Node, "SubmoduleItemRef", SubmoduleItemRefList);
}
