// Cyclic IO data of a submodule: the `Input` and `Output` data items with their octet
// lengths, which give the size of the submodule's data in the converter's IO image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gsdml/ReadRules.h"

class TBitDataItem {
public:
  bool Read_BitDataItem(TXmlNode Node);

  uint8_t BitOffset = 0;
  std::string_view TextId;
};

class TDataItem {
public:
  bool Read_DataItem(TXmlNode Node);

  // Octets of the item: `Length` when given, otherwise the size of its data type (0 for
  // string types and unknown names).
  int32_t GetLenData() const;

  std::string DataType;
  uint16_t Length = 0;
  bool UseAsBits = false;
  bool Subordinate = false;
  std::string_view TextId;
  TOwnedList<TBitDataItem> BitDataItemList;
};

class TData {
public:
  bool Read_Data(TXmlNode Node);

  uint16_t BitOffset = 0;
  uint16_t BitLength = 0;
};

class TQuality {
public:
  bool Read_Quality(TXmlNode Node);

  uint16_t BitOffset = 0;
  std::string Format;
  bool OppositeDirection = false;
};

class TChannel {
public:
  bool Read_Channel(TXmlNode Node);

  uint16_t Number = 0;
  std::unique_ptr<TData> Data = std::make_unique<TData>();
  std::unique_ptr<TQuality> Quality;
};

// Element `Input` or `Output`.
class TInputOutput {
public:
  bool Read_InputOutput(TXmlNode Node);

  std::string Consistency;
  TOwnedList<TDataItem> DataItemList;
  TOwnedList<TChannel> ChannelList;
};

class TIOData {
public:
  bool Read_IOData(TXmlNode Node);

  // Octets of the input (output) data: the sum over its data items; 0 without `Input`
  // (`Output`).
  int32_t Get_Input() const;
  int32_t Get_Output() const;

  uint8_t F_IO_StructureDescVersion = 0;
  uint32_t F_IO_StructureDescCRC = 0;
  std::unique_ptr<TInputOutput> Input;
  std::unique_ptr<TInputOutput> Output;
};
