#include "gsdml/InterfaceDetails.h"

bool TGeneral::Read_General(TXmlNode Node)
{
  Read_Child_Attribute(Node, "DCP_FlashOnceSignalUnit", "TextId", DCP_FlashOnceSignalUnit);
  return true;
}

bool TRT_Class3Properties::Read_RT_Class3Properties(TXmlNode Node)
{
  Read_Attribute(Node, "StartupMode", StartupMode);
  Read_Attribute(Node, "ForwardingMode", ForwardingMode);
  Read_Attribute(Node, "MaxBridgeDelay", MaxBridgeDelay);
  Read_Attribute(Node, "MaxBridgeDelayFFW", MaxBridgeDelayFFW);
  Read_Attribute(Node, "MaxDFP_Feed", MaxDFP_Feed);
  Read_Attribute(Node, "MaxDFP_Frames", MaxDFP_Frames);
  Read_Attribute(Node, "AlignDFP_Subframes", AlignDFP_Subframes);
  Read_Attribute(Node, "DFP_OutboundTruncationSupported", DFP_OutboundTruncationSupported);
  Read_Attribute(Node, "DFP_RedundantPathLayoutSupported", DFP_RedundantPathLayoutSupported);
  Read_Attribute(Node, "MaxNumberIR_FrameData", MaxNumberIR_FrameData);
  Read_Attribute(Node, "MaxRangeIR_FrameID", MaxRangeIR_FrameID);
  Read_Attribute(Node, "FragmentationType", FragmentationType);
  Read_Attribute(Node, "MaxRedPeriodLength", MaxRedPeriodLength);
  Read_Attribute(Node, "MinFSO", MinFSO);
  Read_Attribute(Node, "MinRTC3_Gap", MinRTC3_Gap);
  Read_Attribute(Node, "MinYellowTime", MinYellowTime);
  Read_Attribute(Node, "YellowSafetyMargin", YellowSafetyMargin);
  Read_Attribute(Node, "MaxRetentionTime", MaxRetentionTime);
  return true;
}

bool TSynchronisationMode::Read_SynchronisationMode(TXmlNode Node)
{
  Read_Attribute(Node, "SupportedRole", SupportedRole);
  Read_Attribute(Node, "MaxLocalJitter", MaxLocalJitter);
  Read_Attribute(Node, "T_PLL_MAX", T_PLL_MAX);
  Read_Attribute(Node, "PeerToPeerJitter", PeerToPeerJitter);
  Read_Attribute(Node, "SupportedSyncProtocols", SupportedSyncProtocols);
  return true;
}

bool TInterconnection::Read_Interconnection(TXmlNode Node)
{
  Read_Attribute(Node, "SupportedMRP_InterconnRole", SupportedMRP_InterconnRole);
  Read_Attribute(Node, "MaxMRP_InterconnInstances", MaxMRP_InterconnInstances);
  return true;
}

bool TMediaRedundancy::Read_MediaRedundancy(TXmlNode Node)
{
  Read_Attribute(Node, "SupportedRole", SupportedRole);
  Read_Attribute(Node, "SupportedMultipleRole", SupportedMultipleRole);
  Read_Attribute(Node, "MaxMRP_Instances", MaxMRP_Instances);
  Read_Attribute(Node, "MRPD_Supported", MRPD_Supported);
  Read_Attribute(Node, "MRT_Supported", MRT_Supported);
  Read_Attribute(Node, "AdditionalProtocolsSupported", AdditionalProtocolsSupported);
  Read_Attribute(Node, "AdditionalForwardingRulesSupported", AdditionalForwardingRulesSupported);
  return Read_Counts<&TInterconnection::Read_Interconnection>(Node, "Interconnection", Interconnection);
}

bool TMAUTypeItem::Read_MAUTypeItem(TXmlNode Node)
{
  Read_Attribute(Node, "Value", Value);
  Read_Attribute(Node, "Extension", Extension);
  Read_Attribute(Node, "AdjustSupported", AdjustSupported);
  return true;
}

bool TMAUTypeList::Read_MAUTypeList(TXmlNode Node)
{
  Read_Attribute(Node, "ExtensionSupported", ExtensionSupported);
  return Read_Items<&TMAUTypeItem::Read_MAUTypeItem>(Node, "MAUTypeItem", MAUTypeItemList);
}
