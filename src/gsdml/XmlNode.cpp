// The XML library behind TXmlNode and TXmlDocument: pugixml, parsed in place from the file.
#include "gsdml/XmlNode.h"

#include <cstring>

#include <pugixml.hpp>

#include "base/XmlReading.h"
#include "gsdml/GsdmlLoadError.h"

namespace {

pugi::xml_node As_Node(pugi::xml_node_struct* Node)
{
  return pugi::xml_node(Node);
}

const char* Without_Prefix(const char* Name)
{
  const char* Colon = std::strchr(Name, ':');
  return Colon ? Colon + 1 : Name;
}

bool Name_Matches(const char* Name, std::string_view Local)
{
  // Most names carry no prefix and are compared as they are.
  if (Same_Name(Name, Local)) return true;
  const char* Colon = std::strchr(Name, ':');
  return Colon && Same_Name(Colon + 1, Local);
}

// Every call into the XML library is a real call, so the walks below test for the end of a
// list with a call they need anyway: the null node has the type node_null, and the null
// attribute an empty name, which an XML attribute never has.
pugi::xml_node_struct* First_Element_From(pugi::xml_node Node)
{
  for (;;) {
    const pugi::xml_node_type Type = Node.type();
    if (Type == pugi::node_element) return Node.internal_object();
    if (Type == pugi::node_null) return nullptr;
    Node = Node.next_sibling();
  }
}

} // namespace

const char* TXmlNode::Local_Name() const
{
  return Without_Prefix(As_Node(Node).name());
}

bool TXmlNode::Has_Name(std::string_view Local) const
{
  return Node && Name_Matches(As_Node(Node).name(), Local);
}

TXmlNode TXmlNode::Child(std::string_view Local) const
{
  for (pugi::xml_node_struct* C = First_Element_From(As_Node(Node).first_child()); C;
       C = First_Element_From(As_Node(C).next_sibling())) {
    if (Name_Matches(As_Node(C).name(), Local)) return TXmlNode(C, Failure);
  }
  return TXmlNode(nullptr, Failure);
}

TXmlNode TXmlNode::First_Element() const
{
  return TXmlNode(First_Element_From(As_Node(Node).first_child()), Failure);
}

TXmlNode TXmlNode::Next_Element() const
{
  return TXmlNode(First_Element_From(As_Node(Node).next_sibling()), Failure);
}

const char* TXmlNode::Attribute(std::string_view Name) const
{
  for (pugi::xml_attribute A = As_Node(Node).first_attribute();; A = A.next_attribute()) {
    const char* Found = A.name();
    if (*Found == '\0') return nullptr;
    if (Same_Name(Found, Name)) return A.value();
  }
}

size_t TXmlNode::Attributes(TXmlAttributeText* Out, size_t Capacity) const
{
  size_t Count = 0;
  for (pugi::xml_attribute A = As_Node(Node).first_attribute(); Count < Capacity; A = A.next_attribute()) {
    const char* Name = A.name();
    if (*Name == '\0') break;
    Out[Count++] = {Name, A.value()};
  }
  return Count;
}

namespace {

TXmlAttributeCursor Cursor_At(pugi::xml_attribute Attribute)
{
  return {Attribute.internal_object(), Attribute.name(), Attribute.value()};
}

} // namespace

TXmlAttributeCursor TXmlNode::First_Attribute() const
{
  return Cursor_At(As_Node(Node).first_attribute());
}

TXmlAttributeCursor TXmlNode::Next_Attribute(const TXmlAttributeCursor& Current)
{
  return Cursor_At(pugi::xml_attribute(Current.Attribute).next_attribute());
}

std::string TXmlNode::Text() const
{
  return As_Node(Node).text().get();
}

TXmlChildren::TXmlChildren(TXmlNode Parent) : Parent(Parent)
{
  for (TXmlNode E = Parent.First_Element(); E; E = E.Next_Element()) {
    if (Count == Capacity) {
      Overflow = true;
      return;
    }
    Entries[Count++] = {E.Local_Name(), E};
  }
}

TXmlDocument::TXmlDocument() : Document(std::make_unique<pugi::xml_document>()) {}

TXmlDocument::~TXmlDocument() = default;

void TXmlDocument::Load_File(const std::filesystem::path& File)
{
  const pugi::xml_parse_result Result = Load_Xml_File(*Document, File);
  if (Result) return;
  throw EGSDML_Load_Error(Xml_Load_Error_Text(File, Result));
}

TXmlNode TXmlDocument::Top_Element(std::string_view Local, TDecodeFailure* Failure) const
{
  for (TXmlNode E(First_Element_From(Document->first_child()), Failure); E; E = E.Next_Element()) {
    if (E.Has_Name(Local)) return E;
  }
  return TXmlNode(nullptr, Failure);
}
