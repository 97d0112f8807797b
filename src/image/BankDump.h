// A readable decode of the bank images, for engineers who compare them with what a device
// receives in a network capture: every field of the parameter block with its checksum,
// and for the network block the header, device entries, position rules and every record
// with the PROFINET field names, plus a check of every stored address.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

// Both return true when the image is complete and every check holds; each problem found is
// written as a line starting with "PROBLEM".
bool Dump_Bank1(std::span<const uint8_t> Image, std::ostream& Out);
bool Dump_Bank2(std::span<const uint8_t> Image, uint32_t Base, std::ostream& Out);
