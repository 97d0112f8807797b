/*
 * Reads the graphics and category parts of a GSDML document from XML nodes. Each element class
 * fills its string fields from a fixed attribute table and answers true. Each list class passes
 * every matching child element to that element's reader and answers with the shared item reader's
 * result.
 */
#include "gsdml/GraphicsCategories.h"

bool TGraphicItemRef::Read_GraphicItemRef(TXmlNode Node)
{
  // The member TypeGraph takes the attribute `Type`. The table is a function-local static, so it
  // is built on the first call and shared by every later read.
  static const TAttributeTable<TGraphicItemRef> Attributes = {
      {"Type", &TGraphicItemRef::TypeGraph},
      {"GraphicItemTarget", &TGraphicItemRef::GraphicItemTarget},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TGraphics::Read_Graphics(TXmlNode Node)
{
  return Read_Items<&TGraphicItemRef::Read_GraphicItemRef>(Node, "GraphicItemRef", GraphicItemRefList);
}

bool TGraphicItem::Read_GraphicItem(TXmlNode Node)
{
  static const TAttributeTable<TGraphicItem> Attributes = {
      {"ID", &TGraphicItem::ID},
      {"GraphicFile", &TGraphicItem::GraphicFile},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TGraphicsList::Read_GraphicsList(TXmlNode Node)
{
  return Read_Items<&TGraphicItem::Read_GraphicItem>(Node, "GraphicItem", GraphicsList);
}

bool TCategoryItem::Read_CategoryItem(TXmlNode Node)
{
  static const TAttributeTable<TCategoryItem> Attributes = {
      {"ID", &TCategoryItem::ID},
      {"TextId", &TCategoryItem::TextId},
      {"InfoText", &TCategoryItem::InfoText},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TCategoryList::Read_CategoryList(TXmlNode Node)
{
  return Read_Items<&TCategoryItem::Read_CategoryItem>(Node, "CategoryItem", CategoryList);
}
