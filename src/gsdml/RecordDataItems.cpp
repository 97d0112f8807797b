/*
 * Reads a submodule's parameter records. The record list first reads the optional safety record,
 * whose failure is ignored, and then each ParameterRecordDataItem in document order. Each item
 * takes its attribute table, its Name text identifier, the first Const's Data and ByteOffset, and
 * its Ref fields. A failing Ref discards its record item, and that failure stops the list.
 */
#include "gsdml/RecordDataItems.h"

bool TRecordDataReference::Read_RecordDataReference(TXmlNode Node)
{
  // A function-local static, so it is built once, and its initialisation is thread-safe under the
  // language rules. Each entry maps an attribute name to a member, converted by the member's type.
  static const TAttributeTable<TRecordDataReference> Attributes = {
      {"ID", &TRecordDataReference::ID},
      {"TextId", &TRecordDataReference::TextId},
      {"ValueItemTarget", &TRecordDataReference::ValueItemTarget},
      {"ByteOffset", &TRecordDataReference::ByteOffset},
      {"BitOffset", &TRecordDataReference::BitOffset},
      {"DataType", &TRecordDataReference::DataType},
      {"Length", &TRecordDataReference::Length},
      {"BitLength", &TRecordDataReference::BitLength},
      {"DefaultValue", &TRecordDataReference::DefaultValue},
      {"AllowedValues", &TRecordDataReference::AllowedValues},
      {"Changeable", &TRecordDataReference::Changeable},
      {"Visible", &TRecordDataReference::Visible},
  };
  // Attribute reads cannot fail here, so every Ref is kept.
  Attributes.Read(Node, *this);
  return true;
}

bool TParameterRecordDataItem::Read_ParameterRecordDataItem(TXmlNode Node)
{
  static const TAttributeTable<TParameterRecordDataItem> Attributes = {
      {"Index", &TParameterRecordDataItem::Index_},
      {"TransferSequence", &TParameterRecordDataItem::TransferSequence},
      {"ChangeableWithBump", &TParameterRecordDataItem::ChangeableWithBump},
      {"Length", &TParameterRecordDataItem::Length},
  };
  Attributes.Read(Node, *this);
  Read_Child_Attribute(Node, "Name", "TextId", Name);
  // Child gives only the first Const. This ByteOffset belongs to the constant data, not to any
  // Ref.
  if (const TXmlNode Const = Node.Child("Const")) {
    Read_Attribute(Const, "Data", ConstData);
    Read_Attribute(Const, "ByteOffset", ByteOffset);
  }
  // The item's result is that of its Ref list. When it is false, Read_Item drops the whole record
  // item and adds it to the failure reason.
  return Read_Items<&TRecordDataReference::Read_RecordDataReference>(Node, "Ref", RecordDataReferenceList);
}

bool TRecordDataList::Read_RecordDataList(TXmlNode Node)
{
  // Read before the records, and never fails the list. The safety object stays in its member even
  // when its read failed, and TIgnoredScope drops any reason recorded inside.
  Read_Ignored<&TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem>(Node, "F_ParameterRecordDataItem",
                                                                            F_ParameterRecordDataItem);
  // Only the ParameterRecordDataItem list decides the result.
  return Read_Items<&TParameterRecordDataItem::Read_ParameterRecordDataItem>(Node, "ParameterRecordDataItem",
                                                                             ParameterRecordDataItemList);
}
