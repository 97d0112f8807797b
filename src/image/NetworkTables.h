// The in-memory tables of the network block: one position per device the converter can
// serve, each with its entry and position rules and its three record lists (parameter
// records, expected submodules, communication relations). Build_Network_Block fills them,
// Write_Network_Block lays them out byte by byte; addresses are absolute converter
// addresses counted from the block's base.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "image/ImageLayout.h"

struct TPosition_Rule {
  int32_t Start = 0;
  int32_t Quantity = 0; // bytes the submodule occupies in the converter's image
  int32_t Offset = 0;   // its first byte there
  int32_t Options = 0;  // bit 0 map only data (Status), bit 1 different word (Word_Pos)
};

struct TPROFINET_Master_Rule {
  std::array<uint8_t, 4> IP_Address = {};
  uint32_t Pos_Add_In = 0;
  std::vector<TPosition_Rule> Pos_In_Arr;
  uint32_t Pos_Add_Out = 0;
  std::vector<TPosition_Rule> Pos_Out_Arr;
  std::array<uint8_t, Nb_Device_Name_Size> PROFINET_Device_Name = {};
  uint16_t PROFINET_Len_In = 0;
  uint16_t PROFINET_Len_Out = 0;
  uint32_t Time_Poll = 0; // reduction ratio * 65536 + send clock factor
  uint32_t Options = 0;   // bit 0: new session on an active station problem indicator
};

// One parameter record to write at connect time.
struct TData_Prm_Description {
  uint32_t Len = 0;
  uint32_t API = 0;
  uint16_t Slot = 0;
  uint16_t Subslot = 0;
  uint16_t Index = 0;
  std::vector<uint8_t> Data;
  uint32_t Address = 0;
};

struct TDevice_wr_Data {
  std::vector<TData_Prm_Description> Device_Data;
  uint32_t Address = 0;
};

// Expected submodules of one slot, ready for the connect request.
struct TESMB_API_Description {
  uint16_t Len = 0;
  uint16_t NumerofApi = 0;
  std::vector<uint8_t> Data;
  uint32_t Address = 0;
};

struct TDevice_ESMB {
  std::vector<TESMB_API_Description> Device_ESMB;
  uint32_t Address = 0;
};

// One IO communication relation of the connect request.
struct TIOCR_API_Description {
  uint16_t Len = 0;
  uint16_t IOCR = 0;
  uint16_t FrameID = 0;
  uint16_t SendClockFactor = 0;
  uint16_t ReductionRate = 0;
  uint16_t WatchDogRatio = 0;
  uint16_t DataHoldFactor = 0;
  uint16_t IOCRTagHeader = 0;
  uint16_t Num_Api = 0;
  std::vector<uint8_t> Data;
  uint32_t Address = 0;
};

struct TDevice_IOCR {
  std::vector<TIOCR_API_Description> Device_IOCR;
  uint32_t Address = 0;
};

// One IO data object or consumer status of a frame.
struct TSubModDef {
  int32_t Slot = 0;
  int32_t Subslot = 0;
  int32_t offset = 0;
};

struct TNetwork_Tables {
  std::array<TPROFINET_Master_Rule, Max_Network_Devices> Rules;
  std::array<TDevice_wr_Data, Max_Network_Devices> Records;
  std::array<TDevice_ESMB, Max_Network_Devices> Expected;
  std::array<TDevice_IOCR, Max_Network_Devices> Relations;
  std::array<uint32_t, 4> Section_Address = {};
  // Running offsets of the shared input and output image, continued across devices.
  int64_t Running_Offset_In = 0;
  int64_t Running_Offset_Out = 0;
  // Parameter record bytes of all devices so far: a file asking for more than bank 2 can
  // hold is refused before the bytes are allocated.
  uint64_t Record_Bytes = 0;
};
