// Which modules an access point accepts in which slots, which submodules an access point or
// module accepts in which subslots, and the names of its subslots. Slot lists stay texts as
// written (single numbers and ranges with two dots); the network model parses them.
#pragma once

#include <cstdint>
#include <string>

#include "gsdml/ReadRules.h"

class TSubslotItem {
public:
  bool Read_SubslotItem(TXmlNode Node);

  uint16_t SubslotNumber = 0;
  std::string TextId;
};

class TSubslotList {
public:
  bool Read_SubslotList(TXmlNode Node);

  TOwnedList<TSubslotItem> SubslotItemList;
};

// Element `ModuleItemRef`.
class TModulesItemRef {
public:
  bool Read_ModulesItemRef(TXmlNode Node);

  std::string ModuleItemTarget; // `ID` of a `ModuleItem`
  std::string AllowedInSlots;
  std::string UsedInSlots;
  std::string FixedInSlots;
};

class TUseableModules {
public:
  bool Read_UseableModules(TXmlNode Node);

  TOwnedList<TModulesItemRef> ModuleItemRefList;
};

// Element `SubmoduleItemRef`.
class TSubmoduleItemRef {
public:
  bool Read_SubmoduleItemRef(TXmlNode Node);

  std::string SubmoduleItemTarget; // `ID` of an entry of the application-wide submodule list
  std::string AllowedInSubslots;
  std::string UsedInSubslots;
  std::string FixedInSubslots;
};

class TUseableSubmodules {
public:
  bool Read_UseableSubmodules(TXmlNode Node);

  TOwnedList<TSubmoduleItemRef> SubmoduleItemRefList;
};
