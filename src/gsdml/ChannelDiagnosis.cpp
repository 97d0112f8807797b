#include "gsdml/ChannelDiagnosis.h"

bool TExtChannelAddValue::Read_ExtChannelAddValue(TXmlNode Node)
{
  Read_Attribute(Node, "Id", Id);
  Read_Attribute(Node, "DataType", DataType);
  return true;
}

bool TExtChannelDiagItem::Read_ExtChannelDiagItem(TXmlNode Node)
{
  Read_Attribute(Node, "ErrorType", ErrorType);
  Read_Attribute(Node, "MaintenanceAlarmState", MaintenanceAlarmState);
  return Read_Name_And_Help(Node, Name, Help) && Read_Contained_Items<&TExtChannelAddValue::Read_ExtChannelAddValue>(
                                                     Node, "ExtChannelAddValue", "DataItem", ExtChannelAddValueList);
}

bool TChannelDiagItem::Read_ChannelDiagItem(TXmlNode Node)
{
  Read_Attribute(Node, "ErrorType", ErrorType);
  Read_Attribute(Node, "MaintenanceAlarmState", MaintenanceAlarmState);
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TExtChannelDiagItem::Read_ExtChannelDiagItem>(Node, "ExtChannelDiagList",
                                                                             "ExtChannelDiagItem", ExtChannelDiagList);
}

TSystemDefinedChannelDiagItem::TSystemDefinedChannelDiagItem() = default;

TSystemDefinedChannelDiagItem::~TSystemDefinedChannelDiagItem() = default;

bool TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem(TXmlNode Node)
{
  Read_Attribute(Node, "ErrorType", ErrorType);
  const TXmlNode List = Node.Child("ExtChannelDiagList");
  if (!List) return true;
  for (TXmlNode Child : List.Elements()) {
    if (Child.Has_Name("ExtChannelDiagItem")) {
      if (!Read_Item<&TExtChannelDiagItem::Read_ExtChannelDiagItem>(Child, ExtChannelDiagList)) return false;
    } else if (Child.Has_Name("ProfileExtChannelDiagItem")) {
      if (!Read_Item<&TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem>(Child, ExtChannelDiagList))
        return false;
    }
  }
  return true;
}

bool TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem(TXmlNode Node)
{
  if (!Read_SystemDefinedChannelDiagItem(Node)) return false;
  Read_Attribute(Node, "API", API);
  return true;
}

bool TProfileChannelDiagItem::Read_ProfileChannelDiagItem(TXmlNode Node)
{
  Read_Attribute(Node, "API", API);
  Read_Attribute(Node, "ErrorType", ErrorType);
  Read_Attribute(Node, "MaintenanceAlarmState", MaintenanceAlarmState);
  return Read_Name_And_Help(Node, Name, Help) &&
         Read_Contained_Items<&TExtChannelDiagItem::Read_ExtChannelDiagItem>(Node, "ExtChannelDiagList",
                                                                             "ExtChannelDiagItem", ExtChannelDiagList);
}

bool TChannelDiagList::Read_ChannelDiagList(TXmlNode Node)
{
  for (TXmlNode Child : Node.Elements()) {
    bool Ok = true;
    if (Child.Has_Name("ChannelDiagItem")) {
      Ok = Read_Item<&TChannelDiagItem::Read_ChannelDiagItem>(Child, ChannelDiagItemList);
    } else if (Child.Has_Name("SystemDefinedChannelDiagItem")) {
      Ok = Read_Item<&TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem>(
          Child, SystemDefinedChannelDiagItemList);
    } else if (Child.Has_Name("ProfileChannelDiagItem")) {
      Ok = Read_Item<&TProfileChannelDiagItem::Read_ProfileChannelDiagItem>(Child, ProfileChannelDiagItemList);
    }
    if (!Ok) return false;
  }
  return true;
}
