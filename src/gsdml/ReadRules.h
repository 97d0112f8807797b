// The rules every GSDML element class reads by: attribute conversion by member kind,
// single children that are required, that count or that are ignored, item lists in document
// order, and the first reason for a failed decode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gsdml/AttributeTable.h"
#include "gsdml/ByteBlocks.h"
#include "gsdml/ItemOwner.h"
#include "gsdml/XmlNode.h"

// Item lists own their items; pointers to items stay valid for the life of the document.
template <class T> using TOwnedList = std::vector<TItemOwner<T>>;

// Keeps why a decode failed: the innermost element that failed, and the list items around it.
// It also carries the blocks the decode makes its list items and kept texts in.
class TDecodeFailure {
public:
  explicit TDecodeFailure(TByteBlocks& Items) : Items(Items) {}

  const std::string& Reason() const { return Text; }
  void Record(TXmlNode Element, std::string_view What);
  void Add_Item(TXmlNode Item);
  void Restore(std::string Earlier) { Text = std::move(Earlier); }

  // Where list items and kept texts are made.
  TByteBlocks& Item_Blocks() const { return Items; }

private:
  TByteBlocks& Items;
  std::string Text;
};

// Records why Element failed (the first reason is kept) and returns false.
bool Fail(TXmlNode Element, std::string_view What);

// One attribute by its name; a missing attribute leaves the member as it is. Elements with
// several attributes read them through a TAttributeTable.
template <class T> void Read_Attribute(TXmlNode Element, std::string_view Name, T& Member, int32_t Read_Default = 0)
{
  if (const char* Text = Element.Attribute(Name)) Convert_Attribute(Text, Read_Default, Member);
}

// Strict integer: a present attribute that is not an integer number fails the element.
bool Read_Strict_Attribute(TXmlNode Element, std::string_view Name, uint16_t& Member);

// Attribute of the first child of that name (a `TextId` or `Value`); false when there is no
// such child. Element is the node or its gathered children.
template <class TElement>
bool Read_Child_Attribute(const TElement& Element, std::string_view Child, std::string_view Name, std::string& Member)
{
  const TXmlNode Found = Element.Child(Child);
  if (!Found) return false;
  Read_Attribute(Found, Name, Member);
  return true;
}

// The `TextId`s of the `Name` child, which diagnosis, alarm and logbook texts require, and
// of the optional `Help` child.
template <class TElement> bool Read_Name_And_Help(const TElement& Element, std::string& Name, std::string& Help)
{
  if (!Read_Child_Attribute(Element, "Name", "TextId", Name)) return Fail(Element, "Name missing");
  Read_Child_Attribute(Element, "Help", "TextId", Help);
  return true;
}

// The readers below take the element reader as a template argument (`&TItem::Read_Item`),
// so every call is a direct one.
template <class> struct TReader_Of;
template <class T> struct TReader_Of<bool (T::*)(TXmlNode)> {
  using Object = T;
};
template <auto Read> using TObject_Of = typename TReader_Of<decltype(Read)>::Object;

// A new item for the list element Element, made where its decode makes its items.
template <class T> TItemOwner<T> New_Item(TXmlNode Element)
{
  TDecodeFailure* const Failure = Element.Failure_Sink();
  return Make_Item<T>(Failure ? &Failure->Item_Blocks() : nullptr);
}

// Reads Item into a new object appended to List (a list of owners of the object, of its base
// class, or of a choice of item kinds); a failing item is discarded.
template <auto Read, class TList> bool Read_Item(TXmlNode Item, TList& List)
{
  auto Object = New_Item<TObject_Of<Read>>(Item);
  if (!((*Object).*Read)(Item)) {
    if (TDecodeFailure* F = Item.Failure_Sink()) F->Add_Item(Item);
    return false;
  }
  List.emplace_back(std::move(Object));
  return true;
}

// The items of one name among the children of Parent; stops at the first failing item.
template <auto Read, class TList> bool Read_Items(TXmlNode Parent, std::string_view Item_Name, TList& List)
{
  for (TXmlNode Child : Parent.Elements()) {
    if (Child.Has_Name(Item_Name) && !Read_Item<Read>(Child, List)) return false;
  }
  return true;
}

// One kind of item for Read_Sorted_Items: its element name and the list it goes to.
template <auto Read, class TList> struct TItemKind {
  static constexpr auto Reader = Read;
  std::string_view Name;
  TList& List;
};
template <auto Read, class TList> TItemKind<Read, TList> Item_Kind(std::string_view Name, TList& List)
{
  return {Name, List};
}

// Items of several names in one pass over the children of Parent, each into the list of its
// kind (kinds may share a list, which then keeps document order); stops at the first
// failing item.
template <class... TKinds> bool Read_Sorted_Items(TXmlNode Parent, TKinds... Kinds)
{
  for (TXmlNode Child : Parent.Elements()) {
    bool Ok = true;
    static_cast<void>(
        ((Child.Has_Name(Kinds.Name) && (Ok = Read_Item<TKinds::Reader>(Child, Kinds.List), true)) || ...));
    if (!Ok) return false;
  }
  return true;
}

// The items inside an optional container child (`ExtChannelDiagList` and the like).
template <auto Read, class TList, class TParent>
bool Read_Contained_Items(const TParent& Parent, std::string_view Container, std::string_view Item_Name, TList& List)
{
  const TXmlNode Inner = Parent.Child(Container);
  return !Inner || Read_Items<Read>(Inner, Item_Name, List);
}

// A required child read into an object that always exists.
template <auto Read, class TParent>
bool Read_Required(const TParent& Parent, std::string_view Name, TObject_Of<Read>& Object)
{
  const TXmlNode Child = Parent.Child(Name);
  if (!Child) return Fail(Parent, std::string(Name) + " missing");
  return (Object.*Read)(Child);
}

// A required child read into a member created when the child is found.
template <auto Read, class TParent>
bool Read_Required(const TParent& Parent, std::string_view Name, std::unique_ptr<TObject_Of<Read>>& Member)
{
  const TXmlNode Child = Parent.Child(Name);
  if (!Child) return Fail(Parent, std::string(Name) + " missing");
  Member = std::make_unique<TObject_Of<Read>>();
  return ((*Member).*Read)(Child);
}

// An optional child that counts: created when present; a failing read fails the parent.
template <auto Read, class TParent>
bool Read_Counts(const TParent& Parent, std::string_view Name, std::unique_ptr<TObject_Of<Read>>& Member)
{
  const TXmlNode Child = Parent.Child(Name);
  if (!Child) return true;
  Member = std::make_unique<TObject_Of<Read>>();
  return ((*Member).*Read)(Child);
}

// Scope in which a failure does not matter: whatever was recorded inside is forgotten.
class TIgnoredScope {
public:
  explicit TIgnoredScope(TXmlNode Parent)
      : Failure(Parent.Failure_Sink()), Kept(Failure ? Failure->Reason() : std::string())
  {
  }
  ~TIgnoredScope()
  {
    if (Failure) Failure->Restore(std::move(Kept));
  }
  TIgnoredScope(const TIgnoredScope&) = delete;
  TIgnoredScope& operator=(const TIgnoredScope&) = delete;

private:
  TDecodeFailure* Failure;
  std::string Kept;
};

// An optional child whose result is ignored; it stays in its member even when it fails.
template <auto Read, class TParent>
void Read_Ignored(const TParent& Parent, std::string_view Name, std::unique_ptr<TObject_Of<Read>>& Member)
{
  const TXmlNode Child = Parent.Child(Name);
  if (!Child) return;
  const TIgnoredScope Ignored(Parent);
  Member = std::make_unique<TObject_Of<Read>>();
  ((*Member).*Read)(Child);
}

// The same for an object that always exists.
template <auto Read, class TParent>
void Read_Ignored(const TParent& Parent, std::string_view Name, TObject_Of<Read>& Object)
{
  const TXmlNode Child = Parent.Child(Name);
  if (!Child) return;
  const TIgnoredScope Ignored(Parent);
  (Object.*Read)(Child);
}
