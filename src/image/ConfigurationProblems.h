// The problem list of a configuration's network as the converter would receive it, read
// from the files the compiler reads (the network file and the devices' GSDML copies), so
// Step 4 and vorlix-cli list exactly what the banks will hold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "network/ProblemLines.h"

// One line per problem in network-file order, worded from Texts; empty when the network
// file is missing or not well-formed (the compile then says why).
std::vector<TNetwork_Problem> Configuration_Problems(const std::filesystem::path& Config_Dir,
                                                     const std::vector<std::string>& Texts);
