/*
 * Holds the checks the network editor runs before it changes a device. A name is measured in UTF-8
 * characters and an address may be empty. An update-time position that CheckUpdateTime refuses
 * changes nothing. Otherwise it is stored before the stored answer factor is checked against it,
 * while an answer-factor position is stored only once it passes.
 */
#include "network/DeviceEditing.h"

#include <algorithm>
#include <array>
#include <string>

#include "network/ProfinetDevice.h"
#include "text/TextRoutines.h"

namespace {

// Bytes of a UTF-8 text that continue a character instead of starting one.
constexpr unsigned char Continuation_Mask = 0xC0;
constexpr unsigned char Continuation_Bits = 0x80;

// Counts every byte that is not a continuation byte, so "Größe" (7 bytes, since ö and ß take two
// each) counts 5.
size_t Character_Count(std::string_view Text)
{
  size_t Count = 0;
  for (const char Byte : Text) {
    if ((static_cast<unsigned char>(Byte) & Continuation_Mask) != Continuation_Bits) ++Count;
  }
  return Count;
}

} // namespace

bool Name_Of_Station_Fits(std::string_view Name)
{
  return Character_Count(Name) <= Max_Name_Of_Station_Length;
}

bool IP_Address_Valid(std::string_view Text)
{
  std::array<std::string, 4> Parts;
  // Empty text passes without calling Check_IP_Text; Parts only receives the fields the check
  // splits out.
  return Text.empty() || Check_IP_Text(Text, Parts);
}

TUpdate_Time_Change Change_Update_Time(TPROFINET_Device& Device, int32_t Position, long double& Answer_Ms)
{
  // Zeroed first so a refused position leaves 0, not a stale time.
  Answer_Ms = 0;
  if (!Device.CheckUpdateTime(Position)) return TUpdate_Time_Change::Below_Minimum;
  // Stored before the answer check, so on Answer_Too_Long the new position stays in place.
  Device.UpdateTime = Position;
  return Device.CheckAnswerTime(Device.AnswerTime, Answer_Ms) ? TUpdate_Time_Change::Accepted
                                                              : TUpdate_Time_Change::Answer_Too_Long;
}

bool Change_Answer_Time(TPROFINET_Device& Device, int32_t Position, long double& Answer_Ms)
{
  if (!Device.CheckAnswerTime(Position, Answer_Ms)) return false;
  Device.AnswerTime = Position;
  return true;
}

long double Min_Update_Time_Ms(const TPROFINET_Device& Device)
{
  // MinDevInterval counts time-base units: 32 gives 32 × 0.03125 = 1 ms.
  return static_cast<long double>(Device.MinDevInterval) * Time_Base_Ms;
}

bool Device_Has_Modules(const TPROFINET_Device& Device)
{
  // Fixed slots are skipped: the build marks the access point slot Fixed and selects its module
  // there.
  return std::ranges::any_of(Device.SlotList, [](const auto& Slot) { return !Slot->Fixed && Slot->Selected_Module; });
}
