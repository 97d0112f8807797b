// The rules the network editor applies when the user changes a device: how many devices the
// converter drives, how long a name of station may be, which addresses it takes and which
// cycle timings the device and the converter's answer watchdog allow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "network/NetworkLimits.h"

class TPROFINET_Device;

// True when the name has at most Max_Name_Of_Station_Length characters (not bytes).
bool Name_Of_Station_Fits(std::string_view Name);

// True when the text is a dotted IPv4 address the converter takes, or empty: a device may be
// left without an address while the network is being built.
bool IP_Address_Valid(std::string_view Text);

enum class TUpdate_Time_Change {
  Accepted,        // the device cycles at the new update time
  Below_Minimum,   // faster than the device can cycle: nothing changed
  Answer_Too_Long, // the new update time is kept, but the stored answer factor now exceeds the bound
};

// Chooses update-time position Position. Unless it is refused, UpdateTime takes it (with
// the send clock and reduction ratio it stands for) and Answer_Ms is the answer time of the
// stored answer factor at the new update time; the stored answer factor never changes here.
TUpdate_Time_Change Change_Update_Time(TPROFINET_Device& Device, int32_t Position, long double& Answer_Ms);

// Chooses answer-factor position Position; Answer_Ms is the answer time it gives. Stored
// only when accepted.
bool Change_Answer_Time(TPROFINET_Device& Device, int32_t Position, long double& Answer_Ms);

// The shortest update time the device accepts, in milliseconds.
long double Min_Update_Time_Ms(const TPROFINET_Device& Device);

// True when a slot other than the access point's holds a module: deleting such a device
// drops choices the user made, so the editor asks first.
bool Device_Has_Modules(const TPROFINET_Device& Device);
