// One configured IO device of the network the converter drives: its station settings and
// cycle timing, and the slots, modules and submodules built from its own device description
// for one of its access points. Everything derivable from the description is rebuilt from
// it; only the user's choices are stored in the network file.
//
// Ownership: the device owns its slots and shares its description and its candidates (the
// modules, the access point module and the submodules, see DeviceCandidates.h) with the
// other devices built from the same document; modules own the submodules of their fixed
// items. Slots and subslots only refer to modules and submodules of the device's candidates,
// which the device holds, so nothing they refer to goes away while the device lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/DeviceCandidates.h"
#include "network/DeviceTiming.h"
#include "network/NumberIndex.h"
#include "network/ProfinetModule.h"
#include "network/ProfinetSlot.h"
#include "network/ProfinetSubmodule.h"

class TGSDML;
class TModulesItemRef;
class TDeviceAccessPointItem;

using TSlot_List = std::vector<std::unique_ptr<TPROFINET_Slot>>;

class TPROFINET_Device {
public:
  TPROFINET_Device();
  ~TPROFINET_Device();
  TPROFINET_Device(const TPROFINET_Device&) = delete;
  TPROFINET_Device& operator=(const TPROFINET_Device&) = delete;

  // Stores the document and takes the initial name of station from the access point named
  // DeviceName. Set DeviceName and DeviceCategoryRef first, then call ReadInfoFromGSDML.
  // The document is only read, so devices built from one file may share it.
  void SetGSDML(std::shared_ptr<const TGSDML> Document);
  // Builds modules, submodules, slots, subslots and timing lists from the document. The
  // update-time texts use the given decimal separator.
  void ReadInfoFromGSDML(std::string_view Decimal_Separator = ".");

  void Create_Slots(std::string_view PhysicalSlots);
  void Import_Module(const TModulesItemRef& ModulesItemRef);
  // Places candidate module index in the listed slots as the reference asks.
  void Place_Module(int32_t index, std::string_view Slots, TPlacement How);

  // Accepts position Index of UpdateTimeVal when the device can cycle that fast; then sets
  // SendClock and ReductionRadio. A refused index changes nothing.
  bool CheckUpdateTime(int32_t Index);
  // The answer time in milliseconds for answer position Index at the current update time;
  // accepted when it is at most 1920 ms.
  bool CheckAnswerTime(int32_t Index, long double& AnsTime) const;

  // Takes over the module editor's working slots, one per slot in the same order: module
  // choices, subslot choices, mapping settings and parameter values. A working module is
  // matched to the device's own candidate at the same position, so the device keeps
  // referring only to what it owns. False when the slot counts differ (nothing changes).
  bool Take_Working_Slots(const TSlot_List& Working);

  std::shared_ptr<const TGSDML> GSDML;
  std::string NameOfStation; // at most 31 characters, checked by the editor
  std::string IPAddress;
  bool NewSessionSPI = false; // automatic new session when StationProblemIndicator is active
  int32_t UpdateTime = 0;     // position in UpdateTimeVal
  int32_t AnswerTime = 0;     // answer factor - 3
  int32_t FixedInSlots = 0;   // slot of the access point
  std::string DeviceName;     // display name of the access point
  std::string DeviceCategoryRef;
  int32_t MinDevInterval = 0; // in units of 31.25 microseconds
  int32_t SendClock = Default_Send_Clock;
  int32_t ReductionRadio = Default_Reduction_Ratio;
  std::vector<int32_t> Values_SendClock;
  std::vector<int32_t> Values_ReductionRadio;
  // What the slots offer and refer to; declared first, so the slots go before it.
  std::shared_ptr<const TDevice_Candidates> Candidates = No_Candidates();
  TSlot_List SlotList; // access point slot first
  std::vector<std::string> UpdateTimeVal; // milliseconds, one per send clock and ratio pair

private:
  // Send clock factor and reduction ratio of an UpdateTimeVal position; false when the
  // position does not exist.
  bool Timing_Pair(int32_t Position, int32_t& Send_Clock, int32_t& Ratio) const;
  void Build_Access_Point_Slot();
  void Fill_Update_Times(std::string_view Decimal_Separator);

  // The slots by number while ReadInfoFromGSDML builds them; otherwise each placement indexes
  // the slots itself.
  std::optional<TNumber_Index> Building_Index;
};
