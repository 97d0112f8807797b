/*
 * Reads the logbook entry texts. Each entry reads its `Status` attribute, then one optional
 * `ErrorCode2Value` and a container of `ErrorCode2Item` elements; names and help texts come from
 * the shared name-and-help reader.
 */
#include "gsdml/LogBook.h"

bool TErrorCode2Value::Read_ErrorCode2Value(TXmlNode Node)
{
  return Read_Name_And_Help(Node, Name, Help);
}

bool TErrorCode2Item::Read_ErrorCode2Item(TXmlNode Node)
{
  Read_Attribute(Node, "ErrorCode2", ErrorCode2);
  return Read_Name_And_Help(Node, Name, Help);
}

bool TLogBookEntryItem::Read_LogBookEntryItem(TXmlNode Node)
{
  Read_Attribute(Node, "Status", Status);
  // ErrorCode2Value comes first, and if its read fails, && stops before the list.
  return Read_Counts<&TErrorCode2Value::Read_ErrorCode2Value>(Node, "ErrorCode2Value", ErrorCode2Value) &&
         Read_Contained_Items<&TErrorCode2Item::Read_ErrorCode2Item>(Node, "ErrorCode2List", "ErrorCode2Item",
                                                                     ErrorCode2List);
}

bool TLogBookEntryList::Read_LogBookEntryList(TXmlNode Node)
{
  return Read_Items<&TLogBookEntryItem::Read_LogBookEntryItem>(Node, "LogBookEntryItem", LogBookEntryList);
}
