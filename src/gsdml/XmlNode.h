// The only view of the XML library that the GSDML reader has: an element node with the few
// operations the element classes need (child by local name, attribute text, text content,
// walking the child elements), and the document that loads a file in one pass.
// GSDML files use a default namespace, but some tools write a prefix; element names are
// therefore matched by their local name, attribute names exactly as written ("xml:lang").
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
class xml_document;
} // namespace pugi

class TDecodeFailure;

class TXmlNode {
public:
  TXmlNode() = default;
  TXmlNode(pugi::xml_node_struct* Node, TDecodeFailure* Failure) : Node(Node), Failure(Failure) {}

  explicit operator bool() const { return Node != nullptr; }

  // The element name without any namespace prefix.
  std::string_view Local_Name() const;
  bool Has_Name(std::string_view Local) const;

  // First direct child element with this local name; a null node when there is none.
  TXmlNode Child(std::string_view Local) const;
  TXmlNode First_Element() const;
  TXmlNode Next_Element() const;

  // The attribute's text, or nullptr when the element has no attribute of that exact name.
  const char* Attribute(const char* Name) const;

  // Character data directly inside the element.
  std::string Text() const;

  bool Same_As(const TXmlNode& Other) const { return Node == Other.Node; }

  // Where a reader records why it failed; null for nodes read outside a decode.
  TDecodeFailure* Failure_Sink() const { return Failure; }

  // The child elements in document order (comments and text are never visited).
  class TElements Elements() const;

private:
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
