#include "gsdml/ModuleInfo.h"

bool TModuleInfo::Read_ModuleInfo(TXmlNode Node)
{
  Read_Attribute(Node, "CategoryRef", CategoryRef);
  Read_Attribute(Node, "SubCategory1Ref", SubCategory1Ref);
  if (!Read_Child_Attribute(Node, "Name", "TextId", Name)) return Fail(Node, "Name missing");
  if (!Read_Child_Attribute(Node, "InfoText", "TextId", InfoText)) return Fail(Node, "InfoText missing");
  Read_Child_Attribute(Node, "VendorName", "Value", VendorName);
  Read_Child_Attribute(Node, "OrderNumber", "Value", OrderNumber);
  Read_Child_Attribute(Node, "HardwareRelease", "Value", HardwareRelease);
  Read_Child_Attribute(Node, "SoftwareRelease", "Value", SoftwareRelease);
  return Read_Counts<&TFamily::Read_Family>(Node, "Family", Family);
}
