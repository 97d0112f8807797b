#include "gsdml/ProcessAlarms.h"

namespace {

// Extended reasons of both kinds, in document order, from the optional container.
bool Read_Ext_Entries(TXmlNode Node, std::vector<TExtChannelProcessAlarmEntry>& List)
{
  const TXmlNode Container = Node.Child("ExtChannelProcessAlarmList");
  if (!Container) return true;
  for (TXmlNode Child : Container.Elements()) {
    bool Ok = true;
    if (Child.Has_Name("ExtChannelProcessAlarmItem")) {
      Ok = Read_Item<&TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem>(Child, List);
    } else if (Child.Has_Name("ProfileExtChannelProcessAlarmItem")) {
      Ok = Read_Item<&TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem>(Child, List);
    }
    if (!Ok) return false;
  }
  return true;
}

} // namespace

bool TProcessAlarmReasonAddValue::Read_ProcessAlarmReasonAddValue(TXmlNode Node)
{
  Read_Attribute(Node, "Id", Id);
  Read_Attribute(Node, "DataType", DataType);
  return true;
}

bool TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "Reason", Reason);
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

TSystemDefinedChannelProcessAlarmItem::TSystemDefinedChannelProcessAlarmItem() = default;

TSystemDefinedChannelProcessAlarmItem::~TSystemDefinedChannelProcessAlarmItem() = default;

bool TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "Reason", Reason);
  return Read_Ext_Entries(Node, ExtChannelProcessAlarmList);
}

bool TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem(TXmlNode Node)
{
  if (!Read_SystemDefinedChannelProcessAlarmItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

TProfileChannelProcessAlarmItem::TProfileChannelProcessAlarmItem() = default;

TProfileChannelProcessAlarmItem::~TProfileChannelProcessAlarmItem() = default;

bool TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem(TXmlNode Node)
{
  Read_Attribute(Node, "API", API);
  Read_Attribute(Node, "Reason", Reason);
  return Read_Name_And_Help(Node, Name, Help) && Read_Ext_Entries(Node, ExtChannelProcessAlarmList);
}

bool TChannelProcessAlarmList::Read_ChannelProcessAlarmList(TXmlNode Node)
{
  for (TXmlNode Child : Node.Elements()) {
    bool Ok = true;
    if (Child.Has_Name("ChannelProcessAlarmItem")) {
      Ok = Read_Item<&TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem>(Child, ChannelProcessAlarmItem);
    } else if (Child.Has_Name("SystemDefinedChannelProcessAlarmItem")) {
      Ok = Read_Item<&TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem>(
          Child, SystemDefinedChannelProcessAlarmItem);
    } else if (Child.Has_Name("ProfileChannelProcessAlarmItem")) {
      Ok = Read_Item<&TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem>(
          Child, ProfileChannelProcessAlarmItem);
    }
    if (!Ok) return false;
  }
  return true;
}
