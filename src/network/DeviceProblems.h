// The problem list of the network the editor holds, before it is saved: the same facts the
// network file will give the compiler, taken from the devices in memory.
#pragma once

#include <string>
#include <vector>

#include "network/NetworkFile.h"
#include "network/ProblemLines.h"

// The devices' facts, in list order, as the network file will hold them.
std::vector<TDevice_Facts> Device_List_Facts(const TDevice_List& Devices);
