// What one access point of a device description offers the devices built for it: the
// application-wide submodules, the modules with their template subslots, and the access
// point's own module. Building them is most of the work of building a device (a rack
// device's description offers hundreds of modules, each with its records), and they are
// only read afterwards, so every device built from one decoded document and access point
// shares one set: the devices of a network, the next opening of the network editor, the
// module editor and the compile.
#pragma once

#include <memory>
#include <vector>

#include "network/ProfinetModule.h"
#include "network/ProfinetSubmodule.h"

class TGSDML;
class TDeviceAccessPointItem;

struct TDevice_Candidates {
  TSubmodule_List SubmoduleList;
  std::vector<std::unique_ptr<TPROFINET_Module>> ModulesList;
  // The module of the access point slot; not one of ModulesList.
  std::unique_ptr<TPROFINET_Module> AccessPointModule;
};

// The candidates of AccessPoint, one of Document's access points: kept from an earlier call
// for the same document while it lives, else built now. May be called from any thread.
std::shared_ptr<const TDevice_Candidates> Shared_Candidates(const std::shared_ptr<const TGSDML>& Document,
                                                            const TDeviceAccessPointItem& AccessPoint);

// The set of a device without a description or access point: nothing is offered.
const std::shared_ptr<const TDevice_Candidates>& No_Candidates();
