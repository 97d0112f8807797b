// vorlix-cli catalog DIR [--json]: loads a catalog folder as the configurator's loader does
// and prints the device tree and the files refused, with the reason for each. The exit
// status is 1 when a file was refused or DIR is not a folder, so scripts can check a catalog.
#pragma once

#include "cli/Commands.h"

int Run_Catalog_Command(const TCliArgs& Args);
