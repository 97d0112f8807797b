// The owner of one list item of a GSDML document. A decode makes its items in the document's
// blocks (one allocation per block, not per item); an item made anywhere else, by a test or
// by hand, is an ordinary heap object. The owner knows which, and gives an item of the
// document's blocks back only by ending its life: the memory goes with the document.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "gsdml/ByteBlocks.h"

template <class T> class TItemDelete {
public:
  TItemDelete() = default;
  explicit TItemDelete(bool In_Blocks) : In_Blocks(In_Blocks) {}
  // An owner of a heap object (std::make_unique) becomes an item owner.
  template <class U>
  requires std::is_convertible_v<U*, T*> TItemDelete(const std::default_delete<U>&) {}
  // An owner of a derived item becomes an owner of its base.
  template <class U>
  requires std::is_convertible_v<U*, T*> TItemDelete(const TItemDelete<U>& Other) : In_Blocks(Other.Made_In_Blocks()) {}

  void operator()(T* Item) const
  {
    if (In_Blocks)
      std::destroy_at(Item);
    else
      delete Item;
  }

  bool Made_In_Blocks() const { return In_Blocks; }

private:
  bool In_Blocks = false;
};

template <class T> using TItemOwner = std::unique_ptr<T, TItemDelete<T>>;

// A new item in Blocks, or on the heap when there are none.
template <class T> TItemOwner<T> Make_Item(TByteBlocks* Blocks)
{
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  if (!Blocks) return TItemOwner<T>(new T());
  return TItemOwner<T>(new (Blocks->Allocate(sizeof(T), alignof(T))) T(), TItemDelete<T>(true));
}
