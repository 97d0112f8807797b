// vorlix-cli drift: the devices of a configuration whose GSDML copy is older than the
// catalog's file for the same device, with what a refresh would change.
#pragma once

#include "cli/Commands.h"

int Run_Drift_Command(const TCliArgs& Args);
