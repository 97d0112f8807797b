// The parameter values of a device element that the compile encodes although they do not
// fit their parameter. The network file keeps each parameter's data type, bit length and
// default; the allowed values come from the device's description, found through the
// subslot's submodule and the record index.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "image/NetworkAttributes.h"
#include "records/ParameterValueCheck.h"

class TGSDML;

// A value the compile encodes although it does not fit its parameter, and where it is.
struct TParameter_Value_Warning {
  int Device = 0; // position in the network file, from 1
  std::string Station;
  int32_t Slot = 0;
  int32_t Subslot = 0;
  int32_t Record_Index = 0;
  std::string Parameter;
  std::string Value;
  std::string Default_Value;
  std::string Data_Type;
  TValue_Fault Fault = TValue_Fault::None;
  std::string Accepted; // Accepted_Values of the parameter

  // One line naming the device, slot, subslot, record index and parameter, the value and
  // what it should have been.
  std::string Text() const;
};

// The warnings one per line, for a question that lists them; past the first few lines only
// their number is given, so the question stays on the screen.
std::string Listed_Warnings(const std::vector<TParameter_Value_Warning>& Warnings);

void Check_Parameter_Values(const pugi::xml_node& Device, const TGSDML& Description, const TNetwork_Place& Place,
                            std::vector<TParameter_Value_Warning>& Warnings);
