// A module that can be placed in a slot of a configured device (or the access point
// itself), with its template subslots: which submodules each subslot accepts and which it
// holds by default. Built once with the device; slots refer to it and copy its templates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network/CandidatePlacement.h"
#include "network/ProfinetSubmodule.h"
#include "network/ProfinetSubslot.h"

class TGSDML;
class TModuleItem;
class TDeviceAccessPointItem;
class TSubmoduleItemRef;
class TSubslotList;
class TVirtualSubmoduleList;

class TPROFINET_Module {
public:
  bool Read_ModuleItem(const TGSDML& GSDML, const TModuleItem& app_ModuleItem,
                       const TDeviceAccessPointItem& app_DeviceAccessPointItem, const TSubmodule_List& SubmoduleList);
  // The access point's own module: its virtual, interface and port submodules fixed in their
  // subslots, and the application-wide submodules it accepts.
  void Read_AccessPoint(const TGSDML& GSDML, const TDeviceAccessPointItem& AccessPoint,
                        const TSubmodule_List& SubmoduleList);

  // A fixed template subslot for each virtual submodule, named from the access point's
  // subslot list; returns the API of the last one (0 when there is none).
  uint32_t Add_Virtual_Subslots(const TGSDML& GSDML, const TVirtualSubmoduleList* Virtuals,
                                const TDeviceAccessPointItem& AccessPoint);
  // Appends a fixed template subslot holding Submodule, which this module then owns.
  void Add_Fixed_Subslot(int32_t SubslotNum, std::string SubSlotName, std::unique_ptr<TPROFINET_Submodule> Submodule);

  void Create_Subslots(std::string_view PhysicalSubslots, const TSubslotList* SubslotListDesc, const TGSDML& GSDML);
  void Import_Submodule(const TSubmoduleItemRef& SubmoduleItemRef, const TSubmodule_List& SubmoduleList,
                        const TGSDML& GSDML, const TSubslotList* SubslotList);
  // Places candidate submodule index in the listed subslots as the reference asks.
  void Place_Submodule(int32_t index, std::string_view Subslots, TPlacement How, const TSubmodule_List& SubmoduleList,
                       const TGSDML& GSDML, const TSubslotList* SubslotList);

  std::string ID;
  std::string Name; // display text
  std::string Info; // display text
  uint32_t ModuleIdentNumber = 0;
  std::vector<TPROFINET_Subslot> SubslotsList; // templates
  // The submodules of the module's virtual, interface and port items: they belong to the
  // module whose template subslot created them.
  TSubmodule_List Owned_Submodules;
};

// Display text of the first item of the list with this subslot number; empty when none.
std::string Subslot_Name_From_List(const TSubslotList* SubslotListDesc, int32_t SubslotNum, const TGSDML& GSDML);
