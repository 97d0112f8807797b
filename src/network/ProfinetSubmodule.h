// A submodule that can be placed in a subslot of a configured device, as its device
// description defines it: identity, cyclic data lengths and parameter records without
// values. Built once with the device and never changed afterwards; subslots refer to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/ParameterRecords.h"

class TGSDML;
class TSubmoduleItemBase;
class TInterfaceSubmoduleItem;
class TPortSubmoduleItem;

class TPROFINET_Submodule {
public:
  // A plug-in submodule of the application-wide list, or the virtual submodule of an access
  // point or module (both kinds share these members).
  bool Read_SubmoduleItem(const TGSDML& GSDML, const TSubmoduleItemBase& SubmoduleItem);
  // The interface and port submodules carry no API of their own; the caller passes the one
  // of the access point's virtual submodules.
  bool Read_InterfaceSubmoduleItem(const TGSDML& GSDML, const TInterfaceSubmoduleItem& Item, uint32_t Api);
  bool Read_PortSubmoduleItem(const TGSDML& GSDML, const TPortSubmoduleItem& Item, uint32_t Api);

  bool Get_ParametersGroup(const TGSDML& GSDML, const TRecordDataList& RecordDataList);
  void CopySubmoduleParamGroupList(const TParamGroupList& PGL);
  void Clear_SubmoduleParamGroup_List();

  std::string ID;
  std::string Name; // display text
  std::string Info; // display text
  uint32_t IdentNumber = 0;
  uint32_t API = 0;
  bool ParameterizationDisallowed = false; // interface and port submodules only
  int32_t DataLenIn = 0;                   // octets of cyclic input data
  int32_t DataLenOut = 0;                  // octets of cyclic output data
  TParamGroupList ParametersList;          // as described, values empty
};

using TSubmodule_List = std::vector<std::unique_ptr<TPROFINET_Submodule>>;
