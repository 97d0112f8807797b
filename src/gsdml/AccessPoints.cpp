#include "gsdml/AccessPoints.h"

#include "gsdml/GSDML.h"

namespace {

// An access point that states a non-numeric ident number still gets a usable one.
constexpr int32_t ModuleIdentNumber_Read_Default = 1;

} // namespace

bool TTimingPropertiesAppRel::Read_TimingPropertiesAppRel(TXmlNode Node)
{
  Read_Attribute(Node, "SendClock", SendClock);
  Read_Attribute(Node, "ReductionRatio", ReductionRatio);
  return true;
}

bool TApplicationRelations::Read_ApplicationRelations(TXmlNode Node)
{
  Read_Attribute(Node, "AR_BlockVersion", AR_BlockVersion);
  Read_Attribute(Node, "IOCR_BlockVersion", IOCR_BlockVersion);
  Read_Attribute(Node, "AlarmCR_BlockVersion", AlarmCR_BlockVersion);
  Read_Attribute(Node, "SubmoduleDataBlockVersion", SubmoduleDataBlockVersion);
  return Read_Counts<&TTimingPropertiesAppRel::Read_TimingPropertiesAppRel>(Node, "TimingProperties", TimingProperties);
}

bool TDeviceAccessPointItem::Read_DeviceAccessPointItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "ModuleIdentNumber", ModuleIdentNumber, ModuleIdentNumber_Read_Default);
  Read_Attribute(Node, "PNIO_Version", PNIO_Version);
  Read_Attribute(Node, "PhysicalSlots", PhysicalSlots);
  Read_Attribute(Node, "MinDeviceInterval", MinDeviceInterval);
  Read_Attribute(Node, "ImplementationType", ImplementationType);
  Read_Attribute(Node, "DNS_CompatibleName", DNS_CompatibleName);
  Read_Attribute(Node, "AddressAssignment", AddressAssignment);
  Read_Attribute(Node, "AllowedInSlots", AllowedInSlots);
  Read_Attribute(Node, "FixedInSlots", FixedInSlots);
  Read_Attribute(Node, "ObjectUUID_LocalIndex", ObjectUUID_LocalIndex);
  Read_Attribute(Node, "RequiredSchemaVersion", RequiredSchemaVersion);
  Read_Attribute(Node, "MultipleWriteSupported", MultipleWriteSupported);
  Read_Attribute(Node, "IOXS_Required", IOXS_Required);
  Read_Attribute(Node, "PhysicalSubslots", PhysicalSubslots);
  Read_Attribute(Node, "RemoteApplicationTimeout", RemoteApplicationTimeout);
  Read_Attribute(Node, "MaxSupportedRecordSize", MaxSupportedRecordSize);
  Read_Attribute(Node, "PowerOnToCommReady", PowerOnToCommReady);
  Read_Attribute(Node, "ParameterizationSpeedupSupported", ParameterizationSpeedupSupported);
  Read_Attribute(Node, "NameOfStationNotTransferable", NameOfStationNotTransferable);
  Read_Attribute(Node, "SharedDeviceSupported", SharedDeviceSupported);
  Read_Attribute(Node, "SharedInputSupported", SharedInputSupported);
  Read_Attribute(Node, "DeviceAccessSupported", DeviceAccessSupported);
  Read_Attribute(Node, "NumberOfDeviceAccessAR", NumberOfDeviceAccessAR);
  Read_Attribute(Node, "NumberOfImplicitAR", NumberOfImplicitAR);
  Read_Attribute(Node, "WebServer", WebServer);
  Read_Attribute(Node, "AutoConfigurationSupported", AutoConfigurationSupported);
  Read_Attribute(Node, "CIR_Supported", CIR_Supported);
  Read_Attribute(Node, "PrmBeginPrmEndSequenceSupported", PrmBeginPrmEndSequenceSupported);
  Read_Attribute(Node, "LLDP_NoD_Supported", LLDP_NoD_Supported);
  Read_Attribute(Node, "ResetToFactoryModes", ResetToFactoryModes);
  Read_Attribute(Node, "IO_SupervisorSupported", IO_SupervisorSupported);
  Read_Attribute(Node, "CheckDeviceID_Allowed", CheckDeviceID_Allowed);
  Read_Attribute(Node, "PROFIenergyASE_Supported", PROFIenergyASE_Supported);
  Read_Attribute(Node, "AdaptsRealIdentification", AdaptsRealIdentification);
  Read_Attribute(Node, "NumberOfSubmodules", NumberOfSubmodules);

  if (!Read_Required<&TModuleInfo::Read_ModuleInfo>(Node, "ModuleInfo", *ModuleInfo)) return false;
  Read_Ignored<&TCertificationInfo::Read_CertificationInfo>(Node, "CertificationInfo", CertificationInfo);
  Read_Ignored<&TSubslotList::Read_SubslotList>(Node, "SubslotList", SubslotList);
  if (!Node.Child("IOConfigData")) return Fail(Node, "IOConfigData missing");
  Read_Ignored<&TIOConfigData::Read_IOConfigData>(Node, "IOConfigData", *IOConfigData);
  Read_Ignored<&TUseableModules::Read_UseableModules>(Node, "UseableModules", UseableModules);
  Read_Ignored<&TARVendorBlock::Read_ARVendorBlock>(Node, "ARVendorBlock", ARVendorBlock);
  Read_Ignored<&TVirtualSubmoduleList::Read_VirtualSubmoduleList>(Node, "VirtualSubmoduleList", VirtualSubmoduleList);
  Read_Ignored<&TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList>(Node, "SystemDefinedSubmoduleList",
                                                                              SystemDefinedSubmoduleList);
  Read_Ignored<&TGraphics::Read_Graphics>(Node, "Graphics", Graphics);
  AssetManagement = static_cast<bool>(Node.Child("AssetManagement"));
  Read_Ignored<&TApplicationRelations::Read_ApplicationRelations>(Node, "ApplicationRelations", ApplicationRelations);
  Read_Ignored<&TSystemRedundancy::Read_SystemRedundancy>(Node, "SystemRedundancy", SystemRedundancy);
  Read_Ignored<&TUseableSubmodules::Read_UseableSubmodules>(Node, "UseableSubmodules", UseableSubmodules);
  Read_Ignored<&TSlotList::Read_SlotList>(Node, "SlotList", SlotList);
  Read_Ignored<&TSlotGroups::Read_SlotGroups>(Node, "SlotGroups", SlotGroups);
  Read_Ignored<&TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots>(Node, "FieldbusIntegrationSlots",
                                                                          FieldbusIntegrationSlots);
  return true;
}

std::string TDeviceAccessPointItem::Get_SubslotName(int32_t SubSlotNum) const
{
  if (!SubslotList) return {};
  for (const auto& Item : SubslotList->SubslotItemList) {
    if (Item->SubslotNumber == SubSlotNum) return Item->TextId;
  }
  return {};
}

bool TDeviceAccessPointList::Read_DeviceAccessPointList(TXmlNode Node)
{
  return Read_Items<&TDeviceAccessPointItem::Read_DeviceAccessPointItem>(Node, "DeviceAccessPointItem",
                                                                         DevAccPointItemList);
}

const TDeviceAccessPointItem* TDeviceAccessPointList::Get_DeviceAccessPointItem(std::string_view Name_Device,
                                                                                std::string_view DeviceCategoryRef,
                                                                                const TGSDML& GSDML) const
{
  for (const auto& Item : DevAccPointItemList) {
    if (GSDML.GetString_ExternalTextList(Item->ModuleInfo->Name) != Name_Device) continue;
    if (DeviceCategoryRef.empty() ||
        GSDML.GetString_ExternalTextList(Item->ModuleInfo->CategoryRef) == DeviceCategoryRef)
      return Item.get();
  }
  return nullptr;
}

int32_t TDeviceAccessPointList::Get_Index_DevAccPointItem(std::string_view Name_Device) const
{
  for (size_t I = 0; I < DevAccPointItemList.size(); ++I) {
    if (DevAccPointItemList[I]->ID == Name_Device) return static_cast<int32_t>(I);
  }
  return -1;
}
