/*
 * Takes a snapshot of each slot's placed module and a copy of its working subslots, and puts them
 * back later by position, so the slot list must keep its order in between.
 */
#include "network/SlotChoices.h"

TSlot_Choices Slot_Choices_Of(const TSlot_List& SlotList)
{
  TSlot_Choices Choices;
  Choices.reserve(SlotList.size());
  for (const auto& Slot : SlotList) {
    TPROFINET_Slot Copy;
    Copy.Copy_SubSlot_List(Slot->SubSlotList);
    Choices.push_back({Slot->Selected_Module, std::move(Copy.SubSlotList)});
  }
  return Choices;
}

void Restore_Slot_Choices(TSlot_List& SlotList, const TSlot_Choices& Choices)
{
  // Only positions present in both are restored; extra slots or extra choices are left as they
  // are.
  for (size_t K = 0; K < SlotList.size() && K < Choices.size(); ++K) {
    SlotList[K]->Selected_Module = Choices[K].Selected_Module;
    SlotList[K]->Copy_SubSlot_List(Choices[K].SubSlotList);
  }
}
