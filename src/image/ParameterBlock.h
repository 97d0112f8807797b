// The parameter block ("bank1.bin"): the converter's own communication settings, 2048
// bytes, little-endian, closed by a byte-sum checksum the converter verifies at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "image/ImageLayout.h"

namespace pugi {
class xml_node;
}

struct TParameter_Block {
  uint32_t Baud_Rate = Prm_Default_Baud_Rate;
  uint16_t Data_Bits = 0;
  uint16_t Parity = 0;
  uint32_t Stop_Bits = 0;
  std::array<uint8_t, 4> Ip_Address = {192, 168, 2, 205};
  std::array<uint8_t, 4> Subnet_Mask = {255, 255, 255, 0};
  std::array<uint8_t, 4> Gateway = {255, 255, 255, 255}; // all 255: no gateway
  std::array<uint8_t, Prm_Name_Of_Station_Size> Name_Of_Station = {};
  uint8_t Serial_Type = 0; // 1 RS232, 0 RS485
  uint32_t Device_Count = 0;
  uint32_t Network_Address = 0;
};

// Applies the elements of the parameter file's root ("ParGen.xml"). The defaults used
// for missing elements are the compiler's own, not the parameter window's.
void Apply_ParGen(const pugi::xml_node& Root, TParameter_Block& Block);

// Reads "ParGen.xml" when it exists, with the parameter window's reading of the file;
// throws TCompile_Stop when it is not well-formed or holds no element.
void Apply_ParGen_File(const std::filesystem::path& File, TParameter_Block& Block);

// The 2048 bytes of the block, checksum included.
std::vector<uint8_t> Write_Parameter_Block(const TParameter_Block& Block);

// Sum of the bytes before the checksum, as the converter computes it.
uint32_t Parameter_Block_Checksum(std::span<const uint8_t> Block);
