// The parameter values of a device element that the compile encodes although they do not
// fit their parameter. The network file keeps each parameter's data type, bit length and
// default; the allowed values come from the device's description, found through the
// subslot's submodule and the record index.
#pragma once

#include <pugixml.hpp>
#include <vector>

#include "image/NetworkAttributes.h"
#include "records/ParameterValueCheck.h"

class TGSDML;

void Check_Parameter_Values(const pugi::xml_node& Device, const TGSDML& Description, const TNetwork_Place& Place,
                            std::vector<TParameter_Value_Warning>& Warnings);
