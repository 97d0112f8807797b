/*
 * Reads the optional feature elements of a submodule: isochronous timing, slot cluster,
 * PROFIenergy with its energy saving modes and measurements, and the observers of reported system
 * events. Most readers only apply a static attribute table and return true. The measurement item
 * is the one reader here whose result depends on its input, through its strict Number attribute.
 * Lists go through Read_Items with the item reader as a template argument. PROFIenergy hands its
 * two lists to Read_Ignored, so their outcome does not change its own.
 */
#include "gsdml/SubmoduleFeatures.h"

bool TIsochroneMode::Read_IsochroneMode(TXmlNode Node)
{
  static const TAttributeTable<TIsochroneMode> Attributes = {
      {"T_DC_Base", &TIsochroneMode::T_DC_Base},
      {"T_DC_Min", &TIsochroneMode::T_DC_Min},
      {"T_DC_Max", &TIsochroneMode::T_DC_Max},
      {"T_IO_Base", &TIsochroneMode::T_IO_Base},
      {"T_IO_InputMin", &TIsochroneMode::T_IO_InputMin},
      {"T_IO_OutputMin", &TIsochroneMode::T_IO_OutputMin},
      {"IsochroneModeRequired", &TIsochroneMode::IsochroneModeRequired},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TSlotCluster::Read_SlotCluster(TXmlNode Node)
{
  static const TAttributeTable<TSlotCluster> Attributes = {
      {"Count", &TSlotCluster::Count},
      {"FieldbusType", &TSlotCluster::FieldbusType},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TEnergySavingModeItem::Read_EnergySavingModeItem(TXmlNode Node)
{
  static const TAttributeTable<TEnergySavingModeItem> Attributes = {
      {"ID", &TEnergySavingModeItem::ID},
      {"TimeToPause", &TEnergySavingModeItem::TimeToPause},
      {"RTTO", &TEnergySavingModeItem::RTTO},
      {"TimeMinLengthOfStay", &TEnergySavingModeItem::TimeMinLengthOfStay},
      {"PowerConsumption", &TEnergySavingModeItem::PowerConsumption},
      {"EnergyConsumptionToDestination", &TEnergySavingModeItem::EnergyConsumptionToDestination},
      {"EnergyConsumptionToOperation", &TEnergySavingModeItem::EnergyConsumptionToOperation},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TEnergySavingModeList::Read_EnergySavingModeList(TXmlNode Node)
{
  return Read_Items<&TEnergySavingModeItem::Read_EnergySavingModeItem>(Node, "EnergySavingModeItem",
                                                                       EnergySavingModeItemList);
}

bool TMeasurementValue::Read_MeasurementValue(TXmlNode Node)
{
  static const TAttributeTable<TMeasurementValue> Attributes = {
      {"ID", &TMeasurementValue::ID},
      {"AccuracyDomain", &TMeasurementValue::AccuracyDomain},
      {"AccuracyClass", &TMeasurementValue::AccuracyClass},
  };
  Attributes.Read(Node, *this);
  return true;
}

bool TMeasurementItem::Read_MeasurementItem(TXmlNode Node)
{
  // Number is read first and && stops at its failure, so an item whose Number is not a strict
  // integer has none of its values read and reports false to the list reader.
  return Read_Strict_Attribute(Node, "Number", Number) &&
         Read_Items<&TMeasurementValue::Read_MeasurementValue>(Node, "MeasurementValue", MeasurementValueList);
}

bool TMeasurementList::Read_MeasurementList(TXmlNode Node)
{
  return Read_Items<&TMeasurementItem::Read_MeasurementItem>(Node, "MeasurementItem", MeasurementItemList);
}

bool TPROFIenergy::Read_PROFIenergy(TXmlNode Node)
{
  static const TAttributeTable<TPROFIenergy> Attributes = {
      {"ProfileVersion", &TPROFIenergy::ProfileVersion},
      {"EntityClass", &TPROFIenergy::EntityClass},
      {"EntitySubclass", &TPROFIenergy::EntitySubclass},
      {"DynamicTimeAndEnergyValues", &TPROFIenergy::DynamicTimeAndEnergyValues},
      {"PESAP_uses_PROFIenergyASE", &TPROFIenergy::PESAP_uses_PROFIenergyASE},
  };
  Attributes.Read(Node, *this);
  // The results of both calls are discarded, so a bad energy saving mode list or measurement list
  // never fails the PROFIenergy element; the function returns true in every case.
  Read_Ignored<&TEnergySavingModeList::Read_EnergySavingModeList>(Node, "EnergySavingModeList", EnergySavingModeList);
  Read_Ignored<&TMeasurementList::Read_MeasurementList>(Node, "MeasurementList", MeasurementList);
  return true;
}

bool TObserver::Read_Observer(TXmlNode Node)
{
  // Read_Attribute's result is not checked: the element's Type text goes into TypeObserver and the
  // observer is accepted either way.
  Read_Attribute(Node, "Type", TypeObserver);
  return true;
}

bool TReportingSystemEvents::Read_ReportingSystemEvents(TXmlNode Node)
{
  return Read_Items<&TObserver::Read_Observer>(Node, "Observer", ObserverList);
}
