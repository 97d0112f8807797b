#include "gsdml/SubmoduleFeatures.h"

bool TIsochroneMode::Read_IsochroneMode(TXmlNode Node)
{
  Read_Attribute(Node, "T_DC_Base", T_DC_Base);
  Read_Attribute(Node, "T_DC_Min", T_DC_Min);
  Read_Attribute(Node, "T_DC_Max", T_DC_Max);
  Read_Attribute(Node, "T_IO_Base", T_IO_Base);
  Read_Attribute(Node, "T_IO_InputMin", T_IO_InputMin);
  Read_Attribute(Node, "T_IO_OutputMin", T_IO_OutputMin);
  Read_Attribute(Node, "IsochroneModeRequired", IsochroneModeRequired);
  return true;
}

bool TSlotCluster::Read_SlotCluster(TXmlNode Node)
{
  Read_Attribute(Node, "Count", Count);
  Read_Attribute(Node, "FieldbusType", FieldbusType);
  return true;
}

bool TEnergySavingModeItem::Read_EnergySavingModeItem(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "TimeToPause", TimeToPause);
  Read_Attribute(Node, "RTTO", RTTO);
  Read_Attribute(Node, "TimeMinLengthOfStay", TimeMinLengthOfStay);
  Read_Attribute(Node, "PowerConsumption", PowerConsumption);
  Read_Attribute(Node, "EnergyConsumptionToDestination", EnergyConsumptionToDestination);
  Read_Attribute(Node, "EnergyConsumptionToOperation", EnergyConsumptionToOperation);
  return true;
}

bool TEnergySavingModeList::Read_EnergySavingModeList(TXmlNode Node)
{
  return Read_Items<&TEnergySavingModeItem::Read_EnergySavingModeItem>(Node, "EnergySavingModeItem",
                                                                       EnergySavingModeItemList);
}

bool TMeasurementValue::Read_MeasurementValue(TXmlNode Node)
{
  Read_Attribute(Node, "ID", ID);
  Read_Attribute(Node, "AccuracyDomain", AccuracyDomain);
  Read_Attribute(Node, "AccuracyClass", AccuracyClass);
  return true;
}

bool TMeasurementItem::Read_MeasurementItem(TXmlNode Node)
{
  return Read_Strict_Attribute(Node, "Number", Number) &&
         Read_Items<&TMeasurementValue::Read_MeasurementValue>(Node, "MeasurementValue", MeasurementValueList);
}

bool TMeasurementList::Read_MeasurementList(TXmlNode Node)
{
  return Read_Items<&TMeasurementItem::Read_MeasurementItem>(Node, "MeasurementItem", MeasurementItemList);
}

bool TPROFIenergy::Read_PROFIenergy(TXmlNode Node)
{
  Read_Attribute(Node, "ProfileVersion", ProfileVersion);
  Read_Attribute(Node, "EntityClass", EntityClass);
  Read_Attribute(Node, "EntitySubclass", EntitySubclass);
  Read_Attribute(Node, "DynamicTimeAndEnergyValues", DynamicTimeAndEnergyValues);
  Read_Attribute(Node, "PESAP_uses_PROFIenergyASE", PESAP_uses_PROFIenergyASE);
  Read_Ignored<&TEnergySavingModeList::Read_EnergySavingModeList>(Node, "EnergySavingModeList", EnergySavingModeList);
  Read_Ignored<&TMeasurementList::Read_MeasurementList>(Node, "MeasurementList", MeasurementList);
  return true;
}

bool TObserver::Read_Observer(TXmlNode Node)
{
  Read_Attribute(Node, "Type", TypeObserver);
  return true;
}

bool TReportingSystemEvents::Read_ReportingSystemEvents(TXmlNode Node)
{
  return Read_Items<&TObserver::Read_Observer>(Node, "Observer", ObserverList);
}
