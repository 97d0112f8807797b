#include "gsdml/SlotOrganisation.h"

namespace {

// Redundancy and fieldbus values that a file states unreadably still count as one.
constexpr int32_t One_Read_Default = 1;

} // namespace

bool TCertificationInfo::Read_CertificationInfo(TXmlNode Node)
{
  Read_Attribute(Node, "ConformanceClass", ConformanceClass);
  Read_Attribute(Node, "ApplicationClass", ApplicationClass);
  Read_Attribute(Node, "NetloadClass", NetloadClass);
  return true;
}

bool TIOConfigData::Read_IOConfigData(TXmlNode Node)
{
  Read_Attribute(Node, "MaxInputLength", MaxInputLength);
  Read_Attribute(Node, "MaxOutputLength", MaxOutputLength);
  Read_Attribute(Node, "MaxDataLength", MaxDataLength);
  Read_Attribute(Node, "ApplicationLengthIncludesIOxS", ApplicationLengthIncludesIOxS);
  Read_Attribute(Node, "MaxApplicationInputLength", MaxApplicationInputLength);
  Read_Attribute(Node, "MaxApplicationOutputLength", MaxApplicationOutputLength);
  Read_Attribute(Node, "MaxApplicationDataLength", MaxApplicationDataLength);
  return true;
}

bool TSlotItem::Read_SlotItem(TXmlNode Node)
{
  Read_Attribute(Node, "SlotNumber", SlotNumber);
  Read_Attribute(Node, "TextId", TextId);
  return true;
}

bool TSlotList::Read_SlotList(TXmlNode Node)
{
  return Read_Items<&TSlotItem::Read_SlotItem>(Node, "SlotItem", SlotItemList);
}

bool TSlotGroup::Read_SlotGroup(TXmlNode Node)
{
  Read_Attribute(Node, "SlotList", SlotList);
  Read_Attribute(Node, "Name", Name);
  Read_Attribute(Node, "InfoText", InfoText);
  return true;
}

bool TSlotGroups::Read_SlotGroups(TXmlNode Node)
{
  return Read_Items<&TSlotGroup::Read_SlotGroup>(Node, "SlotGroup", SlotGroupList);
}

bool TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots(TXmlNode Node)
{
  Read_Attribute(Node, "MaxSupported", MaxSupported, One_Read_Default);
  Read_Attribute(Node, "Range", Range);
  return true;
}

bool TRequest::Read_Request(TXmlNode Node)
{
  Read_Attribute(Node, "API", API);
  Read_Attribute(Node, "APStructureIdentifier", APStructureIdentifier);
  return true;
}

bool TARVendorBlock::Read_ARVendorBlock(TXmlNode Node)
{
  return Read_Items<&TRequest::Read_Request>(Node, "Request", RequestList);
}

bool TSystemRedundancy::Read_SystemRedundancy(TXmlNode Node)
{
  Read_Attribute(Node, "DeviceType", DeviceType);
  Read_Attribute(Node, "MaxSwitchOverTime", MaxSwitchOverTime, One_Read_Default);
  Read_Attribute(Node, "PrimaryAR_OnBothNAPsSupported", PrimaryAR_OnBothNAPsSupported);
  Read_Attribute(Node, "RT_InputOnBackupAR_Supported", RT_InputOnBackupAR_Supported);
  Read_Attribute(Node, "NumberOfAR_Sets", NumberOfAR_Sets, One_Read_Default);
  Read_Attribute(Node, "MinRDHT", MinRDHT, One_Read_Default);
  Read_Attribute(Node, "DataInvalidOnBackupAR_Supported", DataInvalidOnBackupAR_Supported);
  Read_Attribute(Node, "S2MaxInputOnBackupDelay", S2MaxInputOnBackupDelay, One_Read_Default);
  Read_Attribute(Node, "R2MaxInputOnBackupDelay", R2MaxInputOnBackupDelay, One_Read_Default);
  return true;
}
