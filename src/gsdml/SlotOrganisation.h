// What an access point says about itself beyond its structure: certification, IO limits,
// vendor-specific AR blocks, slot names and groups, fieldbus integration slots and system
// redundancy. Read so that a file is checked whole; the configurator does not use them.
#pragma once

#include <cstdint>
#include <string>

#include "gsdml/ReadRules.h"

class TCertificationInfo {
public:
  bool Read_CertificationInfo(TXmlNode Node);

  std::string ConformanceClass;
  std::string ApplicationClass;
  std::string NetloadClass;
};

class TIOConfigData {
public:
  bool Read_IOConfigData(TXmlNode Node);

  uint16_t MaxInputLength = 0;
  uint16_t MaxOutputLength = 0;
  uint16_t MaxDataLength = 0;
  bool ApplicationLengthIncludesIOxS = false;
  uint16_t MaxApplicationInputLength = 0;
  uint16_t MaxApplicationOutputLength = 0;
  uint16_t MaxApplicationDataLength = 0;
};

class TSlotItem {
public:
  bool Read_SlotItem(TXmlNode Node);

  uint16_t SlotNumber = 0;
  std::string TextId;
};

class TSlotList {
public:
  bool Read_SlotList(TXmlNode Node);

  TOwnedList<TSlotItem> SlotItemList;
};

class TSlotGroup {
public:
  bool Read_SlotGroup(TXmlNode Node);

  std::string SlotList;
  std::string Name;
  std::string InfoText;
};

class TSlotGroups {
public:
  bool Read_SlotGroups(TXmlNode Node);

  TOwnedList<TSlotGroup> SlotGroupList;
};

class TFieldbusIntegrationSlots {
public:
  bool Read_FieldbusIntegrationSlots(TXmlNode Node);

  uint16_t MaxSupported = 1;
  std::string Range;
};

class TRequest {
public:
  bool Read_Request(TXmlNode Node);

  uint32_t API = 0;
  uint16_t APStructureIdentifier = 0;
};

class TARVendorBlock {
public:
  bool Read_ARVendorBlock(TXmlNode Node);

  TOwnedList<TRequest> RequestList;
};

class TSystemRedundancy {
public:
  bool Read_SystemRedundancy(TXmlNode Node);

  std::string DeviceType;
  uint16_t MaxSwitchOverTime = 1;
  bool PrimaryAR_OnBothNAPsSupported = false;
  bool RT_InputOnBackupAR_Supported = false;
  uint8_t NumberOfAR_Sets = 1;
  uint16_t MinRDHT = 1;
  bool DataInvalidOnBackupAR_Supported = false;
  uint16_t S2MaxInputOnBackupDelay = 1;
  uint16_t R2MaxInputOnBackupDelay = 1;
};
