// The network block ("bank2.bin"): everything the converter needs, as IO controller, to
// connect its devices, precomputed from the network file and the devices' GSDML copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "image/ByteWriter.h"
#include "image/NetworkTables.h"

// Fills the tables from Config_Dir's network file and GSDML copies and assigns every
// address from Base. Returns the number of devices compiled, which is every device of the
// file. Throws TCompile_Stop when the network file or a device's GSDML copy cannot be used
// to the byte or the block would not fit bank 2.
int Build_Network_Block(uint32_t Base, const std::filesystem::path& Config_Dir, TNetwork_Tables& Tables);

// Addresses of the rules, sections and records, in the order Write_Network_Block lays
// them out. Returns the block's length in bytes.
uint64_t Assign_Addresses(uint32_t Base, TNetwork_Tables& Tables);

// Serialises the tables from Start; returns the offset after the last byte written.
size_t Write_Network_Block(size_t Start, TByte_Writer& Image, const TNetwork_Tables& Tables);
