// Process alarm texts (`ChannelProcessAlarmList`): the reasons a device raises process
// alarms for, with their extended reasons and added values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gsdml/ReadRules.h"

// Element `DataItem` inside `ProcessAlarmReasonAddValue`.
class TProcessAlarmReasonAddValue {
public:
  bool Read_ProcessAlarmReasonAddValue(TXmlNode Node);

  uint8_t Id = 0;
  std::string DataType;
};

class TExtChannelProcessAlarmItem {
public:
  bool Read_ExtChannelProcessAlarmItem(TXmlNode Node);

  uint16_t Reason = 0;
  std::string Name; // text identifier
  std::string Help; // text identifier
  TOwnedList<TProcessAlarmReasonAddValue> ProcessAlarmReasonAddValueList;
};

class TChannelProcessAlarmItem {
public:
  bool Read_ChannelProcessAlarmItem(TXmlNode Node);

  uint16_t Reason = 0;
  std::string Name;
  std::string Help;
  TOwnedList<TExtChannelProcessAlarmItem> ExtChannelProcessAlarmList;
};

class TProfileExtChannelProcessAlarmItem;

// One entry of an extended reason list that takes both kinds, in document order.
using TExtChannelProcessAlarmEntry =
    std::variant<TItemOwner<TExtChannelProcessAlarmItem>, TItemOwner<TProfileExtChannelProcessAlarmItem>>;

class TSystemDefinedChannelProcessAlarmItem {
public:
  TSystemDefinedChannelProcessAlarmItem();
  virtual ~TSystemDefinedChannelProcessAlarmItem();

  bool Read_SystemDefinedChannelProcessAlarmItem(TXmlNode Node);

  uint16_t Reason = 0;
  std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
};

class TProfileExtChannelProcessAlarmItem : public TSystemDefinedChannelProcessAlarmItem {
public:
  bool Read_ProfileExtChannelProcessAlarmItem(TXmlNode Node);

  uint32_t API = 0;
};

class TProfileChannelProcessAlarmItem {
public:
  TProfileChannelProcessAlarmItem();
  ~TProfileChannelProcessAlarmItem();

  bool Read_ProfileChannelProcessAlarmItem(TXmlNode Node);

  uint32_t API = 0;
  uint16_t Reason = 0;
  std::string Name;
  std::string Help;
  std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
};

class TChannelProcessAlarmList {
public:
  bool Read_ChannelProcessAlarmList(TXmlNode Node);

  // The three lists bear the names of their items.
  TOwnedList<TChannelProcessAlarmItem> ChannelProcessAlarmItem;
  TOwnedList<TSystemDefinedChannelProcessAlarmItem> SystemDefinedChannelProcessAlarmItem;
  TOwnedList<TProfileChannelProcessAlarmItem> ProfileChannelProcessAlarmItem;
};
