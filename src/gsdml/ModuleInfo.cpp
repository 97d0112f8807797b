/*
 * Reads `ModuleInfo`: its category attributes, then values from the attributes of named children,
 * then an optional `Family`.
 */
#include "gsdml/ModuleInfo.h"

bool TModuleInfo::Read_ModuleInfo(TXmlNode Node)
{
  static const TAttributeTable<TModuleInfo> Attributes = {
      {"CategoryRef", &TModuleInfo::CategoryRef},
      {"SubCategory1Ref", &TModuleInfo::SubCategory1Ref},
  };
  Attributes.Read(Node, *this);
  // Built once and shared by every lookup below. Only a missing `Name` or `InfoText` fails the
  // read, through Fail with a message.
  const TXmlChildren Children(Node);
  if (!Read_Child_Attribute(Children, "Name", "TextId", Name)) return Fail(Node, "Name missing");
  if (!Read_Child_Attribute(Children, "InfoText", "TextId", InfoText)) return Fail(Node, "InfoText missing");
  Read_Child_Attribute(Children, "VendorName", "Value", VendorName);
  Read_Child_Attribute(Children, "OrderNumber", "Value", OrderNumber);
  Read_Child_Attribute(Children, "HardwareRelease", "Value", HardwareRelease);
  Read_Child_Attribute(Children, "SoftwareRelease", "Value", SoftwareRelease);
  return Read_Counts<&TFamily::Read_Family>(Children, "Family", Family);
}
