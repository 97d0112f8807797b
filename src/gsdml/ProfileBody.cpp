#include "gsdml/ProfileBody.h"

bool TApplicationProcess::Read_ApplicationProcess(TXmlNode Node)
{
  return Read_Required<&TDeviceAccessPointList::Read_DeviceAccessPointList>(Node, "DeviceAccessPointList",
                                                                            DeviceAccessPointList) &&
         Read_Counts<&TModuleList::Read_ModuleList>(Node, "ModuleList", ModuleList) &&
         Read_Counts<&TSubmoduleList::Read_SubmoduleList>(Node, "SubmoduleList", SubmoduleList) &&
         Read_Counts<&TValueList::Read_ValueList>(Node, "ValueList", ValueList) &&
         Read_Counts<&TChannelDiagList::Read_ChannelDiagList>(Node, "ChannelDiagList", ChannelDiagList) &&
         Read_Counts<&TChannelProcessAlarmList::Read_ChannelProcessAlarmList>(Node, "ChannelProcessAlarmList",
                                                                              ChannelProcessAlarmList) &&
         Read_Counts<&TUnitDiagTypeList::Read_UnitDiagTypeList>(Node, "UnitDiagTypeList", UnitDiagTypeList) &&
         Read_Counts<&TLogBookEntryList::Read_LogBookEntryList>(Node, "LogBookEntryList", LogBookEntryList) &&
         Read_Counts<&TGraphicsList::Read_GraphicsList>(Node, "GraphicsList", GraphicsList) &&
         Read_Counts<&TCategoryList::Read_CategoryList>(Node, "CategoryList", CategoryList) &&
         Read_Required<&TExternalTextList::Read_ExternalTextList>(Node, "ExternalTextList", ExternalTextList);
}

bool TProfileBody::Read_ProfileBody(TXmlNode Node)
{
  return Read_Required<&TDeviceIdentity::Read_DeviceIdentity>(Node, "DeviceIdentity", *DeviceIdentity) &&
         Read_Required<&TDeviceFunction::Read_DeviceFunction>(Node, "DeviceFunction", *DeviceFunction) &&
         Read_Required<&TApplicationProcess::Read_ApplicationProcess>(Node, "ApplicationProcess", *ApplicationProcess);
}
