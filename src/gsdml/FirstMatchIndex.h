// Look-up by identifier over an item list that is only read after decoding: built on the
// first call (once, also when several threads ask), it keeps the first item of each
// identifier, so duplicates resolve as a walk from the front of the list would.
#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

template <class TItem> class TFirstMatchIndex {
public:
  // Key_Of: the item's member (or member function) that holds its identifier.
  template <class TList, class TKey_Of> const TItem* Find(std::string_view Key, const TList& List, TKey_Of Key_Of) const
  {
    std::call_once(Built, [&] {
      Map.reserve(List.size());
      for (const auto& Item : List) Map.try_emplace(std::string_view(std::invoke(Key_Of, *Item)), &*Item);
    });
    const auto Found = Map.find(Key);
    return Found == Map.end() ? nullptr : Found->second;
  }

private:
  mutable std::once_flag Built;
  mutable std::unordered_map<std::string_view, const TItem*> Map;
};
