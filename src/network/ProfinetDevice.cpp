/*
 * Checks the device's cycle timing and takes over the module editor's working slots. Both timing
 * checks decode an update-time position through Timing_Pair: CheckUpdateTime stores the pair it
 * accepts, and CheckAnswerTime reads the stored UpdateTime. Take_Working_Slots maps each chosen
 * working module back to one of the device's own candidates through Own_Module before it copies
 * the subslots.
 */
#include "network/ProfinetDevice.h"

#include <algorithm>

#include "gsdml/GSDML.h"

namespace {

// The device's own module for the one a working slot holds: the same object when it is
// already the device's, else the candidate at the working candidate's position, else the
// first candidate of the same ID; null when there is none.
const TPROFINET_Module* Own_Module(const TPROFINET_Slot& Slot, const TPROFINET_Slot& Working)
{
  const TPROFINET_Module* Chosen = Working.Selected_Module;
  // A pointer this slot already holds, as its module or as a candidate, belongs to the device and
  // is kept as it is.
  if (Chosen == Slot.Selected_Module || std::ranges::find(Slot.ModulesList, Chosen) != Slot.ModulesList.end()) {
    return Chosen;
  }
  // Otherwise match by position: working candidate 3 maps to this slot's candidate 3 when this
  // slot has at least 4 candidates.
  const auto At = std::ranges::find(Working.ModulesList, Chosen);
  const auto Position = static_cast<size_t>(At - Working.ModulesList.begin());
  if (At != Working.ModulesList.end() && Position < Slot.ModulesList.size()) return Slot.ModulesList[Position];
  for (const TPROFINET_Module* Candidate : Slot.ModulesList) {
    // Chosen is not null here, because Take_Working_Slots skips slots that have no module.
    if (Candidate->ID == Chosen->ID) return Candidate;
  }
  return nullptr;
}

} // namespace

TPROFINET_Device::TPROFINET_Device() = default;

TPROFINET_Device::~TPROFINET_Device()
{
  // Slots refer to the modules; let them go first.
  SlotList.clear();
}

bool TPROFINET_Device::Timing_Pair(int32_t Position, int32_t& Send_Clock, int32_t& Ratio) const
{
  const size_t Ratios = Values_ReductionRadio.size();
  // Positions run send clock first. With 3 clocks and 2 ratios there are 6 positions, and position
  // 5 gives clock 5 / 2 = 2 and ratio 5 % 2 = 1. Zero ratios gives no positions and avoids
  // dividing by zero.
  if (Position < 0 || Ratios == 0 || static_cast<size_t>(Position) >= Values_SendClock.size() * Ratios) return false;
  Send_Clock = Values_SendClock[static_cast<size_t>(Position) / Ratios];
  Ratio = Values_ReductionRadio[static_cast<size_t>(Position) % Ratios];
  return true;
}

bool TPROFINET_Device::CheckUpdateTime(int32_t Index)
{
  int32_t Send_Clock = 0;
  int32_t Ratio = 0;
  if (!Timing_Pair(Index, Send_Clock, Ratio)) return false;
  // The 64-bit product keeps a large clock times ratio from overflowing.
  if (static_cast<int64_t>(Send_Clock) * Ratio < MinDevInterval) return false;
  SendClock = Send_Clock;
  ReductionRadio = Ratio;
  return true;
}

bool TPROFINET_Device::CheckAnswerTime(int32_t Index, long double& AnsTime) const
{
  AnsTime = 0;
  int32_t Send_Clock = 0;
  int32_t Ratio = 0;
  // Uses the stored update time, not Index; AnsTime is set even when the result is false.
  if (!Timing_Pair(UpdateTime, Send_Clock, Ratio)) return false;
  const long double Factor = static_cast<long double>(Index) + Min_Answer_Factor;
  AnsTime = static_cast<long double>(Send_Clock) * Ratio * Time_Base_Ms * Factor;
  return Factor >= Min_Answer_Factor && Factor <= Max_Answer_Factor && AnsTime <= Max_Answer_Time_Ms;
}

bool TPROFINET_Device::Take_Working_Slots(const TSlot_List& Working)
{
  // Checked before any slot is touched, so a refusal changes nothing.
  if (SlotList.empty() || Working.size() != SlotList.size()) return false;
  for (size_t K = 0; K < SlotList.size(); ++K) {
    TPROFINET_Slot& Slot = *SlotList[K];
    const TPROFINET_Slot& Copy = *Working[K];
    if (!Copy.Selected_Module) {
      Slot.Selected_Module = nullptr;
      Slot.Clear_SubSlot_List();
      continue;
    }
    const TPROFINET_Module* Module = Own_Module(Slot, Copy);
    // When no own module matches, the slot keeps its previous module and subslots.
    if (!Module) continue;
    Slot.Selected_Module = Module;
    Slot.Copy_SubSlot_List(Copy.SubSlotList);
  }
  return true;
}
