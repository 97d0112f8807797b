// Unit diagnosis types (`UnitDiagTypeList`): the structure of manufacturer-specific
// diagnosis data, field by field.
#pragma once

#include <cstdint>
#include <string>

#include "gsdml/ReadRules.h"

// Element `Ref` inside a unit diagnosis type.
class TValueItemReference {
public:
  bool Read_ValueItemReference(TXmlNode Node);

  std::string ValueItemTarget;
  uint32_t ByteOffset = 0;
  uint32_t BitOffset = 0;
  uint32_t BitLength = 0;
  std::string TextId;
  uint16_t Length = 0;
  std::string DataType;
  std::string DefaultValue;
};

class TUnitDiagTypeItem {
public:
  virtual ~TUnitDiagTypeItem() = default;

  bool Read_UnitDiagTypeItem(TXmlNode Node);

  uint16_t UserStructureIdentifier = 0;
  std::string Name; // text identifier
  std::string Help; // text identifier
  TOwnedList<TValueItemReference> ValueItemReferenceList;
};

class TProfileUnitDiagTypeItem : public TUnitDiagTypeItem {
public:
  bool Read_ProfileUnitDiagTypeItem(TXmlNode Node);

  uint32_t API = 0;
};

class TUnitDiagTypeList {
public:
  bool Read_UnitDiagTypeList(TXmlNode Node);

  // Both kinds in document order; a profile item is a TProfileUnitDiagTypeItem.
  TOwnedList<TUnitDiagTypeItem> UnitDiagTypeList;
};
