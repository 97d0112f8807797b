// Device access points: the interface module a controller talks to. The network model picks
// one per configured device by its display name and category.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gsdml/GraphicsCategories.h"
#include "gsdml/ModuleInfo.h"
#include "gsdml/ReadRules.h"
#include "gsdml/SlotOrganisation.h"
#include "gsdml/SlotReferences.h"
#include "gsdml/Submodules.h"
#include "gsdml/SystemSubmodules.h"

class TGSDML;

// `TimingProperties` directly under an access point's `ApplicationRelations`.
class TTimingPropertiesAppRel {
public:
  bool Read_TimingPropertiesAppRel(TXmlNode Node);

  std::string SendClock = "32";
  std::string ReductionRatio = "1 2 4 8 16 32 64 128 256 512";
};

// `ApplicationRelations` directly under an access point.
class TApplicationRelations {
public:
  bool Read_ApplicationRelations(TXmlNode Node);

  uint16_t AR_BlockVersion = 0;
  uint16_t IOCR_BlockVersion = 0;
  uint16_t AlarmCR_BlockVersion = 0;
  uint16_t SubmoduleDataBlockVersion = 0;
  std::unique_ptr<TTimingPropertiesAppRel> TimingProperties;
};

class TDeviceAccessPointItem {
public:
  bool Read_DeviceAccessPointItem(TXmlNode Node);

  // `TextId` of the first subslot item with this number; empty when none.
  std::string Get_SubslotName(int32_t SubSlotNum) const;

  std::string ID;
  uint32_t ModuleIdentNumber = 0;
  std::string PNIO_Version;
  std::string PhysicalSlots;
  uint16_t MinDeviceInterval = 0;
  std::string ImplementationType;
  std::string DNS_CompatibleName;
  std::string AddressAssignment;
  std::string AllowedInSlots;
  std::string FixedInSlots = "0";
  uint16_t ObjectUUID_LocalIndex = 0;
  std::string RequiredSchemaVersion;
  bool MultipleWriteSupported = false;
  bool IOXS_Required = false;
  std::string PhysicalSubslots;
  uint16_t RemoteApplicationTimeout = 0;
  uint32_t MaxSupportedRecordSize = 0;
  uint32_t PowerOnToCommReady = 0;
  bool ParameterizationSpeedupSupported = false;
  bool NameOfStationNotTransferable = false;
  bool SharedDeviceSupported = false;
  bool SharedInputSupported = false;
  bool DeviceAccessSupported = false;
  uint8_t NumberOfDeviceAccessAR = 0;
  uint8_t NumberOfImplicitAR = 0;
  std::string WebServer;
  bool AutoConfigurationSupported = false;
  bool CIR_Supported = false;
  bool PrmBeginPrmEndSequenceSupported = false;
  bool LLDP_NoD_Supported = false;
  std::string ResetToFactoryModes;
  bool IO_SupervisorSupported = false;
  bool CheckDeviceID_Allowed = false;
  bool PROFIenergyASE_Supported = false;
  bool AdaptsRealIdentification = false;
  uint32_t NumberOfSubmodules = 0;
  bool AssetManagement = false; // the element has an `AssetManagement` child

  std::unique_ptr<TModuleInfo> ModuleInfo = std::make_unique<TModuleInfo>();
  std::unique_ptr<TCertificationInfo> CertificationInfo;
  std::unique_ptr<TSubslotList> SubslotList;
  std::unique_ptr<TIOConfigData> IOConfigData = std::make_unique<TIOConfigData>();
  std::unique_ptr<TUseableModules> UseableModules;
  std::unique_ptr<TARVendorBlock> ARVendorBlock;
  std::unique_ptr<TVirtualSubmoduleList> VirtualSubmoduleList;
  std::unique_ptr<TSystemDefinedSubmoduleList> SystemDefinedSubmoduleList;
  std::unique_ptr<TGraphics> Graphics;
  std::unique_ptr<TApplicationRelations> ApplicationRelations;
  std::unique_ptr<TSystemRedundancy> SystemRedundancy;
  std::unique_ptr<TUseableSubmodules> UseableSubmodules;
  std::unique_ptr<TSlotList> SlotList;
  std::unique_ptr<TSlotGroups> SlotGroups;
  std::unique_ptr<TFieldbusIntegrationSlots> FieldbusIntegrationSlots;
};

class TDeviceAccessPointList {
public:
  bool Read_DeviceAccessPointList(TXmlNode Node);

  // First access point whose display name is Name_Device and, when DeviceCategoryRef is not
  // empty, whose display category is DeviceCategoryRef; null when none.
  const TDeviceAccessPointItem* Get_DeviceAccessPointItem(std::string_view Name_Device,
                                                          std::string_view DeviceCategoryRef,
                                                          const TGSDML& GSDML) const;
  // Position of the first access point whose `ID` is Name_Device; -1 when none.
  int32_t Get_Index_DevAccPointItem(std::string_view Name_Device) const;

  TOwnedList<TDeviceAccessPointItem> DevAccPointItemList;
};
