/*
 * Reads a channel diagnosis list into three separate lists by element kind. Each item takes its
 * attributes from a static attribute table and its name and help text identifiers from
 * Read_Name_And_Help. Plain and profile channel items hold only plain extended items, while a
 * system-defined item keeps plain and profile extended items together in one variant list, in
 * document order. A profile extended item reads everything a system-defined one does and then its
 * API, and a false from a nested read is passed up to the caller.
 */
#include "gsdml/ChannelDiagnosis.h"

bool TExtChannelAddValue::Read_ExtChannelAddValue(TXmlNode Node)
{
  // Each table is a function-local static, built once on the first call and shared by every later
  // item of this kind.
  static const TAttributeTable<TExtChannelAddValue> Attributes = {
      {"Id", &TExtChannelAddValue::Id},
      {"DataType", &TExtChannelAddValue::DataType},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TExtChannelDiagItem::Read_ExtChannelDiagItem(TXmlNode Node)
{
  static const TAttributeTable<TExtChannelDiagItem> Attributes = {
      {"ErrorType", &TExtChannelDiagItem::ErrorType},
      {"MaintenanceAlarmState", &TExtChannelDiagItem::MaintenanceAlarmState},
  };
  Attributes.Read(Node, *this);
  // The && means a failed name and help read skips the `DataItem` children of `ExtChannelAddValue`
  // and gives false.
  return Read_Name_And_Help(Node, Name, Help) && Read_Contained_Items<&TExtChannelAddValue::Read_ExtChannelAddValue>(
                                                     Node, "ExtChannelAddValue", "DataItem", ExtChannelAddValueList);
}

bool TChannelDiagItem::Read_ChannelDiagItem(TXmlNode Node)
{
  static const TAttributeTable<TChannelDiagItem> Attributes = {
      {"ErrorType", &TChannelDiagItem::ErrorType},
      {"MaintenanceAlarmState", &TChannelDiagItem::MaintenanceAlarmState},
  };
  Attributes.Read(Node, *this);
  // Extended items come from the `ExtChannelDiagItem` children of an `ExtChannelDiagList` child;
  // only the plain kind is read here.
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TExtChannelDiagItem::Read_ExtChannelDiagItem>(Node, "ExtChannelDiagList",
                                                                             "ExtChannelDiagItem", ExtChannelDiagList);
}

TSystemDefinedChannelDiagItem::TSystemDefinedChannelDiagItem() = default;

TSystemDefinedChannelDiagItem::~TSystemDefinedChannelDiagItem() = default;

bool TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem(TXmlNode Node)
{
  // A system-defined item carries only ErrorType; it has no name, help or maintenance state.
  Read_Attribute(Node, "ErrorType", ErrorType);
  const TXmlNode List = Node.Child("ExtChannelDiagList");
  // A missing `ExtChannelDiagList` is not a failure: the item reads as true with an empty list.
  // Both kinds append to the same ExtChannelDiagList as variant entries, so their order across
  // kinds is kept.
  return !List ||
         Read_Sorted_Items(
             List, Item_Kind<&TExtChannelDiagItem::Read_ExtChannelDiagItem>("ExtChannelDiagItem", ExtChannelDiagList),
             Item_Kind<&TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem>("ProfileExtChannelDiagItem",
                                                                                    ExtChannelDiagList));
}

bool TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem(TXmlNode Node)
{
  // The base read comes first, so a failure there returns before API is read.
  if (!Read_SystemDefinedChannelDiagItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

bool TProfileChannelDiagItem::Read_ProfileChannelDiagItem(TXmlNode Node)
{
  static const TAttributeTable<TProfileChannelDiagItem> Attributes = {
      {"API", &TProfileChannelDiagItem::API},
      {"ErrorType", &TProfileChannelDiagItem::ErrorType},
      {"MaintenanceAlarmState", &TProfileChannelDiagItem::MaintenanceAlarmState},
  };
  Attributes.Read(Node, *this);
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TExtChannelDiagItem::Read_ExtChannelDiagItem>(Node, "ExtChannelDiagList",
                                                                             "ExtChannelDiagItem", ExtChannelDiagList);
}

bool TChannelDiagList::Read_ChannelDiagList(TXmlNode Node)
{
  // Each of the three kinds goes to its own list; profile items are not merged into the plain one.
  return Read_Sorted_Items(
      Node, Item_Kind<&TChannelDiagItem::Read_ChannelDiagItem>("ChannelDiagItem", ChannelDiagItemList),
      Item_Kind<&TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem>("SystemDefinedChannelDiagItem",
                                                                                   SystemDefinedChannelDiagItemList),
      Item_Kind<&TProfileChannelDiagItem::Read_ProfileChannelDiagItem>("ProfileChannelDiagItem",
                                                                       ProfileChannelDiagItemList));
}
