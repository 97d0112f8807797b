/*
 * Gathers, for each device in list order, its name of station, its address and the faults in its
 * parameter values. Every parameter of every record in a slot with a module is checked by
 * Value_Problem against its type, bit length and allowed values. Each fault is tagged with slot,
 * subslot, record index and bit position so it can be located.
 */
#include "network/DeviceProblems.h"

namespace {

// Values of the records the file will hold: those of every subslot of a slot with a module.
std::vector<TValue_Problem> Value_Problems(const TPROFINET_Device& Device)
{
  std::vector<TValue_Problem> Problems;
  for (const auto& Slot : Device.SlotList) {
    if (!Slot->Selected_Module) continue;
    for (const TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
      for (const TParametersGroup& Group : Subslot.ParametersList) {
        for (const TParam& Param : Group.Parameters_List) {
          TValue_Problem Problem = Value_Problem(Param.Value, Param.DataType, Param.BitLength, Param.AllowedValues);
          // Location fields are filled only for faults; clean values are dropped here.
          if (Problem.Fault == TValue_Fault::None) continue;
          Problem.Slot = Slot->SlotNum;
          Problem.Subslot = Subslot.SubslotNum;
          Problem.Record_Index = Group.Ind;
          Problem.Parameter = Param.Name;
          Problem.Byte_Offset = Param.ByteOffset;
          Problem.Bit_Offset = Param.BitOffset;
          Problems.push_back(std::move(Problem));
        }
      }
    }
  }
  return Problems;
}

} // namespace

std::vector<TDevice_Facts> Device_List_Facts(const TDevice_List& Devices)
{
  std::vector<TDevice_Facts> Facts;
  for (const auto& Device : Devices)
    Facts.push_back({Device->NameOfStation, Device->IPAddress, Value_Problems(*Device)});
  return Facts;
}
