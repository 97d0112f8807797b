// Finding a row of the module editor's slot table as the engineer reads it: by the slot
// number and the subslot number that starts the subslot cell ("2 - Output").
#pragma once

#include <string>

#include "network/ModulesDefTables.h"

// The first row showing Slot and, when given, subslot Subslot; -1 when none.
inline int Slot_Table_Row(const TModules_Def_Tables& Tables, int Slot, int Subslot = -1)
{
  for (int R = 0; R < static_cast<int>(Tables.Rows.size()); ++R) {
    if (Tables.Slot_Cell_Text(R, Col_Slot) != std::to_string(Slot)) continue;
    if (Subslot < 0 || Tables.Slot_Cell_Text(R, Col_Subslot).starts_with(std::to_string(Subslot) + " - ")) return R;
  }
  return -1;
}
