// Slot and subslot list texts of device descriptions, as both readers see them.
#include <gtest/gtest.h>

#include "network/SlotLists.h"

namespace {

using TNumbers = std::vector<int32_t>;

TEST(SlotLists, ReadNumbersAndRanges)
{
  const struct {
    const char* List;
    TNumbers Slots;             // every other list
    TNumbers Physical_Subslots; // a module's or access point's physical subslots
  } Cases[] = {
      {"", {}, {}},
      {"1..4", {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"7", {7}, {7}},
      {"1..2 5", {1, 2, 5}, {1, 2}},
      {"1 2", {1, 2}, {1}},
      {"  1   2  ", {1, 2}, {1}},
      {"0..3 2", {0, 1, 2, 3, 2}, {0, 1, 2, 3}},
      {"3..1 x -2 1", {1}, {}},
      {"0x10 $11", {16, 17}, {16}},
      {"1..2..3", {}, {}},
      {"65534..65535", {65534, 65535}, {65534, 65535}},
      {"1..70000 3", {3}, {}},
      {"2..2147483647", {}, {}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Slot_List_Numbers(Case.List), Case.Slots) << '"' << Case.List << '"';
    EXPECT_EQ(Physical_Subslot_Numbers(Case.List), Case.Physical_Subslots) << '"' << Case.List << '"';
  }
}

} // namespace
