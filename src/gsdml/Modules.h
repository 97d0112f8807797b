// Modules that may be plugged into the slots of a device (`ModuleList`).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gsdml/FirstMatchIndex.h"
#include "gsdml/GraphicsCategories.h"
#include "gsdml/ModuleInfo.h"
#include "gsdml/ReadRules.h"
#include "gsdml/SlotReferences.h"
#include "gsdml/Submodules.h"
#include "gsdml/SystemSubmodules.h"

// One `ModuleItem`: attributes, a module info that is always allocated, and child lists that start
// null.
class TModuleItem {
public:
  bool Read_ModuleItem(TXmlNode Node);

  std::string ID;
  // Starts at 1, the same value the attribute table carries for this attribute.
  uint32_t ModuleIdentNumber = 1;
  std::string RequiredSchemaVersion;
  std::string PhysicalSubslots;
  uint16_t FieldbusType = 0;
  // Allocated up front so Read_ModuleItem can pass *ModuleInfo straight to its reader.
  std::unique_ptr<TModuleInfo> ModuleInfo = std::make_unique<TModuleInfo>();
  std::unique_ptr<TSubslotList> SubslotList;
  std::unique_ptr<TVirtualSubmoduleList> VirtualSubmoduleList;
  std::unique_ptr<TSystemDefinedSubmoduleList> SystemDefinedSubmoduleList;
  std::unique_ptr<TUseableSubmodules> UseableSubmodules;
  std::unique_ptr<TGraphics> Graphics;
};

class TModuleList {
public:
  bool Read_ModuleList(TXmlNode Node);

  // First module whose `ID` equals Module_ID; null when none.
  const TModuleItem* Get_ModuleItem(std::string_view Module_ID) const;

  TOwnedList<TModuleItem> ModuleItemList;

private:
  // Used only by Get_ModuleItem, which passes it the module list and the ID member.
  TFirstMatchIndex<TModuleItem> Index;
};
