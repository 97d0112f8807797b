// Totals over a decoded document that no single list holds, for summaries and checks.
#pragma once

#include <cstddef>

class TGSDML;

// Every parameter record read anywhere: fixed and plug-in submodules, interfaces and ports of
// access points, modules and the application-wide submodule list.
size_t Count_Parameter_Records(const TGSDML& GSDML);
