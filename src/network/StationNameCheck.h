// Warnings about the devices' names of station and addresses that refuse nothing: the
// converter finds its devices by name of station (DCP) and then talks to them by address,
// so two devices with one name or one address, or a name that a PROFINET device will not
// take, make the network fail at run time. The values are still stored as typed, because
// stored files and the converter may rely on them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A label of a name of station (the text between dots) has at most this many characters.
inline constexpr size_t Max_Name_Label_Length = 63;

enum class TStation_Problem {
  Same_Name,         // another device has the same name of station
  Same_Address,      // another device has the same IP address
  Name_Characters,   // a character other than a-z, 0-9, "-" and "."
  Name_Label_Length, // a label (the text between dots) is empty or longer than 63 characters
  Name_Hyphen,       // a label starts or ends with "-"
  Name_Port_Form,    // the first label reads "port-xyz" or "port-xyz-abcde" (digits)
  Name_Address_Form, // the name reads like an IPv4 address "n.n.n.n"
};

struct TStation {
  std::string NameOfStation;
  std::string IPAddress;
};

// The PROFINET rules the name breaks, in the order of TStation_Problem; empty when none.
std::vector<TStation_Problem> Name_Of_Station_Problems(std::string_view Name);

// For each station, in order: the rules its name breaks, then Same_Name and Same_Address
// when another station shares its (non-empty) name or address. Addresses are compared by
// value, so "192.168.001.010" and "192.168.1.10" are the same.
std::vector<std::vector<TStation_Problem>> Station_Problems(const std::vector<TStation>& Stations);

// Text-table index of the warning that names the problem.
int Station_Problem_Text(TStation_Problem Problem);
