// Pictures and catalog categories: graphic references of access points, modules and
// submodules, the document's `GraphicsList` of picture files and its `CategoryList`.
#pragma once

#include <string>

#include "gsdml/ReadRules.h"

class TGraphicItemRef {
public:
  bool Read_GraphicItemRef(TXmlNode Node);

  std::string TypeGraph; // attribute `Type`
  std::string GraphicItemTarget;
};

class TGraphics {
public:
  bool Read_Graphics(TXmlNode Node);

  TOwnedList<TGraphicItemRef> GraphicItemRefList;
};

class TGraphicItem {
public:
  bool Read_GraphicItem(TXmlNode Node);

  std::string ID;
  std::string GraphicFile;
};

class TGraphicsList {
public:
  bool Read_GraphicsList(TXmlNode Node);

  TOwnedList<TGraphicItem> GraphicsList;
};

class TCategoryItem {
public:
  bool Read_CategoryItem(TXmlNode Node);

  std::string ID;
  std::string TextId;
  std::string InfoText;
};

class TCategoryList {
public:
  bool Read_CategoryList(TXmlNode Node);

  TOwnedList<TCategoryItem> CategoryList;
};
