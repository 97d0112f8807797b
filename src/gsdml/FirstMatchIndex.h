// Look-up by identifier over an item list that is only read after decoding: built on the
// first call (once, also when several threads ask), it keeps the first item of each
// identifier, so duplicates resolve as a walk from the front of the list would.
// The index is one open-addressed table: a text list of thousands of items costs one
// allocation instead of one per item.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

template <class TItem> class TFirstMatchIndex {
public:
  // Key_Of: the item's member (or member function) that holds its identifier.
  template <class TList, class TKey_Of> const TItem* Find(std::string_view Key, const TList& List, TKey_Of Key_Of) const
  {
    std::call_once(Built, [&] { Build(List, Key_Of); });
    if (Slots.empty()) return nullptr;
    for (size_t I = Hash(Key) & Mask;; I = (I + 1) & Mask) {
      const TSlot& Slot = Slots[I];
      if (!Slot.Item) return nullptr;
      if (Slot.Key == Key) return Slot.Item;
    }
  }

private:
  struct TSlot {
    std::string_view Key;
    const TItem* Item = nullptr;
  };

  // At most half the slots are taken, so that a probe ends after a few steps.
  static constexpr size_t Slots_Per_Item = 2;

  template <class TList, class TKey_Of> void Build(const TList& List, TKey_Of Key_Of) const
  {
    if (List.empty()) return;
    size_t Size = 1;
    while (Size < Slots_Per_Item * List.size()) Size *= 2;
    Slots.resize(Size);
    Mask = Size - 1;
    for (const auto& Item : List) {
      const std::string_view Key(std::invoke(Key_Of, *Item));
      for (size_t I = Hash(Key) & Mask;; I = (I + 1) & Mask) {
        TSlot& Slot = Slots[I];
        if (!Slot.Item) {
          Slot = {Key, &*Item};
          break;
        }
        if (Slot.Key == Key) break;
      }
    }
  }

  static size_t Hash(std::string_view Key) { return std::hash<std::string_view>{}(Key); }

  mutable std::once_flag Built;
  mutable std::vector<TSlot> Slots;
  mutable size_t Mask = 0;
};
