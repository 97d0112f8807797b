// Named values of parameter fields: each `ValueItem` maps numbers (`Content`) to display
// texts, referenced from record fields by `ValueItemTarget`.
#pragma once

#include <string>
#include <string_view>

#include "gsdml/FirstMatchIndex.h"
#include "gsdml/ReadRules.h"

class TAssign {
public:
  bool Read_Assign(TXmlNode Node);

  std::string_view TextId;
  std::string Content; // the number, as written
};

class TValueItem {
public:
  bool Read_ValueItem(TXmlNode Node);

  std::string ID;
  std::string Help; // text identifier
  TOwnedList<TAssign> AssignmentsList;
};

class TValueList {
public:
  bool Read_ValueList(TXmlNode Node);

  // First value item with this `ID`, or null.
  const TValueItem* Get_ValueItem(std::string_view ID) const;

  TOwnedList<TValueItem> ValueItemList;

private:
  TFirstMatchIndex<TValueItem> Index;
};
