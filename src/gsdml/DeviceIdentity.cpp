#include "gsdml/DeviceIdentity.h"

namespace {

constexpr int32_t VendorID_Read_Default = 0;
constexpr int32_t DeviceID_Read_Default = 1;

} // namespace

bool TDeviceIdentity::Read_DeviceIdentity(TXmlNode Node)
{
  Read_Attribute(Node, "VendorID", VendorID, VendorID_Read_Default);
  Read_Attribute(Node, "DeviceID", DeviceID, DeviceID_Read_Default);
  Read_Child_Attribute(Node, "InfoText", "TextId", InfoText);
  Read_Child_Attribute(Node, "VendorName", "Value", VendorName);
  return true;
}

bool TFamily::Read_Family(TXmlNode Node)
{
  Read_Attribute(Node, "MainFamily", MainFamily);
  Read_Attribute(Node, "ProductFamily", ProductFamily);
  return true;
}

bool TDeviceFunction::Read_DeviceFunction(TXmlNode Node)
{
  return Read_Required<&TFamily::Read_Family>(Node, "Family", *Family);
}
