/*
 * Reads a device access point, together with its application relations and their timing
 * properties, from GSDML XML nodes, and looks access points up by name or by ID. Each reader first
 * fills its attributes through a static TAttributeTable, then reads its child elements with
 * Read_Required, Read_Ignored, Read_Counts or Read_Items. Read_DeviceAccessPointItem can return
 * false only through ModuleInfo or a missing IOConfigData. The lookups are linear scans of
 * DevAccPointItemList.
 */
#include "gsdml/AccessPoints.h"

#include "gsdml/GSDML.h"

namespace {

// An access point that states a non-numeric ident number still gets a usable one.
constexpr int32_t ModuleIdentNumber_Read_Default = 1;

} // namespace

bool TTimingPropertiesAppRel::Read_TimingPropertiesAppRel(TXmlNode Node)
{
  // The table is static, so it is built once and shared by every call. This reader always returns
  // true.
  static const TAttributeTable<TTimingPropertiesAppRel> Attributes = {
      {"SendClock", &TTimingPropertiesAppRel::SendClock},
      {"ReductionRatio", &TTimingPropertiesAppRel::ReductionRatio},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TApplicationRelations::Read_ApplicationRelations(TXmlNode Node)
{
  static const TAttributeTable<TApplicationRelations> Attributes = {
      {"AR_BlockVersion", &TApplicationRelations::AR_BlockVersion},
      {"IOCR_BlockVersion", &TApplicationRelations::IOCR_BlockVersion},
      {"AlarmCR_BlockVersion", &TApplicationRelations::AlarmCR_BlockVersion},
      {"SubmoduleDataBlockVersion", &TApplicationRelations::SubmoduleDataBlockVersion},
  };
  Attributes.Read(Node, *this);
  // The result is that of Read_Counts for the TimingProperties child, so whether the application
  // relations succeed depends on that child alone.
  return Read_Counts<&TTimingPropertiesAppRel::Read_TimingPropertiesAppRel>(Node, "TimingProperties", TimingProperties);
}

bool TDeviceAccessPointItem::Read_DeviceAccessPointItem(TXmlNode Node)
{
  static const TAttributeTable<TDeviceAccessPointItem> Attributes = {
      {"ID", &TDeviceAccessPointItem::ID},
      {"ModuleIdentNumber", &TDeviceAccessPointItem::ModuleIdentNumber, ModuleIdentNumber_Read_Default},
      {"PNIO_Version", &TDeviceAccessPointItem::PNIO_Version},
      {"PhysicalSlots", &TDeviceAccessPointItem::PhysicalSlots},
      {"MinDeviceInterval", &TDeviceAccessPointItem::MinDeviceInterval},
      {"ImplementationType", &TDeviceAccessPointItem::ImplementationType},
      {"DNS_CompatibleName", &TDeviceAccessPointItem::DNS_CompatibleName},
      {"AddressAssignment", &TDeviceAccessPointItem::AddressAssignment},
      {"AllowedInSlots", &TDeviceAccessPointItem::AllowedInSlots},
      {"FixedInSlots", &TDeviceAccessPointItem::FixedInSlots},
      {"ObjectUUID_LocalIndex", &TDeviceAccessPointItem::ObjectUUID_LocalIndex},
      {"RequiredSchemaVersion", &TDeviceAccessPointItem::RequiredSchemaVersion},
      {"MultipleWriteSupported", &TDeviceAccessPointItem::MultipleWriteSupported},
      {"IOXS_Required", &TDeviceAccessPointItem::IOXS_Required},
      {"PhysicalSubslots", &TDeviceAccessPointItem::PhysicalSubslots},
      {"RemoteApplicationTimeout", &TDeviceAccessPointItem::RemoteApplicationTimeout},
      {"MaxSupportedRecordSize", &TDeviceAccessPointItem::MaxSupportedRecordSize},
      {"PowerOnToCommReady", &TDeviceAccessPointItem::PowerOnToCommReady},
      {"ParameterizationSpeedupSupported", &TDeviceAccessPointItem::ParameterizationSpeedupSupported},
      {"NameOfStationNotTransferable", &TDeviceAccessPointItem::NameOfStationNotTransferable},
      {"SharedDeviceSupported", &TDeviceAccessPointItem::SharedDeviceSupported},
      {"SharedInputSupported", &TDeviceAccessPointItem::SharedInputSupported},
      {"DeviceAccessSupported", &TDeviceAccessPointItem::DeviceAccessSupported},
      {"NumberOfDeviceAccessAR", &TDeviceAccessPointItem::NumberOfDeviceAccessAR},
      {"NumberOfImplicitAR", &TDeviceAccessPointItem::NumberOfImplicitAR},
      {"WebServer", &TDeviceAccessPointItem::WebServer},
      {"AutoConfigurationSupported", &TDeviceAccessPointItem::AutoConfigurationSupported},
      {"CIR_Supported", &TDeviceAccessPointItem::CIR_Supported},
      {"PrmBeginPrmEndSequenceSupported", &TDeviceAccessPointItem::PrmBeginPrmEndSequenceSupported},
      {"LLDP_NoD_Supported", &TDeviceAccessPointItem::LLDP_NoD_Supported},
      {"ResetToFactoryModes", &TDeviceAccessPointItem::ResetToFactoryModes},
      {"IO_SupervisorSupported", &TDeviceAccessPointItem::IO_SupervisorSupported},
      {"CheckDeviceID_Allowed", &TDeviceAccessPointItem::CheckDeviceID_Allowed},
      {"PROFIenergyASE_Supported", &TDeviceAccessPointItem::PROFIenergyASE_Supported},
      {"AdaptsRealIdentification", &TDeviceAccessPointItem::AdaptsRealIdentification},
      {"NumberOfSubmodules", &TDeviceAccessPointItem::NumberOfSubmodules},
  };
  // Attributes are read before any child, so they are already set on the item even when the item
  // fails later.
  Attributes.Read(Node, *this);
  const TXmlChildren Children(Node);

  // ModuleInfo is read first and is the only child read through Read_Required. Its Name and
  // CategoryRef are what Get_DeviceAccessPointItem matches on later.
  if (!Read_Required<&TModuleInfo::Read_ModuleInfo>(Children, "ModuleInfo", *ModuleInfo)) return false;
  Read_Ignored<&TCertificationInfo::Read_CertificationInfo>(Children, "CertificationInfo", CertificationInfo);
  Read_Ignored<&TSubslotList::Read_SubslotList>(Children, "SubslotList", SubslotList);
  // This presence check is what makes IOConfigData required. The read that follows goes through
  // Read_Ignored like the optional children, and its outcome is not checked here.
  if (!Children.Child("IOConfigData")) return Fail(Node, "IOConfigData missing");
  Read_Ignored<&TIOConfigData::Read_IOConfigData>(Children, "IOConfigData", *IOConfigData);
  Read_Ignored<&TUseableModules::Read_UseableModules>(Children, "UseableModules", UseableModules);
  Read_Ignored<&TARVendorBlock::Read_ARVendorBlock>(Children, "ARVendorBlock", ARVendorBlock);
  Read_Ignored<&TVirtualSubmoduleList::Read_VirtualSubmoduleList>(Children, "VirtualSubmoduleList",
                                                                  VirtualSubmoduleList);
  Read_Ignored<&TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList>(Children, "SystemDefinedSubmoduleList",
                                                                              SystemDefinedSubmoduleList);
  Read_Ignored<&TGraphics::Read_Graphics>(Children, "Graphics", Graphics);
  // AssetManagement is recorded only as present or absent; its content is not read.
  AssetManagement = static_cast<bool>(Children.Child("AssetManagement"));
  Read_Ignored<&TApplicationRelations::Read_ApplicationRelations>(Children, "ApplicationRelations",
                                                                  ApplicationRelations);
  Read_Ignored<&TSystemRedundancy::Read_SystemRedundancy>(Children, "SystemRedundancy", SystemRedundancy);
  Read_Ignored<&TUseableSubmodules::Read_UseableSubmodules>(Children, "UseableSubmodules", UseableSubmodules);
  Read_Ignored<&TSlotList::Read_SlotList>(Children, "SlotList", SlotList);
  Read_Ignored<&TSlotGroups::Read_SlotGroups>(Children, "SlotGroups", SlotGroups);
  Read_Ignored<&TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots>(Children, "FieldbusIntegrationSlots",
                                                                          FieldbusIntegrationSlots);
  return true;
}

// Returns the TextId of the first subslot with that number, as stored and not looked up in the
// text list. It returns an empty string when there is no subslot list or no match.
std::string TDeviceAccessPointItem::Get_SubslotName(int32_t SubSlotNum) const
{
  if (!SubslotList) return {};
  for (const auto& Item : SubslotList->SubslotItemList) {
    if (Item->SubslotNumber == SubSlotNum) return Item->TextId;
  }
  return {};
}

// Every DeviceAccessPointItem child is read through Read_DeviceAccessPointItem into
// DevAccPointItemList.
bool TDeviceAccessPointList::Read_DeviceAccessPointList(TXmlNode Node)
{
  return Read_Items<&TDeviceAccessPointItem::Read_DeviceAccessPointItem>(Node, "DeviceAccessPointItem",
                                                                         DevAccPointItemList);
}

// Matches on the text that GetString_ExternalTextList gives for each name, not on the ID. An empty
// category accepts the first access point with that name; otherwise both must match. For example,
// with two access points of the same name in categories A and B, asking for B skips the first and
// returns the second. Returns nullptr when none matches.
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

// Compares Name_Device with each item's ID, not with the looked-up name used above. Returns the
// position of the first match as int32_t, or -1 when there is none.
int32_t TDeviceAccessPointList::Get_Index_DevAccPointItem(std::string_view Name_Device) const
{
  for (size_t I = 0; I < DevAccPointItemList.size(); ++I) {
    if (DevAccPointItemList[I]->ID == Name_Device) return static_cast<int32_t>(I);
  }
  return -1;
}
