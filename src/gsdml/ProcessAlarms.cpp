/*
 * Reads the process alarm texts, with three kinds of reason items going into three lists. A plain
 * reason holds plain extended reasons. System-defined and profile reasons hold a mixed list of
 * plain and profile extended reasons, kept as variants in document order. A profile extended
 * reason is a system-defined reason plus `API`, so it holds its own mixed list and nests as deep
 * as the document does.
 */
#include "gsdml/ProcessAlarms.h"

namespace {

// Extended reasons of both kinds, in document order, from the optional container.
bool Read_Ext_Entries(TXmlNode Node, std::vector<TExtChannelProcessAlarmEntry>& List)
{
  // Without the container the answer is true and the list is not touched. With it, both kinds go
  // into the same vector.
  const TXmlNode Container = Node.Child("ExtChannelProcessAlarmList");
  return !Container ||
         Read_Sorted_Items(Container,
                           Item_Kind<&TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem>(
                               "ExtChannelProcessAlarmItem", List),
                           Item_Kind<&TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem>(
                               "ProfileExtChannelProcessAlarmItem", List));
}

} // namespace

bool TProcessAlarmReasonAddValue::Read_ProcessAlarmReasonAddValue(TXmlNode Node)
{
  static const TAttributeTable<TProcessAlarmReasonAddValue> Attributes = {
      {"Id", &TProcessAlarmReasonAddValue::Id},
      {"DataType", &TProcessAlarmReasonAddValue::DataType},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "Reason", Reason);
  // Name and Help come first. The added values are the `DataItem` children of
  // `ProcessAlarmReasonAddValue`.
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TProcessAlarmReasonAddValue::Read_ProcessAlarmReasonAddValue>(
             Node, "ProcessAlarmReasonAddValue", "DataItem", ProcessAlarmReasonAddValueList);
}

bool TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "Reason", Reason);
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem>(
             Node, "ExtChannelProcessAlarmList", "ExtChannelProcessAlarmItem", ExtChannelProcessAlarmList);
}

// Defined here, not in the header, because the class holds owners of
// TProfileExtChannelProcessAlarmItem. That class derives from this one, so it is incomplete inside
// this class's body, and destroying those owners needs the complete type.
TSystemDefinedChannelProcessAlarmItem::TSystemDefinedChannelProcessAlarmItem() = default;

TSystemDefinedChannelProcessAlarmItem::~TSystemDefinedChannelProcessAlarmItem() = default;

bool TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "Reason", Reason);
  return Read_Ext_Entries(Node, ExtChannelProcessAlarmList);
}

bool TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem(TXmlNode Node)
{
  // The base part (Reason and the nested list) is read first. If it fails, API is not read.
  if (!Read_SystemDefinedChannelProcessAlarmItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

TProfileChannelProcessAlarmItem::TProfileChannelProcessAlarmItem() = default;

TProfileChannelProcessAlarmItem::~TProfileChannelProcessAlarmItem() = default;

bool TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem(TXmlNode Node)
{
  static const TAttributeTable<TProfileChannelProcessAlarmItem> Attributes = {
      {"API", &TProfileChannelProcessAlarmItem::API},
      {"Reason", &TProfileChannelProcessAlarmItem::Reason},
  };
  Attributes.Read(Node, *this);
  return Read_Name_And_Help(Node, Name, Help) && Read_Ext_Entries(Node, ExtChannelProcessAlarmList);
}

bool TChannelProcessAlarmList::Read_ChannelProcessAlarmList(TXmlNode Node)
{
  return Read_Sorted_Items(Node,
                           Item_Kind<&TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem>("ChannelProcessAlarmItem",
                                                                                              ChannelProcessAlarmItem),
                           Item_Kind<&TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem>(
                               "SystemDefinedChannelProcessAlarmItem", SystemDefinedChannelProcessAlarmItem),
                           Item_Kind<&TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem>(
                               "ProfileChannelProcessAlarmItem", ProfileChannelProcessAlarmItem));
}
