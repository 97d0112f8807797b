// vorlix-cli dump FILE [--bank 1|2]: a readable decode of a bank image with its checks.
#pragma once

#include "cli/Commands.h"

int Run_Dump_Command(const TCliArgs& Args);
