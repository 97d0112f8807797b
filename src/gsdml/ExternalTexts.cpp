#include "gsdml/ExternalTexts.h"

#include <new>
#include <type_traits>

bool TTextItem::Read_TextItem(TXmlNode Node, TByteBlocks& Bytes)
{
  // An attribute written twice counts once, the first time; the walk ends once both are read.
  bool Id_Read = false;
  bool Value_Read = false;
  Node.Visit_Attributes([&](const char* Attribute, const char* Text) {
    const std::string_view Name(Attribute);
    if (!Id_Read && Name == "TextId") {
      TextId = Bytes.Keep(Text);
      Id_Read = true;
    } else if (!Value_Read && Name == "Value") {
      Value = Bytes.Keep(Text);
      Value_Read = true;
    }
    return !(Id_Read && Value_Read);
  });
  return true;
}

TTextItem& TTextStore::New_Item()
{
  // The blocks give memory back without ending lives, which an item of two views never needs.
  static_assert(std::is_trivially_destructible_v<TTextItem>);
  return *new (Bytes.Allocate(sizeof(TTextItem), alignof(TTextItem))) TTextItem();
}

void TTextStore::Read_Texts(TXmlNode Node, TTextList& List)
{
  for (TXmlNode Child : Node.Elements()) {
    if (!Child.Has_Name("Text")) continue;
    TTextItem& Item = New_Item();
    Item.Read_TextItem(Child, Bytes);
    List.push_back(&Item);
  }
}

bool TPrimaryLanguage::Read_PrimaryLanguage(TXmlNode Node, TTextStore& Store)
{
  Store.Read_Texts(Node, TextList);
  return true;
}

bool TLanguage::Read_Language(TXmlNode Node, TTextStore& Store)
{
  Read_Attribute(Node, "xml:lang", Lang);
  Store.Read_Texts(Node, TextList);
  return true;
}

bool TExternalTextList::Read_ExternalTextList(TXmlNode Node)
{
  // A text item cannot fail, so neither can a language.
  if (const TXmlNode Primary = Node.Child("PrimaryLanguage")) PrimaryLanguage->Read_PrimaryLanguage(Primary, Store);
  for (TXmlNode Child : Node.Elements()) {
    if (!Child.Has_Name("Language")) continue;
    LanguageList.push_back(std::make_unique<TLanguage>());
    LanguageList.back()->Read_Language(Child, Store);
  }
  return true;
}

const TTextItem* TExternalTextList::Find_Primary_Text(std::string_view TextId) const
{
  // Some makers' files hold a text with an empty identifier; an element that names no text
  // (no category, no info text) must not pick it up.
  if (TextId.empty()) return nullptr;
  return Primary_Index.Find(TextId, PrimaryLanguage->TextList, &TTextItem::TextId);
}
