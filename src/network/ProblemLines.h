// The problem list of a network: one line per problem, each saying what the converter will
// get, for the devices in network order. The network editor builds it from the devices it
// edits, Step 4 and vorlix-cli from the configuration's files; both hand the same facts in
// here, so every place words a problem alike and numbers devices as the editor's grid does
// (its "Device #" column, counted from 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/ParameterValueCheck.h"

// A parameter value that does not fit its parameter, where it is and how it is encoded.
struct TValue_Problem {
  int32_t Slot = 0;
  int32_t Subslot = 0;
  int32_t Record_Index = 0;
  std::string Parameter;
  std::string Value; // trimmed, as the encoder reads it
  std::string Data_Type;
  int32_t Bit_Offset = 0;
  int32_t Bit_Length = 0;
  int32_t Byte_Offset = 0;
  TValue_Fault Fault = TValue_Fault::None;
  std::string Accepted; // Accepted_Values of the parameter
};

// What one device hands the converter that can go wrong.
struct TDevice_Facts {
  std::string NameOfStation;
  std::string IPAddress;
  std::vector<TValue_Problem> Values;
};

struct TNetwork_Problem {
  int Device = 0;   // position in the network, from 0
  std::string Line; // "Device #<position> <name of station>: <problem>"
};

// For each device in order: the naming rules its name breaks, a name or address another
// device shares, an empty or invalid address, then its values. Texts is the text table the
// lines are worded from.
std::vector<TNetwork_Problem> Network_Problems(const std::vector<TDevice_Facts>& Devices,
                                               const std::vector<std::string>& Texts);

// The line of one value problem, as the problem list words it after the device's prefix.
std::string Value_Line(const TValue_Problem& Value, const std::vector<std::string>& Texts);

// Value checked against its parameter: Fault and Accepted filled (Fault None when it fits);
// the caller fills in where the value is.
TValue_Problem Value_Problem(std::string_view Value, std::string_view Data_Type, int32_t Bit_Length,
                             std::string_view Allowed_Values);
