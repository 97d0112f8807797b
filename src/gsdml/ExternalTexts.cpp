#include "gsdml/ExternalTexts.h"

namespace {

// More attributes than any element of a GSDML file carries; attributes past this many are
// not read.
constexpr size_t Max_Text_Attributes = 64;

} // namespace

bool TTextItem::Read_TextItem(TXmlNode Node, TTextBytes& Bytes)
{
  TXmlAttributeText Found[Max_Text_Attributes];
  const size_t Count = Node.Attributes(Found, Max_Text_Attributes);
  bool Id_Read = false; // an attribute written twice counts once, the first time
  bool Value_Read = false;
  for (size_t A = 0; A < Count; ++A) {
    if (!Id_Read && Same_Name(Found[A].Name, "TextId")) {
      TextId = Bytes.Keep(Found[A].Value);
      Id_Read = true;
    } else if (!Value_Read && Same_Name(Found[A].Name, "Value")) {
      Value = Bytes.Keep(Found[A].Value);
      Value_Read = true;
    }
  }
  return true;
}

void TTextStore::Read_Texts(TXmlNode Node, TTextList& List)
{
  for (TXmlNode Child : Node.Elements()) {
    if (!Child.Has_Name("Text")) continue;
    TTextItem& Item = Items.emplace_back();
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
  return Primary_Index.Find(TextId, PrimaryLanguage->TextList, &TTextItem::TextId);
}
