// The only view of the XML library that the GSDML reader has: an element node with the few
// operations the element classes need (child by local name, attribute text, text content,
// walking the child elements), and the document that loads a file in one pass.
// GSDML files use a default namespace, but some tools write a prefix; element names are
// therefore matched by their local name, attribute names exactly as written ("xml:lang").
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
struct xml_attribute_struct;
struct xml_node_struct;
class xml_document;
} // namespace pugi

class TDecodeFailure;

// Compares a name from the document with a wanted name up to the first difference, which is
// usually the first character.
inline bool Same_Name(const char* Name, std::string_view Wanted)
{
  for (const char C : Wanted) {
    if (*Name != C) return false;
    ++Name;
  }
  return *Name == '\0';
}

// Name and text of one attribute, for readers that take all attributes of an element at once.
struct TXmlAttributeText {
  const char* Name;
  const char* Value;
};

// One step of a walk over the attributes of an element; Name is empty past the last one.
struct TXmlAttributeCursor {
  pugi::xml_attribute_struct* Attribute;
  const char* Name;
  const char* Value;
};

class TXmlNode {
public:
  TXmlNode() = default;
  TXmlNode(pugi::xml_node_struct* Node, TDecodeFailure* Failure) : Node(Node), Failure(Failure) {}

  explicit operator bool() const { return Node != nullptr; }

  // The element name without any namespace prefix.
  const char* Local_Name() const;
  bool Has_Name(std::string_view Local) const;

  // First direct child element with this local name; a null node when there is none.
  TXmlNode Child(std::string_view Local) const;
  TXmlNode First_Element() const;
  TXmlNode Next_Element() const;

  // The attribute's text, or nullptr when the element has no attribute of that exact name.
  const char* Attribute(std::string_view Name) const;

  // Fills Out with the element's first attributes, in document order; gives how many.
  size_t Attributes(TXmlAttributeText* Out, size_t Capacity) const;

  // Calls Visit(name, text) for the attributes in document order while it returns true.
  template <class TVisit> void Visit_Attributes(TVisit Visit) const
  {
    for (TXmlAttributeCursor A = First_Attribute(); *A.Name != '\0'; A = Next_Attribute(A)) {
      if (!Visit(A.Name, A.Value)) return;
    }
  }

  // Character data directly inside the element.
  std::string Text() const;

  bool Same_As(const TXmlNode& Other) const { return Node == Other.Node; }

  // Where a reader records why it failed; null for nodes read outside a decode.
  TDecodeFailure* Failure_Sink() const { return Failure; }

  // The child elements in document order (comments and text are never visited).
  class TElements Elements() const;

private:
  TXmlAttributeCursor First_Attribute() const;
  static TXmlAttributeCursor Next_Attribute(const TXmlAttributeCursor& Current);

  pugi::xml_node_struct* Node = nullptr;
  TDecodeFailure* Failure = nullptr;
};

class TElements {
public:
  class TIterator {
  public:
    explicit TIterator(TXmlNode Current) : Current(Current) {}
    TXmlNode operator*() const { return Current; }
    TIterator& operator++()
    {
      Current = Current.Next_Element();
      return *this;
    }
    bool operator!=(const TIterator& Other) const { return !Current.Same_As(Other.Current); }

  private:
    TXmlNode Current;
  };

  explicit TElements(TXmlNode Parent) : Parent(Parent) {}
  TIterator begin() const { return TIterator(Parent.First_Element()); }
  TIterator end() const { return TIterator(TXmlNode()); }

private:
  TXmlNode Parent;
};

inline TElements TXmlNode::Elements() const
{
  return TElements(*this);
}

// The child elements of one element with their local names, taken in one pass for readers
// that look up many optional children (an access point asks for sixteen); a look-up then
// costs a few comparisons instead of a walk over the children.
class TXmlChildren {
public:
  explicit TXmlChildren(TXmlNode Parent);

  operator TXmlNode() const { return Parent; }
  TDecodeFailure* Failure_Sink() const { return Parent.Failure_Sink(); }

  // First child element with this local name; a null node when there is none.
  TXmlNode Child(std::string_view Local) const
  {
    if (Overflow) return Parent.Child(Local);
    for (size_t I = 0; I < Count; ++I) {
      if (Same_Name(Entries[I].Local_Name, Local)) return Entries[I].Node;
    }
    return TXmlNode(nullptr, Parent.Failure_Sink());
  }

private:
  // More children than any element with a fixed set of children has in practice; an element
  // with more is searched child by child.
  static constexpr size_t Capacity = 32;
  struct TEntry {
    const char* Local_Name;
    TXmlNode Node;
  };
  TXmlNode Parent;
  std::array<TEntry, Capacity> Entries;
  size_t Count = 0;
  bool Overflow = false;
};

// One XML file held in memory while it is read.
class TXmlDocument {
public:
  TXmlDocument();
  ~TXmlDocument();
  TXmlDocument(const TXmlDocument&) = delete;
  TXmlDocument& operator=(const TXmlDocument&) = delete;

  // Detects the encoding from the byte-order mark or the declaration. Raises
  // EGSDML_Load_Error when the file cannot be read or is not well-formed XML.
  void Load_File(const std::filesystem::path& File);

  // First top-level element with this local name.
  TXmlNode Top_Element(std::string_view Local, TDecodeFailure* Failure) const;

private:
  std::unique_ptr<pugi::xml_document> Document;
};
