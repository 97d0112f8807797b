/*
 * Reads a GSDML profile body: device identity, device function and application process, in that
 * order. The application process reads the access points, modules, submodules, value and diagnosis
 * lists, graphics, categories and texts. Every reader chains its children with &&, so the first
 * false answer ends the read and leaves later parts unread.
 */
#include "gsdml/ProfileBody.h"

bool TApplicationProcess::Read_ApplicationProcess(TXmlNode Node)
{
  const TXmlChildren Children(Node);
  // Of the eleven children, only the access point list and the external texts go through
  // Read_Required; the others go through Read_Counts. Children is built once for all of these
  // lookups.
  return Read_Required<&TDeviceAccessPointList::Read_DeviceAccessPointList>(Children, "DeviceAccessPointList",
                                                                            DeviceAccessPointList) &&
         Read_Counts<&TModuleList::Read_ModuleList>(Children, "ModuleList", ModuleList) &&
         Read_Counts<&TSubmoduleList::Read_SubmoduleList>(Children, "SubmoduleList", SubmoduleList) &&
         Read_Counts<&TValueList::Read_ValueList>(Children, "ValueList", ValueList) &&
         Read_Counts<&TChannelDiagList::Read_ChannelDiagList>(Children, "ChannelDiagList", ChannelDiagList) &&
         Read_Counts<&TChannelProcessAlarmList::Read_ChannelProcessAlarmList>(Children, "ChannelProcessAlarmList",
                                                                              ChannelProcessAlarmList) &&
         Read_Counts<&TUnitDiagTypeList::Read_UnitDiagTypeList>(Children, "UnitDiagTypeList", UnitDiagTypeList) &&
         Read_Counts<&TLogBookEntryList::Read_LogBookEntryList>(Children, "LogBookEntryList", LogBookEntryList) &&
         Read_Counts<&TGraphicsList::Read_GraphicsList>(Children, "GraphicsList", GraphicsList) &&
         Read_Counts<&TCategoryList::Read_CategoryList>(Children, "CategoryList", CategoryList) &&
         Read_Required<&TExternalTextList::Read_ExternalTextList>(Children, "ExternalTextList", ExternalTextList);
}

bool TProfileBody::Read_ProfileBody(TXmlNode Node)
{
  return Read_Required<&TDeviceIdentity::Read_DeviceIdentity>(Node, "DeviceIdentity", *DeviceIdentity) &&
         Read_Required<&TDeviceFunction::Read_DeviceFunction>(Node, "DeviceFunction", *DeviceFunction) &&
         Read_Required<&TApplicationProcess::Read_ApplicationProcess>(Node, "ApplicationProcess", *ApplicationProcess);
}
