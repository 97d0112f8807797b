/*
 * Reads the value items of a ValueList, each with its help text identifier and its Assign
 * children, and finds items by ID.
 */
#include "gsdml/ValueList.h"

bool TAssign::Read_Assign(TXmlNode Node)
{
  static const TAttributeTable<TAssign> Attributes = {
      {"TextId", &TAssign::TextId},
      {"Content", &TAssign::Content},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TValueItem::Read_ValueItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Child_Attribute(Node, "Help", "TextId", Help);
  return Read_Contained_Items<&TAssign::Read_Assign>(Node, "Assignments", "Assign", AssignmentsList);
}

bool TValueList::Read_ValueList(TXmlNode Node)
{
  return Read_Items<&TValueItem::Read_ValueItem>(Node, "ValueItem", ValueItemList);
}

const TValueItem* TValueList::Get_ValueItem(std::string_view Wanted) const
{
  // The index searches the item list by each item's ID field and gives the first match.
  return Index.Find(Wanted, ValueItemList, &TValueItem::ID);
}
