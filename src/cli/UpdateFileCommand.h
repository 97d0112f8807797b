// vorlix-cli update-file CONFIG_DIR --ip A.B.C.D --option 0|1|2 [--read-back] [--out PATH]:
// the updater's parameter file of Step 4 for scripted updates, without the probe.
#pragma once

#include "cli/Commands.h"

int Run_Update_File_Command(const TCliArgs& Args);
