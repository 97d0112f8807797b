// Details of interface and port submodules: DCP signalling, real-time class 3, clock
// synchronisation, media redundancy and the MAU types of a port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/ReadRules.h"

// Holds one value taken from a child element, not from an attribute of the node itself.
class TGeneral {
public:
  bool Read_General(TXmlNode Node);

  std::string DCP_FlashOnceSignalUnit; // text identifier
};

// Filled by one attribute table, with members paired to attributes of the same name. The members
// start at 0, false or empty before the read.
class TRT_Class3Properties {
public:
  bool Read_RT_Class3Properties(TXmlNode Node);

  std::string StartupMode;
  std::string ForwardingMode;
  uint16_t MaxBridgeDelay = 0;
  uint16_t MaxBridgeDelayFFW = 0;
  uint16_t MaxDFP_Feed = 0;
  uint16_t MaxDFP_Frames = 0;
  bool AlignDFP_Subframes = false;
  bool DFP_OutboundTruncationSupported = false;
  bool DFP_RedundantPathLayoutSupported = false;
  uint16_t MaxNumberIR_FrameData = 0;
  uint16_t MaxRangeIR_FrameID = 0;
  std::string FragmentationType;
  uint16_t MaxRedPeriodLength = 0;
  uint16_t MinFSO = 0;
  uint16_t MinRTC3_Gap = 0;
  // MinYellowTime and MaxRetentionTime are the only 32-bit numbers here; the other numbers are
  // read into 16 bits.
  uint32_t MinYellowTime = 0;
  uint16_t YellowSafetyMargin = 0;
  uint32_t MaxRetentionTime = 0;
};

class TSynchronisationMode {
public:
  bool Read_SynchronisationMode(TXmlNode Node);

  std::string SupportedRole;
  uint16_t MaxLocalJitter = 0;
  uint16_t T_PLL_MAX = 0;
  uint16_t PeerToPeerJitter = 0;
  std::string SupportedSyncProtocols;
};

class TInterconnection {
public:
  bool Read_Interconnection(TXmlNode Node);

  std::string SupportedMRP_InterconnRole;
  uint8_t MaxMRP_InterconnInstances = 0;
};

class TMediaRedundancy {
public:
  bool Read_MediaRedundancy(TXmlNode Node);

  std::string SupportedRole;
  std::string SupportedMultipleRole;
  uint8_t MaxMRP_Instances = 0;
  bool MRPD_Supported = false;
  bool MRT_Supported = false;
  bool AdditionalProtocolsSupported = false;
  bool AdditionalForwardingRulesSupported = false;
  // Starts null; only Read_MediaRedundancy passes it to a reader.
  std::unique_ptr<TInterconnection> Interconnection;
};

class TMAUTypeItem {
public:
  bool Read_MAUTypeItem(TXmlNode Node);

  uint16_t Value = 0;
  uint16_t Extension = 0;
  bool AdjustSupported = false;
};

class TMAUTypeList {
public:
  bool Read_MAUTypeList(TXmlNode Node);

  // An attribute of the list itself, read before any MAU type item.
  bool ExtensionSupported = false;
  TOwnedList<TMAUTypeItem> MAUTypeItemList;
};
