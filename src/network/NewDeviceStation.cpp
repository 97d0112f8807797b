/*
 * Derives the starting station settings of a new device from text and from the devices already in
 * the network. A name passes through lowering, label cleaning and a length cut, then gets a
 * numeric suffix if another device holds it. Addresses are handled as 32-bit numbers, and the
 * converter's address and mask bound the subnet walked for a free one. The update time comes from
 * scanning positions that each pair a send clock with a reduction ratio.
 */
#include "network/NewDeviceStation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "network/DeviceTiming.h"
#include "network/NetworkLimits.h"
#include "network/StationNameCheck.h"
#include "text/TextRoutines.h"

namespace {

constexpr std::string_view Fallback_Name = "device";
constexpr int First_Suffix = 2;
constexpr int Address_Bits = 32;
constexpr int Byte_Bits = 8;
constexpr int Max_Byte = 255;

bool Kept_Character(char C)
{
  return (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' || C == '.';
}

// Lower case, every other character (a UTF-8 sequence counts as one) as "-".
std::string Lowered_With_Hyphens(std::string_view Text)
{
  std::string Result;
  for (size_t I = 0; I < Text.size(); ++I) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    const char Lower = Byte >= 'A' && Byte <= 'Z' ? static_cast<char>(Byte - 'A' + 'a') : Text[I];
    Result += Kept_Character(Lower) ? Lower : '-';
    // A byte of 0xC0 or above starts a multi-byte UTF-8 sequence; its continuation bytes
    // (10xxxxxx) are skipped so the whole character leaves one "-", e.g. "Ü1" gives "-1".
    if (Byte >= 0xC0) {
      while (I + 1 < Text.size() && (static_cast<unsigned char>(Text[I + 1]) & 0xC0) == 0x80) ++I;
    }
  }
  return Result;
}

std::string_view Without_Hyphens_Around(std::string_view Label)
{
  while (Label.starts_with('-')) Label.remove_prefix(1);
  while (Label.ends_with('-')) Label.remove_suffix(1);
  return Label;
}

// Labels of at most 63 characters without "-" at either end; empty labels are dropped.
std::string Valid_Labels(std::string_view Name)
{
  std::string Result;
  size_t Start = 0;
  // The <= also handles the text after the last dot and an empty Name; find's npos is clamped to
  // the size.
  while (Start <= Name.size()) {
    const size_t Dot = std::min(Name.find('.', Start), Name.size());
    // Hyphens are trimmed again after the cut, since a cut at the label limit can end on "-"; e.g.
    // "-ab..c-" gives "ab.c".
    const std::string_view Label = Without_Hyphens_Around(
        Without_Hyphens_Around(Name.substr(Start, Dot - Start)).substr(0, Max_Name_Label_Length));
    if (!Label.empty()) {
      if (!Result.empty()) Result += '.';
      Result += Label;
    }
    Start = Dot + 1;
  }
  return Result;
}

// Name cut to Length characters, with no "-" or "." left at its end.
std::string Cut_To(std::string_view Name, size_t Length)
{
  // e.g. "abc-.d" cut to 4 gives "abc-" and then "abc", so a cut never leaves the name ending on a
  // separator.
  std::string_view Cut = Name.substr(0, Length);
  while (Cut.ends_with('-') || Cut.ends_with('.')) Cut.remove_suffix(1);
  return std::string(Cut);
}

bool Taken(std::string_view Name, const TDevice_List& Network)
{
  return std::ranges::any_of(Network, [&](const auto& Device) { return Device->NameOfStation == Name; });
}

std::optional<uint32_t> Address_Value(const std::array<std::string, 4>& Parts)
{
  uint32_t Value = 0;
  for (const std::string& Part : Parts) {
    const int32_t Byte = Text_To_Int_Def(Trim_Text(Part), -1);
    if (Byte < 0 || Byte > Max_Byte) return std::nullopt;
    Value = (Value << Byte_Bits) | static_cast<uint32_t>(Byte);
  }
  return Value;
}

std::optional<uint32_t> Address_Value(std::string_view Text)
{
  std::array<std::string, 4> Parts;
  if (!Check_IP_Text(Text, Parts)) return std::nullopt;
  return Address_Value(Parts);
}

std::string Address_Text(uint32_t Value)
{
  std::string Text;
  // Shifts of 24, 16, 8 and 0 give the four parts high byte first, the reverse of Address_Value.
  for (int Shift = Address_Bits - Byte_Bits; Shift >= 0; Shift -= Byte_Bits) {
    if (!Text.empty()) Text += '.';
    Text += std::to_string((Value >> Shift) & Max_Byte);
  }
  return Text;
}

} // namespace

std::string Valid_Name_Of_Station(std::string_view Text)
{
  // Lowering comes before the label step so labels are judged on their final characters, and the
  // cut comes last so the length limit holds for the joined labels.
  const std::string Name = Cut_To(Valid_Labels(Lowered_With_Hyphens(Text)), Max_Name_Of_Station_Length);
  if (Name.empty() || !Name_Of_Station_Problems(Name).empty()) return std::string(Fallback_Name);
  return Name;
}

std::string Unique_Name_Of_Station(std::string_view Base, const TDevice_List& Network)
{
  // e.g. with "pump" and "pump-2" both taken, "pump-3" is returned; for "-2" Base is cut to 29
  // characters first, and Cut_To drops any trailing "-" or ".".
  if (!Taken(Base, Network)) return std::string(Base);
  // Network holds at most one device per suffix tried before a free one.
  for (int Suffix = First_Suffix;; ++Suffix) {
    const std::string Ending = "-" + std::to_string(Suffix);
    const std::string Name = Cut_To(Base, Max_Name_Of_Station_Length - Ending.size()) + Ending;
    if (!Taken(Name, Network)) return Name;
  }
}

std::string Next_Free_IP_Address(const TParGen_Set& Converter, const TDevice_List& Network)
{
  const std::optional<uint32_t> Own = Address_Value(Converter.PROFINET_Master_IP);
  const std::optional<uint32_t> Mask = Address_Value(Converter.PROFINET_Master_SM);
  if (!Own || !Mask) return {};
  std::vector<uint32_t> Used{*Own};
  for (const auto& Device : Network) {
    if (const std::optional<uint32_t> Address = Address_Value(Device->IPAddress)) Used.push_back(*Address);
  }
  const uint32_t Host_Bits = ~*Mask;
  const uint64_t Subnet_Size = uint64_t{Host_Bits} + 1;
  const uint32_t Subnet = *Own & *Mask;
  // The subnet's own and broadcast addresses reach no device, except in a two-address link.
  const bool Ends_Reserved = Subnet_Size > 2;
  for (uint64_t Step = 1; Step < Subnet_Size; ++Step) {
    // Host parts count upward from the converter's own and wrap modulo the subnet size, stopping
    // one short of the own host; e.g. own host 254 of 256 tries 255 (broadcast), 0, then 1.
    const auto Host = static_cast<uint32_t>((uint64_t{*Own & Host_Bits} + Step) % Subnet_Size);
    if ((Host & *Mask) != 0) continue; // a mask whose host bits are not all at the end
    if (Ends_Reserved && (Host == 0 || Host == Host_Bits)) continue;
    const uint32_t Address = Subnet | Host;
    if (std::ranges::find(Used, Address) == Used.end()) return Address_Text(Address);
  }
  return {};
}

void Take_Starting_Update_Time(TPROFINET_Device& Device)
{
  const size_t Ratios = Device.Values_ReductionRadio.size();
  std::optional<int32_t> First_Accepted;
  std::optional<int32_t> First_At_Clock;
  std::optional<int32_t> Usual;
  // Ratios > 0 keeps the division below from dividing by zero; positions are laid out clock-major,
  // e.g. with 3 ratios position 4 stands for clock index 1 and ratio index 1.
  for (size_t Position = 0; Ratios > 0 && Position < Device.UpdateTimeVal.size(); ++Position) {
    const auto P = static_cast<int32_t>(Position);
    // Each check may leave the device set to this position's clock and ratio, which is why the
    // chosen position is checked once more after the loop.
    if (!Device.CheckUpdateTime(P)) continue;
    const int32_t Clock = Device.Values_SendClock[Position / Ratios];
    const int32_t Ratio = Device.Values_ReductionRadio[Position % Ratios];
    if (!First_Accepted) First_Accepted = P;
    if (Clock == Default_Send_Clock && !First_At_Clock) First_At_Clock = P;
    if (Clock == Default_Send_Clock && Ratio == Default_Reduction_Ratio && !Usual) Usual = P;
  }
  const std::optional<int32_t> Chosen = Usual ? Usual : First_At_Clock ? First_At_Clock : First_Accepted;
  if (!Chosen) return;
  // The check sets the send clock and reduction ratio the position stands for.
  Device.CheckUpdateTime(*Chosen);
  Device.UpdateTime = *Chosen;
}
