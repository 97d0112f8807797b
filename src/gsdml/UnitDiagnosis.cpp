/*
 * Reads the unit diagnosis types of a device description. The list element gathers both item kinds
 * into one list, each built by its own reader. Every item reads its user structure identifier, the
 * text identifiers of its Name and Help children, and then its Ref children. A profile item runs
 * the plain item's reader first and adds its API only when that succeeds.
 */
#include "gsdml/UnitDiagnosis.h"

bool TValueItemReference::Read_ValueItemReference(TXmlNode Node)
{
  // Built once, on the first call, and shared by every later read.
  static const TAttributeTable<TValueItemReference> Attributes = {
      {"ValueItemTarget", &TValueItemReference::ValueItemTarget},
      {"ByteOffset", &TValueItemReference::ByteOffset},
      {"BitOffset", &TValueItemReference::BitOffset},
      {"BitLength", &TValueItemReference::BitLength},
      {"TextId", &TValueItemReference::TextId},
      {"Length", &TValueItemReference::Length},
      {"DataType", &TValueItemReference::DataType},
      {"DefaultValue", &TValueItemReference::DefaultValue},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TUnitDiagTypeItem::Read_UnitDiagTypeItem(TXmlNode Node)
{
  Read_Attribute(Node, "UserStructureIdentifier", UserStructureIdentifier);
  Read_Child_Attribute(Node, "Name", "TextId", Name);
  Read_Child_Attribute(Node, "Help", "TextId", Help);
  // The item succeeds or fails with the reading of its Ref children.
  return Read_Items<&TValueItemReference::Read_ValueItemReference>(Node, "Ref", ValueItemReferenceList);
}

bool TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem(TXmlNode Node)
{
  // On failure the API is never read, so the caller sees the same result as for a plain item.
  if (!Read_UnitDiagTypeItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

bool TUnitDiagTypeList::Read_UnitDiagTypeList(TXmlNode Node)
{
  return Read_Sorted_Items(
      Node, Item_Kind<&TUnitDiagTypeItem::Read_UnitDiagTypeItem>("UnitDiagTypeItem", UnitDiagTypeList),
      Item_Kind<&TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem>("ProfileUnitDiagTypeItem", UnitDiagTypeList));
}
