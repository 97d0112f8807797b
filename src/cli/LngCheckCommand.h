// `vorlix-cli lng-check FILE`: for translators, the lines of a language file that the
// configurator skips and why, and the texts of the built-in table the file lacks (each with
// its English wording, ready to translate). Exit status 1 when any text is missing.
#pragma once

#include "cli/Commands.h"

int Run_Lng_Check_Command(const TCliArgs& Args);
