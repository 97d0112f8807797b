// Display texts of a GSDML file: the primary language (the one the program shows) and the
// further languages, each a list of `Text` items keyed by text identifier. The items of all
// languages and their bytes belong to the external text list; the language lists hold
// pointers to them, valid as long as the document.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gsdml/ByteBlocks.h"
#include "gsdml/FirstMatchIndex.h"
#include "gsdml/ReadRules.h"

class TTextItem {
public:
  // The texts are kept in Bytes.
  bool Read_TextItem(TXmlNode Node, TByteBlocks& Bytes);

  std::string_view TextId;
  std::string_view Value;
};

using TTextList = std::vector<const TTextItem*>;

// Owner of the text items of every language of one document.
class TTextStore {
public:
  // Reads the `Text` items among the children of Node and appends them to List.
  void Read_Texts(TXmlNode Node, TTextList& List);

private:
  // A new item in Bytes, beside the texts; items never move.
  TTextItem& New_Item();

  TByteBlocks Bytes;
};

class TPrimaryLanguage {
public:
  bool Read_PrimaryLanguage(TXmlNode Node, TTextStore& Store);

  TTextList TextList;
};

class TLanguage {
public:
  bool Read_Language(TXmlNode Node, TTextStore& Store);

  std::string Lang; // attribute "xml:lang"
  TTextList TextList;
};

class TExternalTextList {
public:
  TExternalTextList() = default;
  TExternalTextList(const TExternalTextList&) = delete;
  TExternalTextList& operator=(const TExternalTextList&) = delete;

  bool Read_ExternalTextList(TXmlNode Node);

  // First primary-language item with this identifier, or null; an empty identifier names no
  // text.
  const TTextItem* Find_Primary_Text(std::string_view TextId) const;

  std::unique_ptr<TPrimaryLanguage> PrimaryLanguage = std::make_unique<TPrimaryLanguage>();
  TOwnedList<TLanguage> LanguageList;

private:
  TTextStore Store;
  TFirstMatchIndex<TTextItem> Primary_Index;
};
