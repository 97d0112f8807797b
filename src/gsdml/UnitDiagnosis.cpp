#include "gsdml/UnitDiagnosis.h"

bool TValueItemReference::Read_ValueItemReference(TXmlNode Node)
{
  Read_Attribute(Node, "ValueItemTarget", ValueItemTarget);
  Read_Attribute(Node, "ByteOffset", ByteOffset);
  Read_Attribute(Node, "BitOffset", BitOffset);
  Read_Attribute(Node, "BitLength", BitLength);
  Read_Attribute(Node, "TextId", TextId);
  Read_Attribute(Node, "Length", Length);
  Read_Attribute(Node, "DataType", DataType);
  Read_Attribute(Node, "DefaultValue", DefaultValue);
  return true;
}

bool TUnitDiagTypeItem::Read_UnitDiagTypeItem(TXmlNode Node)
{
  Read_Attribute(Node, "UserStructureIdentifier", UserStructureIdentifier);
  Read_Child_Attribute(Node, "Name", "TextId", Name);
  Read_Child_Attribute(Node, "Help", "TextId", Help);
  return Read_Items<&TValueItemReference::Read_ValueItemReference>(Node, "Ref", ValueItemReferenceList);
}

bool TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem(TXmlNode Node)
{
  if (!Read_UnitDiagTypeItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

bool TUnitDiagTypeList::Read_UnitDiagTypeList(TXmlNode Node)
{
  for (TXmlNode Child : Node.Elements()) {
    bool Ok = true;
    if (Child.Has_Name("UnitDiagTypeItem")) {
      Ok = Read_Item<&TUnitDiagTypeItem::Read_UnitDiagTypeItem>(Child, UnitDiagTypeList);
    } else if (Child.Has_Name("ProfileUnitDiagTypeItem")) {
      Ok = Read_Item<&TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem>(Child, UnitDiagTypeList);
    }
    if (!Ok) return false;
  }
  return true;
}
