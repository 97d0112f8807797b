// Channel diagnosis texts (`ChannelDiagList`): what each error type a device reports means,
// with its extended error types and their added values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gsdml/ReadRules.h"

// Element `DataItem` inside `ExtChannelAddValue`.
class TExtChannelAddValue {
public:
  bool Read_ExtChannelAddValue(TXmlNode Node);

  uint8_t Id = 0;
  std::string DataType;
};

class TExtChannelDiagItem {
public:
  bool Read_ExtChannelDiagItem(TXmlNode Node);

  uint16_t ErrorType = 0;
  std::string MaintenanceAlarmState;
  std::string Name; // text identifier
  std::string Help; // text identifier
  TOwnedList<TExtChannelAddValue> ExtChannelAddValueList;
};

class TChannelDiagItem {
public:
  bool Read_ChannelDiagItem(TXmlNode Node);

  uint16_t ErrorType = 0;
  std::string MaintenanceAlarmState;
  std::string Name;
  std::string Help;
  TOwnedList<TExtChannelDiagItem> ExtChannelDiagList;
};

class TProfileExtChannelDiagItem;

// One entry of a system-defined item's extended list: either kind, in document order.
using TExtChannelDiagEntry = std::variant<TItemOwner<TExtChannelDiagItem>, TItemOwner<TProfileExtChannelDiagItem>>;

class TSystemDefinedChannelDiagItem {
public:
  TSystemDefinedChannelDiagItem();
  virtual ~TSystemDefinedChannelDiagItem();

  bool Read_SystemDefinedChannelDiagItem(TXmlNode Node);

  uint16_t ErrorType = 0;
  std::vector<TExtChannelDiagEntry> ExtChannelDiagList;
};

class TProfileExtChannelDiagItem : public TSystemDefinedChannelDiagItem {
public:
  bool Read_ProfileExtChannelDiagItem(TXmlNode Node);

  uint32_t API = 0;
};

class TProfileChannelDiagItem {
public:
  bool Read_ProfileChannelDiagItem(TXmlNode Node);

  uint32_t API = 0;
  uint16_t ErrorType = 0;
  std::string MaintenanceAlarmState;
  std::string Name;
  std::string Help;
  TOwnedList<TExtChannelDiagItem> ExtChannelDiagList;
};

class TChannelDiagList {
public:
  bool Read_ChannelDiagList(TXmlNode Node);

  TOwnedList<TChannelDiagItem> ChannelDiagItemList;
  TOwnedList<TSystemDefinedChannelDiagItem> SystemDefinedChannelDiagItemList;
  TOwnedList<TProfileChannelDiagItem> ProfileChannelDiagItemList;
};
