// vorlix-cli device: builds one configured device from a GSDML file as the network editor
// would and prints its slots, modules, submodules and parameter records.
#pragma once

#include "cli/Commands.h"

int Run_Device_Command(const TCliArgs& Args);
