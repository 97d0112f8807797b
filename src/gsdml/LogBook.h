// Logbook entry texts (`LogBookEntryList`): what the status and error codes of a device's
// logbook mean.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/ReadRules.h"

class TErrorCode2Value {
public:
  bool Read_ErrorCode2Value(TXmlNode Node);

  std::string Name; // text identifier
  std::string Help; // text identifier
};

class TErrorCode2Item {
public:
  bool Read_ErrorCode2Item(TXmlNode Node);

  uint8_t ErrorCode2 = 0;
  std::string Name;
  std::string Help;
};

class TLogBookEntryItem {
public:
  bool Read_LogBookEntryItem(TXmlNode Node);

  uint32_t Status = 0;
  std::unique_ptr<TErrorCode2Value> ErrorCode2Value;
  TOwnedList<TErrorCode2Item> ErrorCode2List;
};

class TLogBookEntryList {
public:
  bool Read_LogBookEntryList(TXmlNode Node);

  TOwnedList<TLogBookEntryItem> LogBookEntryList;
};
