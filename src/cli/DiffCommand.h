// vorlix-cli diff A B [--json]: what differs between two configuration folders (the edits
// and the bank items they change) or two bank files of the same kind (the bank items).
#pragma once

#include "cli/Commands.h"

int Run_Diff_Command(const TCliArgs& Args);
