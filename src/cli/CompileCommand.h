// vorlix-cli compile CONFIG_DIR: the image compile of Step 4 without the window.
#pragma once

#include "cli/Commands.h"

int Run_Compile_Command(const TCliArgs& Args);
