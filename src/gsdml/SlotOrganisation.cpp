/*
 * Reads the slot organisation of a device: certification classes, I/O length limits, slots and
 * slot groups, fieldbus integration slots, the requests of the AR vendor block and system
 * redundancy. The element readers fill their members from a static attribute table and always
 * return true. The list readers append items in document order, and since every item reader here
 * succeeds, the lists read in full.
 */
#include "gsdml/SlotOrganisation.h"

namespace {

// Redundancy and fieldbus values that a file states unreadably still count as one.
constexpr int32_t One_Read_Default = 1;

} // namespace

bool TCertificationInfo::Read_CertificationInfo(TXmlNode Node)
{
  // Function-local statics like this one are initialised safely even when Decode_Shared_GSDML
  // decodes several files on separate threads.
  static const TAttributeTable<TCertificationInfo> Attributes = {
      {"ConformanceClass", &TCertificationInfo::ConformanceClass},
      {"ApplicationClass", &TCertificationInfo::ApplicationClass},
      {"NetloadClass", &TCertificationInfo::NetloadClass},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TIOConfigData::Read_IOConfigData(TXmlNode Node)
{
  static const TAttributeTable<TIOConfigData> Attributes = {
      {"MaxInputLength", &TIOConfigData::MaxInputLength},
      {"MaxOutputLength", &TIOConfigData::MaxOutputLength},
      {"MaxDataLength", &TIOConfigData::MaxDataLength},
      {"ApplicationLengthIncludesIOxS", &TIOConfigData::ApplicationLengthIncludesIOxS},
      {"MaxApplicationInputLength", &TIOConfigData::MaxApplicationInputLength},
      {"MaxApplicationOutputLength", &TIOConfigData::MaxApplicationOutputLength},
      {"MaxApplicationDataLength", &TIOConfigData::MaxApplicationDataLength},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSlotItem::Read_SlotItem(TXmlNode Node)
{
  static const TAttributeTable<TSlotItem> Attributes = {
      {"SlotNumber", &TSlotItem::SlotNumber},
      {"TextId", &TSlotItem::TextId},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSlotList::Read_SlotList(TXmlNode Node)
{
  // Only SlotItem children count. Other elements are skipped.
  return Read_Items<&TSlotItem::Read_SlotItem>(Node, "SlotItem", SlotItemList);
}

bool TSlotGroup::Read_SlotGroup(TXmlNode Node)
{
  // SlotList here is an attribute of the group, separate from the SlotList element that TSlotList
  // reads.
  static const TAttributeTable<TSlotGroup> Attributes = {
      {"SlotList", &TSlotGroup::SlotList},
      {"Name", &TSlotGroup::Name},
      {"InfoText", &TSlotGroup::InfoText},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSlotGroups::Read_SlotGroups(TXmlNode Node)
{
  return Read_Items<&TSlotGroup::Read_SlotGroup>(Node, "SlotGroup", SlotGroupList);
}

bool TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots(TXmlNode Node)
{
  // Only MaxSupported falls back to 1; Range uses the ordinary default.
  static const TAttributeTable<TFieldbusIntegrationSlots> Attributes = {
      {"MaxSupported", &TFieldbusIntegrationSlots::MaxSupported, One_Read_Default},
      {"Range", &TFieldbusIntegrationSlots::Range},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TRequest::Read_Request(TXmlNode Node)
{
  static const TAttributeTable<TRequest> Attributes = {
      {"API", &TRequest::API},
      {"APStructureIdentifier", &TRequest::APStructureIdentifier},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TARVendorBlock::Read_ARVendorBlock(TXmlNode Node)
{
  // The block holds only Request items, kept in document order.
  return Read_Items<&TRequest::Read_Request>(Node, "Request", RequestList);
}

bool TSystemRedundancy::Read_SystemRedundancy(TXmlNode Node)
{
  // Five values fall back to 1: MaxSwitchOverTime, NumberOfAR_Sets, MinRDHT and the two
  // input-on-backup delays. DeviceType and the flags use the ordinary default.
  static const TAttributeTable<TSystemRedundancy> Attributes = {
      {"DeviceType", &TSystemRedundancy::DeviceType},
      {"MaxSwitchOverTime", &TSystemRedundancy::MaxSwitchOverTime, One_Read_Default},
      {"PrimaryAR_OnBothNAPsSupported", &TSystemRedundancy::PrimaryAR_OnBothNAPsSupported},
      {"RT_InputOnBackupAR_Supported", &TSystemRedundancy::RT_InputOnBackupAR_Supported},
      {"NumberOfAR_Sets", &TSystemRedundancy::NumberOfAR_Sets, One_Read_Default},
      {"MinRDHT", &TSystemRedundancy::MinRDHT, One_Read_Default},
      {"DataInvalidOnBackupAR_Supported", &TSystemRedundancy::DataInvalidOnBackupAR_Supported},
      {"S2MaxInputOnBackupDelay", &TSystemRedundancy::S2MaxInputOnBackupDelay, One_Read_Default},
      {"R2MaxInputOnBackupDelay", &TSystemRedundancy::R2MaxInputOnBackupDelay, One_Read_Default},
  };
  Attributes.Read(Node, *this);
  return true;
}
