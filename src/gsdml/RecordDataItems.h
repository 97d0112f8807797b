// Parameter records of a submodule: numbered data blocks with constant content and typed
// fields. The network model turns each record into a parameter group; the image compiler
// builds the record bytes the converter sends to the device at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gsdml/ReadRules.h"
#include "gsdml/SafetyParameters.h"

// Element `Ref`: one field of a record.
class TRecordDataReference {
public:
  bool Read_RecordDataReference(TXmlNode Node);

  std::string ID;
  std::string_view TextId;
  std::string_view ValueItemTarget;
  uint32_t ByteOffset = 0;
  int32_t BitOffset = 0;
  std::string DataType;
  uint16_t Length = 0;
  int32_t BitLength = 0;
  std::string DefaultValue;
  std::string AllowedValues;
  bool Changeable = true;
  bool Visible = true;
};

class TParameterRecordDataItem {
public:
  bool Read_ParameterRecordDataItem(TXmlNode Node);

  uint16_t Index_ = 0; // attribute `Index`, the record number
  uint16_t TransferSequence = 0;
  bool ChangeableWithBump = false;
  int32_t Length = 0;
  std::string Name;      // text identifier
  std::string ConstData; // `Data` of the first `Const`: comma-separated octets, as written
  int32_t ByteOffset = 0;
  TOwnedList<TRecordDataReference> RecordDataReferenceList;
};

class TRecordDataList {
public:
  bool Read_RecordDataList(TXmlNode Node);

  TOwnedList<TParameterRecordDataItem> ParameterRecordDataItemList;
  std::unique_ptr<TF_ParameterRecordDataItem> F_ParameterRecordDataItem;
};
