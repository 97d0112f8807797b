// `vorlix-cli gsdml FILE [--json]`: decodes one GSDML file and prints what the configurator
// sees in it, as text or as one JSON object for scripts.
#pragma once

#include "cli/Commands.h"

int Run_Gsdml_Command(const TCliArgs& Args);
