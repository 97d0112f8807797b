#include "gsdml/GraphicsCategories.h"

bool TGraphicItemRef::Read_GraphicItemRef(TXmlNode Node)
{
  Read_Attribute(Node, "Type", TypeGraph);
  Read_Attribute(Node, "GraphicItemTarget", GraphicItemTarget);
  return true;
}

bool TGraphics::Read_Graphics(TXmlNode Node)
{
  return Read_Items<&TGraphicItemRef::Read_GraphicItemRef>(Node, "GraphicItemRef", GraphicItemRefList);
}

bool TGraphicItem::Read_GraphicItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "GraphicFile", GraphicFile);
  return true;
}

bool TGraphicsList::Read_GraphicsList(TXmlNode Node)
{
  return Read_Items<&TGraphicItem::Read_GraphicItem>(Node, "GraphicItem", GraphicsList);
}

bool TCategoryItem::Read_CategoryItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "TextId", TextId);
  Read_Attribute(Node, "InfoText", InfoText);
  return true;
}

bool TCategoryList::Read_CategoryList(TXmlNode Node)
{
  return Read_Items<&TCategoryItem::Read_CategoryItem>(Node, "CategoryItem", CategoryList);
}
