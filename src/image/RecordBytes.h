// Data of the records of one device, written big-endian as the PROFINET connect request
// carries it. A record can never be larger than the bank 2 image that must hold it.
#pragma once

#include <cstdint>
#include <vector>

#include "image/ByteWriter.h"
#include "image/NetworkAttributes.h"

// A writer for the data of one record, with room for all of bank 2.
TByte_Writer Record_Writer();

// The record's bytes; throws TCompile_Stop when they outgrew bank 2.
std::vector<uint8_t> Take_Record_Data(TByte_Writer& Data, const TNetwork_Place& Place);

// Appends Api unless the list holds it already.
void Add_API(std::vector<uint32_t>& Apis, uint32_t Api);
