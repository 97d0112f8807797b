// Display texts of a GSDML file: the primary language (the one the program shows) and the
// further languages, each a list of `Text` items keyed by text identifier.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gsdml/FirstMatchIndex.h"
#include "gsdml/ReadRules.h"

class TTextItem {
public:
  bool Read_TextItem(TXmlNode Node);

  std::string TextId;
  std::string Value;
};

class TPrimaryLanguage {
public:
  bool Read_PrimaryLanguage(TXmlNode Node);

  TOwnedList<TTextItem> TextList;
};

class TLanguage {
public:
  bool Read_Language(TXmlNode Node);

  std::string Lang; // attribute "xml:lang"
  TOwnedList<TTextItem> TextList;
};

class TExternalTextList {
public:
  bool Read_ExternalTextList(TXmlNode Node);

  // First primary-language item with this identifier, or null.
  const TTextItem* Find_Primary_Text(std::string_view TextId) const;

  std::unique_ptr<TPrimaryLanguage> PrimaryLanguage = std::make_unique<TPrimaryLanguage>();
  TOwnedList<TLanguage> LanguageList;

private:
  TFirstMatchIndex<TTextItem> Primary_Index;
};
