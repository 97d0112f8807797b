/*
 * Reads who made a device and its family: identity attributes with two child texts, a family's two
 * names, and a device function that needs its `Family` child.
 */
#include "gsdml/DeviceIdentity.h"

namespace {

// These read defaults apply when an attribute's text does not convert; they equal the members'
// initial values.
constexpr int32_t VendorID_Read_Default = 0;
constexpr int32_t DeviceID_Read_Default = 1;

} // namespace

bool TDeviceIdentity::Read_DeviceIdentity(TXmlNode Node)
{
  static const TAttributeTable<TDeviceIdentity> Attributes = {
      {"VendorID", &TDeviceIdentity::VendorID, VendorID_Read_Default},
      {"DeviceID", &TDeviceIdentity::DeviceID, DeviceID_Read_Default},
  };
  Attributes.Read(Node, *this);
  // InfoText is the TextId of the `InfoText` child and VendorName the Value of the `VendorName`
  // child.
  Read_Child_Attribute(Node, "InfoText", "TextId", InfoText);
  Read_Child_Attribute(Node, "VendorName", "Value", VendorName);
  return true;
}

bool TFamily::Read_Family(TXmlNode Node)
{
  static const TAttributeTable<TFamily> Attributes = {
      {"MainFamily", &TFamily::MainFamily},
      {"ProductFamily", &TFamily::ProductFamily},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TDeviceFunction::Read_DeviceFunction(TXmlNode Node)
{
  // Family exists from construction, so Read_Required fills it in place.
  return Read_Required<&TFamily::Read_Family>(Node, "Family", *Family);
}
