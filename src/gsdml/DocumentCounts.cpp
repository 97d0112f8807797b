/*
 * Counts parameter records by walking every holder of a record data list: access points and
 * modules through their fixed and system-defined submodule lists, and the application-wide
 * submodule list. Each Records_In overload takes a pointer that may be null and counts zero for
 * it.
 */
#include "gsdml/DocumentCounts.h"

#include "gsdml/GSDML.h"

namespace {

size_t Records_In(const TRecordDataList* List)
{
  return List ? List->ParameterRecordDataItemList.size() : 0;
}

size_t Records_In(const TVirtualSubmoduleList* List)
{
  size_t Count = 0;
  if (List) {
    for (const auto& Item : List->VirtualSubmoduleItelList) Count += Records_In(Item->RecordDataList.get());
  }
  return Count;
}

size_t Records_In(const TSystemDefinedSubmoduleList* List)
{
  if (!List) return 0;
  // The interface's records come first, then each port's. Example: interface 1 record, two ports
  // with 2 each, gives 1+2+2 = 5.
  size_t Count = Records_In(List->InterfaceSubmoduleItem->RecordDataList.get());
  for (const auto& Port : List->PortSubmoduleItemList) Count += Records_In(Port->RecordDataList.get());
  return Count;
}

} // namespace

size_t Count_Parameter_Records(const TGSDML& GSDML)
{
  const TApplicationProcess& Process = *GSDML.ProfileBody->ApplicationProcess;
  size_t Count = 0;
  if (Process.DeviceAccessPointList) {
    for (const auto& Access_Point : Process.DeviceAccessPointList->DevAccPointItemList) {
      Count += Records_In(Access_Point->VirtualSubmoduleList.get());
      Count += Records_In(Access_Point->SystemDefinedSubmoduleList.get());
    }
  }
  if (Process.ModuleList) {
    for (const auto& Module : Process.ModuleList->ModuleItemList) {
      Count += Records_In(Module->VirtualSubmoduleList.get());
      Count += Records_In(Module->SystemDefinedSubmoduleList.get());
    }
  }
  if (Process.SubmoduleList) {
    // Here the record list comes from a member function of the entry, not from a field.
    for (const auto& Entry : Process.SubmoduleList->SubmoduleList) Count += Records_In(Entry->RecordDataList());
  }
  return Count;
}
