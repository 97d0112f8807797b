// Text table indexes of the device update window, its messages and its wait window.
#pragma once

inline constexpr int Txt_Update_Caption = 1002;
inline constexpr int Txt_Update_Desc = 1003;
inline constexpr int Txt_IP_Address = 1006;
inline constexpr int Txt_Update_Option = 1014;
inline constexpr int Txt_First_Update_Option = 1015; // then 1016 and 1017, in option order
inline constexpr int Txt_Read_Back = 1018;
inline constexpr int Txt_Cancel = 1019;
inline constexpr int Txt_Update = 1020;
inline constexpr int Txt_Hint_First_IP = 1021; // then 1022 to 1024, one for each address byte
inline constexpr int Txt_Hint_Update_Options = 1032;
inline constexpr int Txt_Hint_Read_Back = 1033;
inline constexpr int Txt_Hint_Cancel = 1034;
inline constexpr int Txt_Hint_Update = 1035;
inline constexpr int Txt_Device_Not_Found = 1036;
inline constexpr int Txt_Check_IP_Address = 1037;
inline constexpr int Txt_Updater_Not_Started = 2690;
inline constexpr int Txt_Firmware_Missing = 2691;
inline constexpr int Txt_Parameter_File_Not_Written = 2692;
inline constexpr int Txt_Updater_Running = 2693;
inline constexpr int Txt_Updater_Elapsed = 2694;
