/*
 * Reads the interface and port details of a GSDML document. Most readers fill members of the same
 * name from a static attribute table and answer true. TMediaRedundancy then reads its
 * `Interconnection` child, and TMAUTypeList its `MAUTypeItem` children; these two answer with that
 * child read's result. TGeneral keeps only the `TextId` attribute of its `DCP_FlashOnceSignalUnit`
 * child.
 */
#include "gsdml/InterfaceDetails.h"

bool TGeneral::Read_General(TXmlNode Node)
{
  // The lookup's result is not checked, so this read answers true whether or not the child is
  // there.
  Read_Child_Attribute(Node, "DCP_FlashOnceSignalUnit", "TextId", DCP_FlashOnceSignalUnit);
  return true;
}

bool TRT_Class3Properties::Read_RT_Class3Properties(TXmlNode Node)
{
  // Each of the class's 18 members has one entry here, under the attribute of its own name. A
  // member added to the class is not read until it gets an entry.
  static const TAttributeTable<TRT_Class3Properties> Attributes = {
      {"StartupMode", &TRT_Class3Properties::StartupMode},
      {"ForwardingMode", &TRT_Class3Properties::ForwardingMode},
      {"MaxBridgeDelay", &TRT_Class3Properties::MaxBridgeDelay},
      {"MaxBridgeDelayFFW", &TRT_Class3Properties::MaxBridgeDelayFFW},
      {"MaxDFP_Feed", &TRT_Class3Properties::MaxDFP_Feed},
      {"MaxDFP_Frames", &TRT_Class3Properties::MaxDFP_Frames},
      {"AlignDFP_Subframes", &TRT_Class3Properties::AlignDFP_Subframes},
      {"DFP_OutboundTruncationSupported", &TRT_Class3Properties::DFP_OutboundTruncationSupported},
      {"DFP_RedundantPathLayoutSupported", &TRT_Class3Properties::DFP_RedundantPathLayoutSupported},
      {"MaxNumberIR_FrameData", &TRT_Class3Properties::MaxNumberIR_FrameData},
      {"MaxRangeIR_FrameID", &TRT_Class3Properties::MaxRangeIR_FrameID},
      {"FragmentationType", &TRT_Class3Properties::FragmentationType},
      {"MaxRedPeriodLength", &TRT_Class3Properties::MaxRedPeriodLength},
      {"MinFSO", &TRT_Class3Properties::MinFSO},
      {"MinRTC3_Gap", &TRT_Class3Properties::MinRTC3_Gap},
      {"MinYellowTime", &TRT_Class3Properties::MinYellowTime},
      {"YellowSafetyMargin", &TRT_Class3Properties::YellowSafetyMargin},
      {"MaxRetentionTime", &TRT_Class3Properties::MaxRetentionTime},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSynchronisationMode::Read_SynchronisationMode(TXmlNode Node)
{
  // This SupportedRole is this class's own member, separate from TMediaRedundancy::SupportedRole,
  // though both read an attribute of that name.
  static const TAttributeTable<TSynchronisationMode> Attributes = {
      {"SupportedRole", &TSynchronisationMode::SupportedRole},
      {"MaxLocalJitter", &TSynchronisationMode::MaxLocalJitter},
      {"T_PLL_MAX", &TSynchronisationMode::T_PLL_MAX},
      {"PeerToPeerJitter", &TSynchronisationMode::PeerToPeerJitter},
      {"SupportedSyncProtocols", &TSynchronisationMode::SupportedSyncProtocols},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TInterconnection::Read_Interconnection(TXmlNode Node)
{
  static const TAttributeTable<TInterconnection> Attributes = {
      {"SupportedMRP_InterconnRole", &TInterconnection::SupportedMRP_InterconnRole},
      {"MaxMRP_InterconnInstances", &TInterconnection::MaxMRP_InterconnInstances},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TMediaRedundancy::Read_MediaRedundancy(TXmlNode Node)
{
  static const TAttributeTable<TMediaRedundancy> Attributes = {
      {"SupportedRole", &TMediaRedundancy::SupportedRole},
      {"SupportedMultipleRole", &TMediaRedundancy::SupportedMultipleRole},
      {"MaxMRP_Instances", &TMediaRedundancy::MaxMRP_Instances},
      {"MRPD_Supported", &TMediaRedundancy::MRPD_Supported},
      {"MRT_Supported", &TMediaRedundancy::MRT_Supported},
      {"AdditionalProtocolsSupported", &TMediaRedundancy::AdditionalProtocolsSupported},
      {"AdditionalForwardingRulesSupported", &TMediaRedundancy::AdditionalForwardingRulesSupported},
  };
  Attributes.Read(Node, *this);
  // The attributes are read first, so they are set even when the Interconnection read fails and
  // the answer is false.
  return Read_Counts<&TInterconnection::Read_Interconnection>(Node, "Interconnection", Interconnection);
}

bool TMAUTypeItem::Read_MAUTypeItem(TXmlNode Node)
{
  static const TAttributeTable<TMAUTypeItem> Attributes = {
      {"Value", &TMAUTypeItem::Value},
      {"Extension", &TMAUTypeItem::Extension},
      {"AdjustSupported", &TMAUTypeItem::AdjustSupported},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TMAUTypeList::Read_MAUTypeList(TXmlNode Node)
{
  Read_Attribute(Node, "ExtensionSupported", ExtensionSupported);
  // ExtensionSupported is set before any item is read. A failing item makes the list's answer
  // false.
  return Read_Items<&TMAUTypeItem::Read_MAUTypeItem>(Node, "MAUTypeItem", MAUTypeItemList);
}
