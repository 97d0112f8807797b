// Why a compile of the configuration image stopped. The compile never writes half an
// image: any input it cannot use to the byte ends it with one of these, carrying the
// table text for the message box and a detail naming the file, device and attribute.
#pragma once

#include <stdexcept>
#include <string>

// Table texts of the compile's messages.
inline constexpr int Text_Compile_Stopped = 2680;
inline constexpr int Text_Too_Many_Devices = 2681;
inline constexpr int Text_Network_Block_Too_Large = 2682;
inline constexpr int Text_Record_Length_Invalid = 2683;
inline constexpr int Text_Bank_Files_Not_Written = 2684;

class TCompile_Stop : public std::runtime_error {
public:
  TCompile_Stop(int Text_Index, const std::string& Detail) : std::runtime_error(Detail), Text_Index(Text_Index) {}
  int Text_Index;
};
