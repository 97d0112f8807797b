// The names of what a configuration folder holds. The compiler, the windows and the file
// readers all find the same files through these, and the converter's updater expects the bank
// files under exactly these names.
#pragma once

#include <string_view>

inline constexpr const char* ParGen_File_Name = "ParGen.xml";
inline constexpr const char* Network_File_Name = "PROFINET_Master_Network.xml";
// Copies of the GSDML files that the network's devices were built from.
inline constexpr const char* Gsdml_Folder_Name = "GSDML";
inline constexpr const char* Bin_Folder_Name = "bin";
inline constexpr const char* Bank1_File_Name = "bank1.bin";
inline constexpr const char* Bank2_File_Name = "bank2.bin";

// A name that stays inside the folder it is joined to: not empty, not "." or "..", and without
// a folder separator or a drive colon. Dots inside a name ("Maker-Test..Device.xml") are fine.
bool Is_Plain_File_Name(std::string_view Name);
