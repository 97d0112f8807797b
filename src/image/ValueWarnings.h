// The parameter values of a device element that the compile encodes although they do not
// fit their parameter, read from the network file as the compiler reads it. The file keeps
// each parameter's data type, bit length and default; the allowed values come from the
// device's description, found through the subslot's submodule and the record index.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "network/ProblemLines.h"

class TGSDML;

// Appends a problem for every value of the device element that does not fit its parameter,
// in file order. Description is the device's decoded copy; without one the allowed values
// are unknown and only the data types and bit fields are checked.
void Check_Parameter_Values(const pugi::xml_node& Device, const TGSDML* Description,
                            std::vector<TValue_Problem>& Problems);
