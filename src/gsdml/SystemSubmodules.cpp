/*
 * Reads the system-defined submodules. These are one interface submodule, with its timing,
 * real-time, synchronisation, application relation and redundancy children, and the port
 * submodules that follow it. The port reader is split into a base part and a derived part that
 * adds the subslot number and text. Attribute tables copy the plain values, while strict reads and
 * the && chains decide whether an item fails. The first failure stops the rest of that element
 * from being read. The interface and the port's lists are created with their owners so the readers
 * can write through a dereference.
 */
#include "gsdml/SystemSubmodules.h"

bool TTimingProperties::Read_TimingProperties(TXmlNode Node)
{
  static const TAttributeTable<TTimingProperties> Attributes = {
      {"SendClock", &TTimingProperties::SendClock},
      {"ReductionRatio", &TTimingProperties::ReductionRatio},
      {"ReductionRatioPow2", &TTimingProperties::ReductionRatioPow2},
      {"PreferredSendClock", &TTimingProperties::PreferredSendClock},
  };
  // Send clocks and reduction ratios stay as list texts; only PreferredSendClock is read as a
  // number.
  Attributes.Read(Node, *this);
  return true;
}

bool TRT_Class3TimingProperties::Read_RT_Class3TimingProperties(TXmlNode Node)
{
  static const TAttributeTable<TRT_Class3TimingProperties> Attributes = {
      {"SendClock", &TRT_Class3TimingProperties::SendClock},
      {"ReductionRatio", &TRT_Class3TimingProperties::ReductionRatio},
      {"ReductionRatioPow2", &TRT_Class3TimingProperties::ReductionRatioPow2},
      {"MaxReductionRatioIsochroneMode", &TRT_Class3TimingProperties::MaxReductionRatioIsochroneMode},
      {"PreferredSendClock", &TRT_Class3TimingProperties::PreferredSendClock},
  };
  // The same attributes as TTimingProperties plus MaxReductionRatioIsochroneMode; the two types
  // share no code, so a change to one table does not reach the other.
  Attributes.Read(Node, *this);
  return true;
}

bool TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem(TXmlNode Node)
{
  static const TAttributeTable<TApplicationRelationsIntSubItem> Attributes = {
      {"StartupMode", &TApplicationRelationsIntSubItem::StartupMode},
      {"NumberOfAdditionalInputCR", &TApplicationRelationsIntSubItem::NumberOfAdditionalInputCR},
      {"NumberOfAdditionalOutputCR", &TApplicationRelationsIntSubItem::NumberOfAdditionalOutputCR},
      {"NumberOfAdditionalMulticastProviderCR",
       &TApplicationRelationsIntSubItem::NumberOfAdditionalMulticastProviderCR},
      {"NumberOfMulticastConsumerCR", &TApplicationRelationsIntSubItem::NumberOfMulticastConsumerCR},
      {"PullModuleAlarmSupported", &TApplicationRelationsIntSubItem::PullModuleAlarmSupported},
      {"NumberOfAR", &TApplicationRelationsIntSubItem::NumberOfAR},
  };
  Attributes.Read(Node, *this);
  // Unlike the interface reader, these two child reads are given Node directly rather than a
  // TXmlChildren; TimingProperties is read first and its failure skips RT_Class3TimingProperties.
  return Read_Counts<&TTimingProperties::Read_TimingProperties>(Node, "TimingProperties", TimingProperties) &&
         Read_Counts<&TRT_Class3TimingProperties::Read_RT_Class3TimingProperties>(Node, "RT_Class3TimingProperties",
                                                                                  RT_Class3TimingProperties);
}

bool TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem(TXmlNode Node)
{
  // SupportedRT_Class and SupportedRT_Classes are separate attributes with separate members, and
  // both are kept as texts.
  static const TAttributeTable<TInterfaceSubmoduleItem> Attributes = {
      {"ID", &TInterfaceSubmoduleItem::ID},
      {"SubmoduleIdentNumber", &TInterfaceSubmoduleItem::SubmoduleIdentNumber},
      {"TextId", &TInterfaceSubmoduleItem::TextId},
      {"SubslotNumber", &TInterfaceSubmoduleItem::SubslotNumber},
      {"SupportedRT_Class", &TInterfaceSubmoduleItem::SupportedRT_Class},
      {"SupportedRT_Classes", &TInterfaceSubmoduleItem::SupportedRT_Classes},
      {"IsochroneModeSupported", &TInterfaceSubmoduleItem::IsochroneModeSupported},
      {"IsochroneModeInRT_Classes", &TInterfaceSubmoduleItem::IsochroneModeInRT_Classes},
      {"SupportedProtocols", &TInterfaceSubmoduleItem::SupportedProtocols},
      {"NetworkComponentDiagnosisSupported", &TInterfaceSubmoduleItem::NetworkComponentDiagnosisSupported},
      {"DCP_HelloSupported", &TInterfaceSubmoduleItem::DCP_HelloSupported},
      {"PTP_BoundarySupported", &TInterfaceSubmoduleItem::PTP_BoundarySupported},
      {"DCP_BoundarySupported", &TInterfaceSubmoduleItem::DCP_BoundarySupported},
      {"MulticastBoundarySupported", &TInterfaceSubmoduleItem::MulticastBoundarySupported},
      {"ParameterizationDisallowed", &TInterfaceSubmoduleItem::ParameterizationDisallowed},
      {"DelayMeasurementSupported", &TInterfaceSubmoduleItem::DelayMeasurementSupported},
      {"Writeable_IM_Records", &TInterfaceSubmoduleItem::Writeable_IM_Records},
      {"IM5_Supported", &TInterfaceSubmoduleItem::IM5_Supported},
      {"MaxFrameStartTime", &TInterfaceSubmoduleItem::MaxFrameStartTime},
      {"MinNRT_Gap", &TInterfaceSubmoduleItem::MinNRT_Gap},
      {"PDEV_CombinedObjectSupported", &TInterfaceSubmoduleItem::PDEV_CombinedObjectSupported},
      {"UsesStaticARP_CacheEntries", &TInterfaceSubmoduleItem::UsesStaticARP_CacheEntries},
  };
  Attributes.Read(Node, *this);
  const TXmlChildren Children(Node);
  // The child named ApplicationRelations fills ApplicationRelationsIntSubItem. The chain runs in
  // the order written and stops at the first failure. For example, a bad RecordDataList leaves
  // RT_Class3Properties, SynchronisationMode, ApplicationRelations and MediaRedundancy unread, and
  // the interface fails.
  return Read_Counts<&TGeneral::Read_General>(Children, "General", General) &&
         Read_Counts<&TRecordDataList::Read_RecordDataList>(Children, "RecordDataList", RecordDataList) &&
         Read_Counts<&TRT_Class3Properties::Read_RT_Class3Properties>(Children, "RT_Class3Properties",
                                                                      RT_Class3Properties) &&
         Read_Counts<&TSynchronisationMode::Read_SynchronisationMode>(Children, "SynchronisationMode",
                                                                      SynchronisationMode) &&
         Read_Counts<&TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem>(
             Children, "ApplicationRelations", ApplicationRelationsIntSubItem) &&
         Read_Counts<&TMediaRedundancy::Read_MediaRedundancy>(Children, "MediaRedundancy", MediaRedundancy);
}

bool TPortSubmoduleItemBase::Read_PortSubmoduleItemBase(TXmlNode Node)
{
  static const TAttributeTable<TPortSubmoduleItemBase> Attributes = {
      {"ID", &TPortSubmoduleItemBase::ID},
      {"SubmoduleIdentNumber", &TPortSubmoduleItemBase::SubmoduleIdentNumber},
      {"MAUType", &TPortSubmoduleItemBase::MAUType},
      {"MAUTypes", &TPortSubmoduleItemBase::MAUTypes},
      {"FiberOpticTypes", &TPortSubmoduleItemBase::FiberOpticTypes},
      {"PortDeactivationSupported", &TPortSubmoduleItemBase::PortDeactivationSupported},
      {"LinkStateDiagnosisCapability", &TPortSubmoduleItemBase::LinkStateDiagnosisCapability},
      {"PowerBudgetControlSupported", &TPortSubmoduleItemBase::PowerBudgetControlSupported},
      {"SupportsRingportConfig", &TPortSubmoduleItemBase::SupportsRingportConfig},
      {"IsDefaultRingport", &TPortSubmoduleItemBase::IsDefaultRingport},
      {"SupportsMRP_InterconnPortConfig", &TPortSubmoduleItemBase::SupportsMRP_InterconnPortConfig},
      {"ParameterizationDisallowed", &TPortSubmoduleItemBase::ParameterizationDisallowed},
      {"Writeable_IM_Records", &TPortSubmoduleItemBase::Writeable_IM_Records},
      {"IM5_Supported", &TPortSubmoduleItemBase::IM5_Supported},
      {"CheckMAUTypeSupported", &TPortSubmoduleItemBase::CheckMAUTypeSupported},
      {"CheckMAUTypeDifferenceSupported", &TPortSubmoduleItemBase::CheckMAUTypeDifferenceSupported},
      {"ShortPreamble100MBitSupported", &TPortSubmoduleItemBase::ShortPreamble100MBitSupported},
  };
  // The table is applied before the strict checks, so a port that fails on a delay already holds
  // whatever plain values the table copied.
  Attributes.Read(Node, *this);
  // The delays are strict integers: a text that is none fails the port.
  if (!Read_Strict_Attribute(Node, "MaxPortTxDelay", MaxPortTxDelay)) return false;
  // Rx is checked only when Tx passed, so with a bad MaxPortTxDelay, MaxPortRxDelay keeps its
  // default of 0.
  if (!Read_Strict_Attribute(Node, "MaxPortRxDelay", MaxPortRxDelay)) return false;
  // Both objects exist from construction, so the dereferences are valid; their results are
  // dropped, so neither list can fail the port.
  Read_Ignored<&TMAUTypeList::Read_MAUTypeList>(Node, "MAUTypeList", *MAUTypeList);
  Read_Ignored<&TRecordDataList::Read_RecordDataList>(Node, "RecordDataList", *RecordDataList);
  return true;
}

bool TPortSubmoduleItem::Read_PortSubmoduleItem(TXmlNode Node)
{
  // The base part runs first; a failing delay there returns false before SubslotNumber and TextId
  // are read.
  if (!Read_PortSubmoduleItemBase(Node)) return false;
  // A table of its own is needed because these member pointers belong to the derived type, not to
  // the base.
  static const TAttributeTable<TPortSubmoduleItem> Attributes = {
      {"SubslotNumber", &TPortSubmoduleItem::SubslotNumber},
      {"TextId", &TPortSubmoduleItem::TextId},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList(TXmlNode Node)
{
  // InterfaceSubmoduleItem is filled in place, which is why the container creates it up front.
  // Ports are read only when the interface succeeds, and a failing port fails the whole list.
  return Read_Required<&TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem>(Node, "InterfaceSubmoduleItem",
                                                                              *InterfaceSubmoduleItem) &&
         Read_Items<&TPortSubmoduleItem::Read_PortSubmoduleItem>(Node, "PortSubmoduleItem", PortSubmoduleItemList);
}
