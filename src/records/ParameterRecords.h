// Parameter records of a configured submodule: the blocks of bytes the converter writes to
// the device when it connects. A submodule keeps its records as the device description
// gives them, without values; every subslot that places the submodule holds its own deep
// copy, in which the user's values and mnemonics live. Records are values, so a copy never
// shares anything with its source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TGSDML;
class TParameterRecordDataItem;
class TRecordDataList;

// A named value of a parameter.
class TDiscreteItem {
public:
  int32_t Value = -1;
  std::string Text; // display text
};

// One field of a record.
class TParam {
public:
  // Text of the first discrete item with this number; empty when none has it.
  std::string GetDiscreteByValue(int32_t Value) const;
  // Number of the first discrete item whose text is exactly Discrete; -1 when none has it.
  int32_t GetValueByDiscrete(std::string_view Discrete) const;
  void Clear_DiscreteList();

  int32_t ByteOffset = 0;
  int32_t BitOffset = 0;
  int32_t BitLength = 0;
  std::string Name; // display text
  int32_t Length = 0;
  std::string DataType;
  std::string DefaultValue;
  std::string AllowedValues;
  // Empty while the default stands (the image compiler then encodes DefaultValue); for a
  // parameter with discrete values, the chosen item's number as decimal text.
  std::string Value;
  std::string Mnemonic;
  std::vector<TDiscreteItem> DiscreteList;
  std::vector<std::string> DiscreteSL; // the Text of each DiscreteList item, same order
};

// One parameter record.
class TParametersGroup {
public:
  // Fills this record from one record of the device description.
  bool Get_Parameters(const TGSDML& GSDML, const TParameterRecordDataItem& ParamRecDataItem);
  void Clear_Parameters_List();

  std::string GroupName; // display text
  int32_t Ind = 0;       // record index
  std::string DataConst; // constant octets as written in the description
  int32_t DataByteOffset = 0;
  int32_t Length = 0;
  std::vector<TParam> Parameters_List;
};

using TParamGroupList = std::vector<TParametersGroup>;

// Appends one record per parameter record of the list (the safety record is not one).
bool Append_Parameter_Records(const TGSDML& GSDML, const TRecordDataList& RecordDataList, TParamGroupList& Target);

// Replaces Target by a deep copy of Source, values and mnemonics included.
void Copy_Parameter_Records(TParamGroupList& Target, const TParamGroupList& Source);
