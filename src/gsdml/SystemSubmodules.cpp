#include "gsdml/SystemSubmodules.h"

bool TTimingProperties::Read_TimingProperties(TXmlNode Node)
{
  Read_Attribute(Node, "SendClock", SendClock);
  Read_Attribute(Node, "ReductionRatio", ReductionRatio);
  Read_Attribute(Node, "ReductionRatioPow2", ReductionRatioPow2);
  Read_Attribute(Node, "PreferredSendClock", PreferredSendClock);
  return true;
}

bool TRT_Class3TimingProperties::Read_RT_Class3TimingProperties(TXmlNode Node)
{
  Read_Attribute(Node, "SendClock", SendClock);
  Read_Attribute(Node, "ReductionRatio", ReductionRatio);
  Read_Attribute(Node, "ReductionRatioPow2", ReductionRatioPow2);
  Read_Attribute(Node, "MaxReductionRatioIsochroneMode", MaxReductionRatioIsochroneMode);
  Read_Attribute(Node, "PreferredSendClock", PreferredSendClock);
  return true;
}

bool TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem(TXmlNode Node)
{
  Read_Attribute(Node, "StartupMode", StartupMode);
  Read_Attribute(Node, "NumberOfAdditionalInputCR", NumberOfAdditionalInputCR);
  Read_Attribute(Node, "NumberOfAdditionalOutputCR", NumberOfAdditionalOutputCR);
  Read_Attribute(Node, "NumberOfAdditionalMulticastProviderCR", NumberOfAdditionalMulticastProviderCR);
  Read_Attribute(Node, "NumberOfMulticastConsumerCR", NumberOfMulticastConsumerCR);
  Read_Attribute(Node, "PullModuleAlarmSupported", PullModuleAlarmSupported);
  Read_Attribute(Node, "NumberOfAR", NumberOfAR);
  return Read_Counts<&TTimingProperties::Read_TimingProperties>(Node, "TimingProperties", TimingProperties) &&
         Read_Counts<&TRT_Class3TimingProperties::Read_RT_Class3TimingProperties>(Node, "RT_Class3TimingProperties",
                                                                                  RT_Class3TimingProperties);
}

bool TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "SubmoduleIdentNumber", SubmoduleIdentNumber);
  Read_Attribute(Node, "TextId", TextId);
  Read_Attribute(Node, "SubslotNumber", SubslotNumber);
  Read_Attribute(Node, "SupportedRT_Class", SupportedRT_Class);
  Read_Attribute(Node, "SupportedRT_Classes", SupportedRT_Classes);
  Read_Attribute(Node, "IsochroneModeSupported", IsochroneModeSupported);
  Read_Attribute(Node, "IsochroneModeInRT_Classes", IsochroneModeInRT_Classes);
  Read_Attribute(Node, "SupportedProtocols", SupportedProtocols);
  Read_Attribute(Node, "NetworkComponentDiagnosisSupported", NetworkComponentDiagnosisSupported);
  Read_Attribute(Node, "DCP_HelloSupported", DCP_HelloSupported);
  Read_Attribute(Node, "PTP_BoundarySupported", PTP_BoundarySupported);
  Read_Attribute(Node, "DCP_BoundarySupported", DCP_BoundarySupported);
  Read_Attribute(Node, "MulticastBoundarySupported", MulticastBoundarySupported);
  Read_Attribute(Node, "ParameterizationDisallowed", ParameterizationDisallowed);
  Read_Attribute(Node, "DelayMeasurementSupported", DelayMeasurementSupported);
  Read_Attribute(Node, "Writeable_IM_Records", Writeable_IM_Records);
  Read_Attribute(Node, "IM5_Supported", IM5_Supported);
  Read_Attribute(Node, "MaxFrameStartTime", MaxFrameStartTime);
  Read_Attribute(Node, "MinNRT_Gap", MinNRT_Gap);
  Read_Attribute(Node, "PDEV_CombinedObjectSupported", PDEV_CombinedObjectSupported);
  Read_Attribute(Node, "UsesStaticARP_CacheEntries", UsesStaticARP_CacheEntries);
  return Read_Counts<&TGeneral::Read_General>(Node, "General", General) &&
         Read_Counts<&TRecordDataList::Read_RecordDataList>(Node, "RecordDataList", RecordDataList) &&
         Read_Counts<&TRT_Class3Properties::Read_RT_Class3Properties>(Node, "RT_Class3Properties",
                                                                      RT_Class3Properties) &&
         Read_Counts<&TSynchronisationMode::Read_SynchronisationMode>(Node, "SynchronisationMode",
                                                                      SynchronisationMode) &&
         Read_Counts<&TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem>(
             Node, "ApplicationRelations", ApplicationRelationsIntSubItem) &&
         Read_Counts<&TMediaRedundancy::Read_MediaRedundancy>(Node, "MediaRedundancy", MediaRedundancy);
}

bool TPortSubmoduleItemBase::Read_PortSubmoduleItemBase(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "SubmoduleIdentNumber", SubmoduleIdentNumber);
  Read_Attribute(Node, "MAUType", MAUType);
  Read_Attribute(Node, "MAUTypes", MAUTypes);
  Read_Attribute(Node, "FiberOpticTypes", FiberOpticTypes);
  if (!Read_Strict_Attribute(Node, "MaxPortTxDelay", MaxPortTxDelay)) return false;
  if (!Read_Strict_Attribute(Node, "MaxPortRxDelay", MaxPortRxDelay)) return false;
  Read_Attribute(Node, "PortDeactivationSupported", PortDeactivationSupported);
  Read_Attribute(Node, "LinkStateDiagnosisCapability", LinkStateDiagnosisCapability);
  Read_Attribute(Node, "PowerBudgetControlSupported", PowerBudgetControlSupported);
  Read_Attribute(Node, "SupportsRingportConfig", SupportsRingportConfig);
  Read_Attribute(Node, "IsDefaultRingport", IsDefaultRingport);
  Read_Attribute(Node, "SupportsMRP_InterconnPortConfig", SupportsMRP_InterconnPortConfig);
  Read_Attribute(Node, "ParameterizationDisallowed", ParameterizationDisallowed);
  Read_Attribute(Node, "Writeable_IM_Records", Writeable_IM_Records);
  Read_Attribute(Node, "IM5_Supported", IM5_Supported);
  Read_Attribute(Node, "CheckMAUTypeSupported", CheckMAUTypeSupported);
  Read_Attribute(Node, "CheckMAUTypeDifferenceSupported", CheckMAUTypeDifferenceSupported);
  Read_Attribute(Node, "ShortPreamble100MBitSupported", ShortPreamble100MBitSupported);
  Read_Ignored<&TMAUTypeList::Read_MAUTypeList>(Node, "MAUTypeList", *MAUTypeList);
  Read_Ignored<&TRecordDataList::Read_RecordDataList>(Node, "RecordDataList", *RecordDataList);
  return true;
}

bool TPortSubmoduleItem::Read_PortSubmoduleItem(TXmlNode Node)
{
  if (!Read_PortSubmoduleItemBase(Node)) return false;
  Read_Attribute(Node, "SubslotNumber", SubslotNumber);
  Read_Attribute(Node, "TextId", TextId);
  return true;
}

bool TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList(TXmlNode Node)
{
  return Read_Required<&TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem>(Node, "InterfaceSubmoduleItem",
                                                                              *InterfaceSubmoduleItem) &&
         Read_Items<&TPortSubmoduleItem::Read_PortSubmoduleItem>(Node, "PortSubmoduleItem", PortSubmoduleItemList);
}
