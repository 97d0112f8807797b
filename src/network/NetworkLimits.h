// What the converter takes of a network: its device table has room for ten devices, and a
// device's name of station has a 32-byte field there, the name and its terminating zero.
// The editor, the network file's loader and the image layout all keep to these numbers.
#pragma once

#include <cstddef>

inline constexpr size_t Max_Network_Devices = 10;
inline constexpr size_t Max_Name_Of_Station_Length = 31;
