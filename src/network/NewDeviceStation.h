// The station settings a device picked from the catalog starts with. The converter finds its
// devices by name of station and then talks to them by address, so a new device starts with
// a name PROFINET accepts and an address in the converter's subnet, neither used by another
// station, and with the update time most devices are run at.
#pragma once

#include <string>
#include <string_view>

#include "network/NetworkFile.h"
#include "params/ParGenSet.h"

// A name of station made from Text (the access point's implementation type): lower case,
// every character other than a-z, 0-9, "." and "-" as "-", labels (the parts between dots) of
// at most 63 characters that neither start nor end with "-", and at most the converter's
// length. "device" when nothing of Text is left or the result still reads like a port or an
// address.
std::string Valid_Name_Of_Station(std::string_view Text);

// Base itself when no device of Network has it, else Base with "-2", "-3", ... (Base cut
// so that the name keeps within the converter's length).
std::string Unique_Name_Of_Station(std::string_view Base, const TDevice_List& Network);

// The first address after the converter's own, counting on round its subnet (the converter's
// mask), that is neither the converter's, nor a device's of Network, nor the subnet's own
// or broadcast address. Empty when the converter's address or mask is not a valid address
// or the subnet has no free address left.
std::string Next_Free_IP_Address(const TParGen_Set& Converter, const TDevice_List& Network);

// The update time a new device starts at: send clock 32 with reduction ratio 2 when the
// device offers and accepts it, else the first it accepts with send clock 32, else the first
// it accepts at all. A device that accepts none keeps what its build set.
void Take_Starting_Update_Time(TPROFINET_Device& Device);
