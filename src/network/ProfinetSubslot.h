// A subslot of a configured device: a template subslot of a module (with its candidate and
// default submodules), or a working subslot of a slot holding the user's choices: the
// placed submodule, the mapping into the converter's IO image, the mnemonic and the
// subslot's own copy of the submodule's parameter records with the values the user set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/ParameterRecords.h"

class TPROFINET_Submodule;

class TPROFINET_Subslot {
public:
  // Position of the first candidate whose name is exactly NameSubmodule; -1 when none.
  int32_t GetIndexSubmodule(std::string_view NameSubmodule) const;
  void Clear_SubmoduleParamGroup_List();
  void CopySubmoduleParamGroupList(const TParamGroupList& PGL);
  // Places Submodule (none when null) with a fresh copy of its records, values empty.
  void Select_SubModule(const TPROFINET_Submodule* Submodule);

  bool Fixed = false; // virtual, interface and port submodules cannot be changed
  int32_t SubslotNum = 1;
  std::string SubSlotName; // display text
  int32_t StartAddIn = 0;
  int32_t QuantityIn = 0;
  int32_t StartAddOut = 0;
  int32_t QuantityOut = 0;
  bool Status = false;   // "Map Only Data"
  bool Word_Pos = false; // "Different Word"
  std::string Mnemonic;
  const TPROFINET_Submodule* Selected_SubModule = nullptr;
  std::vector<const TPROFINET_Submodule*> SubmodulesList; // candidates
  std::vector<std::string> SubModNameList;                // names offered in the editor
  TParamGroupList ParametersList;                         // this subslot's own values
};
