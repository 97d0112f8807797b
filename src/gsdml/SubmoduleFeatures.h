// Optional features of a submodule: isochronous mode, slot clusters, energy saving
// (PROFIenergy) and the system events it reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/ReadRules.h"

// Each field comes from the attribute of the same name in the reader's table; the T_DC values are
// 16 bits wide, the T_IO values 32.
class TIsochroneMode {
public:
  bool Read_IsochroneMode(TXmlNode Node);

  uint16_t T_DC_Base = 0;
  uint16_t T_DC_Min = 0;
  uint16_t T_DC_Max = 0;
  uint32_t T_IO_Base = 0;
  uint32_t T_IO_InputMin = 0;
  uint32_t T_IO_OutputMin = 0;
  bool IsochroneModeRequired = false;
};

// Count and FieldbusType are both 16-bit values taken from the attributes of the same names.
class TSlotCluster {
public:
  bool Read_SlotCluster(TXmlNode Node);

  uint16_t Count = 0;
  uint16_t FieldbusType = 0;
};

class TEnergySavingModeItem {
public:
  bool Read_EnergySavingModeItem(TXmlNode Node);

  // One byte wide, so an ID above 255 cannot be held in this field.
  uint8_t ID = 0;
  uint32_t TimeToPause = 0;
  uint32_t RTTO = 0;
  uint32_t TimeMinLengthOfStay = 0;
  float PowerConsumption = 0;
  float EnergyConsumptionToDestination = 0;
  float EnergyConsumptionToOperation = 0;
};

class TEnergySavingModeList {
public:
  bool Read_EnergySavingModeList(TXmlNode Node);

  TOwnedList<TEnergySavingModeItem> EnergySavingModeItemList;
};

class TMeasurementValue {
public:
  bool Read_MeasurementValue(TXmlNode Node);

  uint16_t ID = 0;
  uint8_t AccuracyDomain = 0;
  uint8_t AccuracyClass = 0;
};

// Unlike its sibling types here, reading this can fail, through its Number attribute.
class TMeasurementItem {
public:
  bool Read_MeasurementItem(TXmlNode Node);

  uint16_t Number = 0; // strict integer
  TOwnedList<TMeasurementValue> MeasurementValueList;
};

class TMeasurementList {
public:
  bool Read_MeasurementList(TXmlNode Node);

  TOwnedList<TMeasurementItem> MeasurementItemList;
};

// Reading a PROFIenergy element never fails, whatever its two lists contain.
class TPROFIenergy {
public:
  bool Read_PROFIenergy(TXmlNode Node);

  std::string ProfileVersion;
  std::string EntityClass;
  std::string EntitySubclass;
  bool DynamicTimeAndEnergyValues = false;
  bool PESAP_uses_PROFIenergyASE = false;
  // Both start null, unlike the IOData of a submodule, and are handed to Read_Ignored as the
  // owning pointers themselves.
  std::unique_ptr<TEnergySavingModeList> EnergySavingModeList;
  std::unique_ptr<TMeasurementList> MeasurementList;
};

class TObserver {
public:
  bool Read_Observer(TXmlNode Node);

  std::string TypeObserver; // attribute `Type`
};

class TReportingSystemEvents {
public:
  bool Read_ReportingSystemEvents(TXmlNode Node);

  // One entry per Observer child, each holding that child's Type text.
  TOwnedList<TObserver> ObserverList;
};
