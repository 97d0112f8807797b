// The four parts built for one device position of the network block, from its "Device"
// element of the network file: the device entry with its position rules, the expected
// submodules, the IO communication relations and the parameter records.
#pragma once

#include <pugixml.hpp>

#include "image/NetworkAttributes.h"
#include "image/NetworkTables.h"

class TGSDML;

// Entry and position rules; the running input and output offsets of Tables continue
// from the previous device so that all devices share one input and one output image.
void Build_Device_Rule(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables,
                       const TNetwork_Place& Place);

// One expected-submodule record per slot with a module; the access point and module
// APIs come from the device's description.
void Build_Expected_Submodules(const pugi::xml_node& Device, const TGSDML& Description, int Position,
                               TNetwork_Tables& Tables, const TNetwork_Place& Place);

// The input and output communication relations with the frame offsets of every submodule.
void Build_Communication_Relations(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables,
                                   const TNetwork_Place& Place);

// The parameter records of every subslot, with constant data and parameter values.
void Build_Record_Data(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables,
                       const TNetwork_Place& Place);
