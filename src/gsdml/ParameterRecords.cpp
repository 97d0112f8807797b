/*
 * Reads parameter records: one optional safety record item plus parameter record items, each
 * holding references that describe its values. Attributes are read one call at a time into members
 * of the same name. Only the nested item reads decide whether a read answers false.
 */
#include "gsdml/ParameterRecords.h"

bool TRecordDataReference::Read_RecordDataReference(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "TextId", TextId);
  Read_Attribute(Node, "ValueItemTarget", ValueItemTarget);
  Read_Attribute(Node, "ByteOffset", ByteOffset);
  Read_Attribute(Node, "BitOffset", BitOffset);
  Read_Attribute(Node, "DataType", DataType);
  Read_Attribute(Node, "Length", Length);
  Read_Attribute(Node, "BitLength", BitLength);
  Read_Attribute(Node, "DefaultValue", DefaultValue);
  Read_Attribute(Node, "AllowedValues", AllowedValues);
  Read_Attribute(Node, "Changeable", Changeable);
  Read_Attribute(Node, "Visible", Visible);
  return true;
}

bool TParameterRecordDataItem::Read_ParameterRecordDataItem(TXmlNode Node)
{
  // The attribute `Index` goes into the member Index_.
  Read_Attribute(Node, "Index", Index_);
  Read_Attribute(Node, "TransferSequence", TransferSequence);
  Read_Attribute(Node, "ChangeableWithBump", ChangeableWithBump);
  Read_Attribute(Node, "Length", Length);
  Read_Child_Attribute(Node, "Name", "TextId", Name);
  // Data and ByteOffset are read only when a `Const` child is found. Otherwise the two members are
  // left untouched.
  if (const TXmlNode Const = Node.Child("Const")) {
    Read_Attribute(Const, "Data", ConstData);
    Read_Attribute(Const, "ByteOffset", ByteOffset);
  }
  return Read_Items<&TRecordDataReference::Read_RecordDataReference>(Node, "Ref", RecordDataReferenceList);
}

bool TRecordDataList::Read_RecordDataList(TXmlNode Node)
{
  // Its result is not checked, so only the parameter record items decide the answer.
  Read_Ignored<&TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem>(Node, "F_ParameterRecordDataItem",
                                                                            F_ParameterRecordDataItem);
  return Read_Items<&TParameterRecordDataItem::Read_ParameterRecordDataItem>(Node, "ParameterRecordDataItem",
                                                                             ParameterRecordDataItemList);
}
