// Finds slots and subslots by number while a slot list is applied. Lists from a device
// description can name thousands of numbers, so each look-up must not walk the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

class TNumber_Index {
public:
  // Number_Of gives the number of an element; the first element of a number wins.
  template <class TList, class TNumber_Of> TNumber_Index(const TList& List, TNumber_Of Number_Of)
  {
    for (size_t I = 0; I < List.size(); ++I) Add(Number_Of(List[I]), I);
  }

  std::optional<size_t> Find(int32_t Number) const
  {
    const auto Found = Positions.find(Number);
    if (Found == Positions.end()) return std::nullopt;
    return Found->second;
  }
  void Add(int32_t Number, size_t Position) { Positions.try_emplace(Number, Position); }

private:
  std::unordered_map<int32_t, size_t> Positions;
};
