/*
 * Turns checks of a network's devices into problem lines for display, each tagged with the
 * device's position. Network_Problems checks all station names at once, then adds per device its
 * name problems, an address problem and one line per value problem. Value lines name where the
 * value sits, why it is rejected and what the encoder would write, using templates from Texts
 * filled by Filled_Text.
 */
#include "network/ProblemLines.h"

#include <array>
#include <bitset>
#include <initializer_list>

#include "network/StationNameCheck.h"
#include "records/ParameterDataTypes.h"
#include "records/SentValue.h"
#include "text/FilledText.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"

namespace {

constexpr int Txt_Device_Number = 1102; // the grid's "Device #" column header

std::string Address_Sent(const std::string& Address)
{
  // Zero-initialised, so any byte the conversion leaves unset shows as 0.
  std::array<uint8_t, 4> Bytes{};
  IP_Text_To_Bytes(Address, Bytes);
  return std::to_string(Bytes[0]) + "." + std::to_string(Bytes[1]) + "." + std::to_string(Bytes[2]) + "." +
         std::to_string(Bytes[3]);
}

// The converter reads an empty address as 0.0.0.0 and an invalid one part by part.
std::string Address_Problem(const std::string& Typed, const std::vector<std::string>& Texts)
{
  // Trimmed before checking, but the problem text quotes the address as typed beside the address
  // as sent.
  const std::string Address = Trim_Text(Typed);
  if (Address.empty()) return Text_At(Texts, Text_Problem_Address_Empty);
  std::array<std::string, 4> Parts;
  // A valid address gives an empty string, which Network_Problems reads as no problem.
  if (Check_IP_Text(Address, Parts)) return {};
  return Filled_Text(Text_At(Texts, Text_Problem_Address_Invalid), {Typed, Address_Sent(Address)});
}

std::string Fault_Text(const TValue_Problem& Value, const std::vector<std::string>& Texts)
{
  switch (Value.Fault) {
  case TValue_Fault::Not_A_Number: return Filled_Text(Text_At(Texts, Text_Problem_Not_A_Number), {Value.Data_Type});
  case TValue_Fault::Outside_Type:
    return Filled_Text(Text_At(Texts, Text_Problem_Outside_Type), {Value.Data_Type, Value.Accepted});
  case TValue_Fault::Outside_Bits:
    return Filled_Text(Text_At(Texts, Text_Problem_Outside_Bits), {Value.Data_Type, Value.Accepted});
  case TValue_Fault::Outside_Allowed:
    return Filled_Text(Text_At(Texts, Text_Problem_Outside_Allowed), {Value.Accepted});
  // None gives no fault text, so the line carries only the place and the sent value.
  case TValue_Fault::None: break;
  }
  return {};
}

std::string Bits_Text(uint8_t Byte)
{
  // Eight digits, highest bit first, e.g. 5 gives "00000101".
  return std::bitset<8>(Byte).to_string();
}

// What the encoder writes for the value, read from the data-type table it encodes by.
std::string Sent_Text(const TValue_Problem& Value, const std::vector<std::string>& Texts)
{
  const TData_Type Type = Data_Type_Of(Value.Data_Type);
  const std::string Nothing = Text_At(Texts, Text_Problem_Nothing_Written);
  switch (Type.Kind) {
  case TValue_Kind::Whole: {
    const std::optional<uint64_t> Bits = Whole_Bits_Sent(Value.Value, Type);
    if (!Bits) return Nothing;
    return Filled_Text(Text_At(Texts, Text_Problem_Number_Sent), {Whole_Value_Text(*Bits, Type)});
  }
  case TValue_Kind::Bit:
  case TValue_Kind::Bit_Area: {
    const std::optional<uint8_t> Bits = Bit_Field_Byte(Value.Value, Value.Bit_Offset);
    if (!Bits) return Nothing;
    // A single bit is one bit wide and a bit area uses the parameter's Bit_Length; the mask shows
    // which bits of the byte at Byte_Offset the value fills.
    const int32_t Width = Type.Kind == TValue_Kind::Bit ? 1 : Value.Bit_Length;
    return Filled_Text(Text_At(Texts, Text_Problem_Bits_Sent), {std::to_string(Value.Byte_Offset), Bits_Text(*Bits),
                                                                Bits_Text(Bit_Field_Mask(Value.Bit_Offset, Width))});
  }
  case TValue_Kind::Float32:
  case TValue_Kind::Float64:
    // For floats the typed value itself is shown as sent, unless it is not a number.
    if (Value.Fault == TValue_Fault::Not_A_Number) return Nothing;
    return Filled_Text(Text_At(Texts, Text_Problem_Number_Sent), {Value.Value});
  // Other kinds add nothing to the line.
  default: return {};
  }
}

} // namespace

std::string Value_Line(const TValue_Problem& Value, const std::vector<std::string>& Texts)
{
  // The place comes first, then the fault text, then the sent text, joined without a separator.
  return Filled_Text(Text_At(Texts, Text_Problem_Value_Place),
                     {std::to_string(Value.Slot), std::to_string(Value.Subslot), std::to_string(Value.Record_Index),
                      Value.Parameter, Value.Value}) +
         Fault_Text(Value, Texts) + Sent_Text(Value, Texts);
}

std::vector<TNetwork_Problem> Network_Problems(const std::vector<TDevice_Facts>& Devices,
                                               const std::vector<std::string>& Texts)
{
  std::vector<TStation> Stations;
  for (const TDevice_Facts& Device : Devices) Stations.push_back({Device.NameOfStation, Device.IPAddress});
  // All stations are checked together and one list per station comes back, read here by the same
  // index K.
  const std::vector<std::vector<TStation_Problem>> Station_Lines = Station_Problems(Stations);
  std::vector<TNetwork_Problem> Problems;
  for (size_t K = 0; K < Devices.size(); ++K) {
    const int Position = static_cast<int>(K);
    // e.g. device 3 named "pump" gets the column header text followed by "3 pump: "; positions
    // start at 0.
    const std::string Prefix =
        Text_At(Texts, Txt_Device_Number) + std::to_string(Position) + " " + Devices[K].NameOfStation + ": ";
    for (const TStation_Problem Problem : Station_Lines[K])
      Problems.push_back({Position, Prefix + Text_At(Texts, Station_Problem_Text(Problem))});
    if (const std::string Address = Address_Problem(Devices[K].IPAddress, Texts); !Address.empty())
      Problems.push_back({Position, Prefix + Address});
    for (const TValue_Problem& Value : Devices[K].Values)
      Problems.push_back({Position, Prefix + Value_Line(Value, Texts)});
  }
  return Problems;
}

TValue_Problem Value_Problem(std::string_view Value, std::string_view Data_Type, int32_t Bit_Length,
                             std::string_view Allowed_Values)
{
  TValue_Problem Problem;
  // Trimmed first so surrounding spaces neither fail the check nor show in the line.
  Problem.Value = Trim_Text(Value);
  Problem.Data_Type = Data_Type;
  Problem.Bit_Length = Bit_Length;
  Problem.Fault = Check_Parameter_Value(Problem.Value, Data_Type, Bit_Length, Allowed_Values);
  // A value outside its type or bit field is named with that range, whatever the allowed
  // values say: the range is what decides what the converter gets.
  const bool Outside_Range = Problem.Fault == TValue_Fault::Outside_Type || Problem.Fault == TValue_Fault::Outside_Bits;
  // Accepted is filled only for a faulty value.
  if (Problem.Fault != TValue_Fault::None)
    Problem.Accepted = Accepted_Values(Data_Type, Bit_Length, Outside_Range ? std::string_view() : Allowed_Values);
  return Problem;
}
