// The system-defined submodules of an access point or module: the PROFINET interface
// (send clocks, reduction ratios, real-time classes) and its ports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/InterfaceDetails.h"
#include "gsdml/ReadRules.h"
#include "gsdml/RecordDataItems.h"

// `TimingProperties` of an interface: the blank-separated lists of send clock factors and
// reduction ratios the device allows.
class TTimingProperties {
public:
  // Returns true in every case; the list fields are copied as written.
  bool Read_TimingProperties(TXmlNode Node);

  std::string SendClock;
  std::string ReductionRatio;
  std::string ReductionRatioPow2;
  // The only numeric field: a single send clock value rather than a list.
  uint16_t PreferredSendClock = 0;
};

class TRT_Class3TimingProperties {
public:
  bool Read_RT_Class3TimingProperties(TXmlNode Node);

  std::string SendClock;
  std::string ReductionRatio;
  std::string ReductionRatioPow2;
  // Held only for class 3 timing; plain TimingProperties has no such field.
  uint16_t MaxReductionRatioIsochroneMode = 0;
  uint16_t PreferredSendClock = 0;
};

// Element `ApplicationRelations` inside an interface submodule.
class TApplicationRelationsIntSubItem {
public:
  bool Read_ApplicationRelationsIntSubItem(TXmlNode Node);

  std::string StartupMode;
  uint16_t NumberOfAdditionalInputCR = 0;
  uint16_t NumberOfAdditionalOutputCR = 0;
  uint16_t NumberOfAdditionalMulticastProviderCR = 0;
  uint16_t NumberOfMulticastConsumerCR = 0;
  bool PullModuleAlarmSupported = false;
  uint16_t NumberOfAR = 0;
  // Both start null; TimingProperties is read before RT_Class3TimingProperties, and a failure of
  // the first skips the second.
  std::unique_ptr<TTimingProperties> TimingProperties;
  std::unique_ptr<TRT_Class3TimingProperties> RT_Class3TimingProperties;
};

// Holds the interface attributes as plain values and its six optional children as owning pointers
// that start null.
class TInterfaceSubmoduleItem {
public:
  bool Read_InterfaceSubmoduleItem(TXmlNode Node);

  std::string ID;
  uint32_t SubmoduleIdentNumber = 0;
  std::string TextId;
  uint16_t SubslotNumber = 0;
  std::string SupportedRT_Class;
  std::string SupportedRT_Classes;
  bool IsochroneModeSupported = false;
  std::string IsochroneModeInRT_Classes;
  std::string SupportedProtocols;
  bool NetworkComponentDiagnosisSupported = false;
  bool DCP_HelloSupported = false;
  bool PTP_BoundarySupported = false;
  bool DCP_BoundarySupported = false;
  bool MulticastBoundarySupported = false;
  bool ParameterizationDisallowed = false;
  bool DelayMeasurementSupported = false;
  std::string Writeable_IM_Records;
  bool IM5_Supported = false;
  // MaxFrameStartTime and MinNRT_Gap are 16-bit numbers; the send clocks and reduction ratios sit
  // in the ApplicationRelations child.
  uint16_t MaxFrameStartTime = 0;
  uint16_t MinNRT_Gap = 0;
  bool PDEV_CombinedObjectSupported = false;
  bool UsesStaticARP_CacheEntries = false;
  std::unique_ptr<TGeneral> General;
  std::unique_ptr<TRecordDataList> RecordDataList;
  std::unique_ptr<TRT_Class3Properties> RT_Class3Properties;
  std::unique_ptr<TSynchronisationMode> SynchronisationMode;
  std::unique_ptr<TApplicationRelationsIntSubItem> ApplicationRelationsIntSubItem;
  std::unique_ptr<TMediaRedundancy> MediaRedundancy;
};

class TPortSubmoduleItemBase {
public:
  // Virtual so that a TPortSubmoduleItem owned through a base pointer is destroyed in full.
  virtual ~TPortSubmoduleItemBase() = default;

  bool Read_PortSubmoduleItemBase(TXmlNode Node);

  std::string ID;
  uint32_t SubmoduleIdentNumber = 0;
  std::string MAUType;
  std::string MAUTypes;
  std::string FiberOpticTypes;
  uint16_t MaxPortTxDelay = 0; // strict integer
  uint16_t MaxPortRxDelay = 0; // strict integer
  bool PortDeactivationSupported = false;
  std::string LinkStateDiagnosisCapability;
  bool PowerBudgetControlSupported = false;
  bool SupportsRingportConfig = false;
  bool IsDefaultRingport = false;
  bool SupportsMRP_InterconnPortConfig = false;
  bool ParameterizationDisallowed = false;
  std::string Writeable_IM_Records;
  bool IM5_Supported = false;
  bool CheckMAUTypeSupported = false;
  bool CheckMAUTypeDifferenceSupported = false;
  bool ShortPreamble100MBitSupported = false;
  // Created with the object, unlike the interface's RecordDataList, because the base reader
  // dereferences both lists without a null check.
  std::unique_ptr<TRecordDataList> RecordDataList = std::make_unique<TRecordDataList>();
  std::unique_ptr<TMAUTypeList> MAUTypeList = std::make_unique<TMAUTypeList>();
};

class TPortSubmoduleItem : public TPortSubmoduleItemBase {
public:
  bool Read_PortSubmoduleItem(TXmlNode Node);

  // Set only by Read_PortSubmoduleItem, after the base part has succeeded.
  uint16_t SubslotNumber = 0;
  std::string TextId;
};

class TSystemDefinedSubmoduleList {
public:
  bool Read_SystemDefinedSubmoduleList(TXmlNode Node);

  // Created with the list because Read_SystemDefinedSubmoduleList writes through it, so a list
  // object has an interface even before reading.
  std::unique_ptr<TInterfaceSubmoduleItem> InterfaceSubmoduleItem = std::make_unique<TInterfaceSubmoduleItem>();
  // One entry per PortSubmoduleItem child, read only after the interface succeeded.
  TOwnedList<TPortSubmoduleItem> PortSubmoduleItemList;
};
