// Fixed numbers of the two bank images the converter loads: the 2048-byte parameter block
// ("bank1.bin") and the PROFINET network block ("bank2.bin") that the updater places at
// converter address 0x60000. Every address stored inside bank 2 is that base plus a file
// offset, so the layout below must match the converter's loader to the byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "network/NetworkLimits.h"

// Images and buffers.
inline constexpr size_t Bank1_Block_Size = 2048;
inline constexpr size_t Bank2_Room = 262144;
inline constexpr uint32_t Network_Block_Base = 0x60000;

// Parameter block: offsets of its fields.
inline constexpr size_t Prm_Fixed_Word = 0x000;
inline constexpr size_t Prm_Baud_1 = 0x00C;
inline constexpr size_t Prm_Data_Bits_1 = 0x010;
inline constexpr size_t Prm_Parity_1 = 0x012;
inline constexpr size_t Prm_Stop_Bits_1 = 0x014;
inline constexpr size_t Prm_Ip_Address = 0x028;
inline constexpr size_t Prm_Subnet_Mask = 0x02C;
inline constexpr size_t Prm_Gateway = 0x030;
inline constexpr size_t Prm_Fixed_Half_1 = 0x034;
inline constexpr size_t Prm_Fixed_Half_2 = 0x036;
inline constexpr size_t Prm_Fixed_Half_3 = 0x038;
inline constexpr size_t Prm_Baud_2 = 0x03C;
inline constexpr size_t Prm_Data_Bits_2 = 0x040;
inline constexpr size_t Prm_Parity_2 = 0x042;
inline constexpr size_t Prm_Stop_Bits_2 = 0x044;
inline constexpr size_t Prm_Name_Of_Station = 0x050;
inline constexpr size_t Prm_Name_Of_Station_Size = 16;
inline constexpr size_t Prm_Serial_Type = 0x061;
inline constexpr size_t Prm_Device_Count = 0x280;
inline constexpr size_t Prm_Network_Address = 0x284;
inline constexpr size_t Prm_Checksum = 0x7FC;

// Parameter block: fixed values the converter's firmware expects.
inline constexpr uint32_t Prm_Fixed_Word_Value = 250000;
inline constexpr uint16_t Prm_Fixed_Half_1_Value = 5000;
inline constexpr uint16_t Prm_Fixed_Half_2_Value = 10001;
inline constexpr uint16_t Prm_Fixed_Half_3_Value = 10001;
inline constexpr uint32_t Prm_Default_Baud_Rate = 9600;
inline constexpr uint16_t Prm_Data_Bits = 8;
inline constexpr uint32_t Prm_Two_Stop_Bits = 2;
inline constexpr uint8_t Prm_Serial_RS232 = 1;

// Network block.
inline constexpr size_t Nb_Header_Size = 16;
inline constexpr size_t Nb_Device_Entry_Size = 56;
inline constexpr size_t Nb_Device_Entries_Offset = Nb_Header_Size;
inline constexpr size_t Nb_Rules_Offset = Nb_Device_Entries_Offset + Max_Network_Devices * Nb_Device_Entry_Size; // 576
inline constexpr size_t Nb_Rule_Size = 16;
inline constexpr uint8_t Nb_End_Marker_Byte = 0xFF;
inline constexpr size_t Nb_Address_Size = 4;
inline constexpr size_t Nb_Section_Table_Size = Max_Network_Devices * Nb_Address_Size; // 40
inline constexpr size_t Nb_Device_Name_Size = Max_Name_Of_Station_Length + 1;
inline constexpr size_t Nb_Prm_Record_Header = 14;
inline constexpr size_t Nb_Esmb_Record_Header = 4;
inline constexpr size_t Nb_Iocr_Record_Header = 18;

// Time_Poll packs the reduction ratio above the send clock factor.
inline constexpr uint32_t Time_Poll_Ratio_Scale = 65536;

// PROFINET protocol constants of the connect request content (big-endian in the image).
inline constexpr uint16_t Iocr_Type_Input = 1;
inline constexpr uint16_t Iocr_Type_Output = 2;
inline constexpr uint16_t Iocr_Frame_Id_Input = 0x8000;
inline constexpr uint16_t Iocr_Frame_Id_Output = 0xFFFF;
inline constexpr uint16_t Iocr_Watchdog_Factor = 3;
inline constexpr uint16_t Iocr_Data_Hold_Factor = 3;
inline constexpr uint16_t Iocr_Tag_Header = 0xC000;
inline constexpr uint16_t Data_Description_Input = 0x0001;
inline constexpr uint16_t Data_Description_Output = 0x0002;
inline constexpr uint8_t Iocs_Length = 1;
inline constexpr uint8_t Iops_Length = 1;
inline constexpr uint16_t Submodule_Has_Input = 0x0001;
inline constexpr uint16_t Submodule_Has_Output = 0x0002;
inline constexpr uint16_t Module_Properties = 0;
