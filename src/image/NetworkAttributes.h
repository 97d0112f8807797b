// How the image compiler reads the network file "PROFINET_Master_Network.xml". Numbers
// come in two strengths: "the number in" an attribute falls back to 0, while "the value
// of" an attribute must be a whole number, because the converter would otherwise receive
// a slot, index or length nobody configured; a missing or unreadable one stops the compile
// with a message naming the device, the element and the attribute.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>

// Where the compiler is reading, for the message when it stops. Positions count from 1
// among the element children, as a user counts them in the file; -1 when not inside one.
struct TNetwork_Place {
  int Device = -1;
  std::string Station;
  int Slot = -1;
  int Subslot = -1;
  int Record = -1;
  int Param = -1;

  std::string Text() const;
};

// The attribute's text; empty when it is missing.
std::string Attribute_Text(const pugi::xml_node& Element, const char* Name);

// "The number in": the text as a whole number, 0 when missing or not a number.
int32_t Number_In(const pugi::xml_node& Element, const char* Name);

// "The value of": throws TCompile_Stop when missing or not a whole number.
int32_t Value_Of(const pugi::xml_node& Element, const char* Name, const TNetwork_Place& Place);

// A flag counts as set only for its exact text ("1", "Y", "true").
bool Flag_Is(const pugi::xml_node& Element, const char* Name, const char* Set_Text);

// A slot with a module: Module_ID present and not blank.
bool Has_Module(const pugi::xml_node& Slot);
// A qualifying subslot: Submodule_ID present and not blank.
bool Is_Qualifying(const pugi::xml_node& Subslot);
// A qualifying subslot that the connect request lists (ParameterizationDisallowed not "true").
bool Is_Expected(const pugi::xml_node& Subslot);

// Element children only: comments and text between them are not devices, slots or records.
template <typename F> void For_Each_Element(const pugi::xml_node& Parent, F&& Visit)
{
  int Position = 0;
  for (pugi::xml_node Child = Parent.first_child(); Child; Child = Child.next_sibling()) {
    if (Child.type() == pugi::node_element) Visit(Child, Position++);
  }
}
