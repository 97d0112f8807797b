// `ModuleInfo`: name, info text, category and order data of an access point, module or
// submodule. Names and info texts are text identifiers; the other texts are plain values.
#pragma once

#include <memory>
#include <string>

#include "gsdml/DeviceIdentity.h"
#include "gsdml/ReadRules.h"

class TModuleInfo {
public:
  bool Read_ModuleInfo(TXmlNode Node);

  std::string CategoryRef;
  std::string SubCategory1Ref;
  std::string Name;     // text identifier
  std::string InfoText; // text identifier
  std::string VendorName;
  std::string OrderNumber;
  std::string HardwareRelease;
  std::string SoftwareRelease;
  std::unique_ptr<TFamily> Family;
};
