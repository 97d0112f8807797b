// The bank images decoded into named items: every field of the parameter block with its
// checksum, and for the network block the header, device entries, position rules and every
// record with the PROFINET field names, plus a check of every stored address. The dump
// prints the items' lines; the comparison of two images pairs the items by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TBank_Item {
  // Names the item across images: the same field of two images has the same name, whatever
  // its offset. Empty for headings and problems, which are no field.
  std::string Name;
  std::string Value;
  size_t Offset = 0;
  std::string Line; // as the dump prints it
};

struct TBank_Items {
  std::vector<TBank_Item> Items;
  int Problems = 0; // lines starting with "PROBLEM"
};

TBank_Items Decode_Bank1(std::span<const uint8_t> Image);
TBank_Items Decode_Bank2(std::span<const uint8_t> Image, uint32_t Base);

// The kind of a bank file, told apart by size: only the parameter block has 2048 bytes.
int Bank_Of_Image(std::span<const uint8_t> Image);
