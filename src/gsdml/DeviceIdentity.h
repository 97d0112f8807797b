// Who made the device and which family it belongs to: `DeviceIdentity` and
// `DeviceFunction` of the profile body, and the `Family` that module infos repeat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/ReadRules.h"

class TDeviceIdentity {
public:
  bool Read_DeviceIdentity(TXmlNode Node);

  uint16_t VendorID = 0;
  uint16_t DeviceID = 1;
  std::string InfoText;   // text identifier
  std::string VendorName; // plain name
};

class TFamily {
public:
  bool Read_Family(TXmlNode Node);

  std::string MainFamily;
  std::string ProductFamily;
};

class TDeviceFunction {
public:
  bool Read_DeviceFunction(TXmlNode Node);

  std::unique_ptr<TFamily> Family = std::make_unique<TFamily>();
};
