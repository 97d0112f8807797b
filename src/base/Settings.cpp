/*
 * Reads and writes the program's settings file, an XML tree with one group per setting, to and
 * from shared values. Read_Settings first resets every value to its default, so a missing or
 * unreadable file, or a missing element, leaves that default in place. Write_Settings writes every
 * element each time, through the atomic XML save.
 */
#include "base/Settings.h"

#include <pugixml.hpp>

#include "base/AtomicWrite.h"
#include "base/ShellState.h"
#include "base/XmlReading.h"

namespace {

constexpr const char* Root_Element = "Conf_Settings";
constexpr const char* Flag_True = "1";
constexpr const char* Flag_False = "0";

struct TOption_Element {
  const char* Name;
  bool* Value;
};

// One table drives both reading and writing, so an option added here is read and written under the
// same element name.
const TOption_Element Option_Elements[] = {
    {"enable_internet", &Opt_Enable_Internet},
    {"enable_update", &Opt_Check_Update},
    {"enable_jump_field_tables", &Opt_Jump_Field_Tables},
    {"Double_Click_Auto_Size", &Opt_Auto_Size_Columns},
};

// The text of Root/Group/Name, or Default when any of them is missing.
std::string Value_Of(const pugi::xml_node& Root, const char* Group, const char* Name, const std::string& Default)
{
  // A child of a missing node is itself missing, so an absent level at any depth gives Default; an
  // element that is present but empty gives an empty text.
  const pugi::xml_node Node = Root.child(Group).child(Name);
  return Node ? std::string(Node.text().get()) : Default;
}

} // namespace

void Read_Settings(const std::filesystem::path& File)
{
  Project_Name.clear();
  Last_IP_Address = Default_IP_Address;
  Language_Name = Default_Language;
  for (const TOption_Element& Option : Option_Elements) *Option.Value = false;

  pugi::xml_document Document;
  if (!Load_Xml_File(Document, File)) return;
  // The root's name is not compared; a declaration or a comment a hand edit put before it
  // does not hide the settings.
  const pugi::xml_node Root = First_Element(Document);
  Project_Name = Value_Of(Root, "lastproj", "projectname", "");
  Last_IP_Address = Value_Of(Root, "lastipadd", "ipaddress", Default_IP_Address);
  Language_Name = Value_Of(Root, "lastlang", "language", Default_Language);
  // Only the exact text "1" turns an option on; "true" or " 1" reads as off.
  for (const TOption_Element& Option : Option_Elements)
    *Option.Value = Value_Of(Root, "lastinternet", Option.Name, Flag_False) == Flag_True;
}

TWrite_Result Write_Settings(const std::filesystem::path& File)
{
  pugi::xml_document Document;
  pugi::xml_node Root = Document.append_child(Root_Element);
  Root.append_child("lastproj").append_child("projectname").text().set(Project_Name.c_str());
  Root.append_child("lastipadd").append_child("ipaddress").text().set(Last_IP_Address.c_str());
  Root.append_child("lastlang").append_child("language").text().set(Language_Name.c_str());
  pugi::xml_node Options = Root.append_child("lastinternet");
  for (const TOption_Element& Option : Option_Elements)
    Options.append_child(Option.Name).text().set(*Option.Value ? Flag_True : Flag_False);
  return Save_Xml_Atomically(Document, File);
}
