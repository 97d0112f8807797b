#include "gsdml/ExternalTexts.h"

bool TTextItem::Read_TextItem(TXmlNode Node)
{
  static const TAttributeTable<TTextItem> Attributes = {
      {"TextId", &TTextItem::TextId},
      {"Value", &TTextItem::Value},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TPrimaryLanguage::Read_PrimaryLanguage(TXmlNode Node)
{
  return Read_Items<&TTextItem::Read_TextItem>(Node, "Text", TextList);
}

bool TLanguage::Read_Language(TXmlNode Node)
{
  Read_Attribute(Node, "xml:lang", Lang);
  return Read_Items<&TTextItem::Read_TextItem>(Node, "Text", TextList);
}

bool TExternalTextList::Read_ExternalTextList(TXmlNode Node)
{
  // A failing primary text only ends the primary list early.
  Read_Ignored<&TPrimaryLanguage::Read_PrimaryLanguage>(Node, "PrimaryLanguage", *PrimaryLanguage);
  return Read_Items<&TLanguage::Read_Language>(Node, "Language", LanguageList);
}

const TTextItem* TExternalTextList::Find_Primary_Text(std::string_view TextId) const
{
  return Primary_Index.Find(TextId, PrimaryLanguage->TextList, &TTextItem::TextId);
}
