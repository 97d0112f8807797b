/*
 * Reads network-file attributes for the image compiler: plain text, lenient numbers, strict values
 * that throw TCompile_Stop naming the place, exact-text flags, and the slot and subslot tests the
 * builders use to skip empty positions.
 */
#include "image/NetworkAttributes.h"

#include "base/ConfigurationFiles.h"
#include "image/CompileStop.h"
#include "network/NetworkXmlNames.h"
#include "records/ParameterNumbers.h"
#include "text/TextRoutines.h"

std::string TNetwork_Place::Text() const
{
  // For Device 2, Station "io1", Slot 3 and the rest -1, this gives the file name, then ", Device
  // 2 (NameOfStation "io1"), Slot 3". Record is printed as ParamGroup.
  std::string T = Network_File_Name;
  if (Device >= 0) T += ", Device " + std::to_string(Device) + " (NameOfStation \"" + Station + "\")";
  if (Slot >= 0) T += ", Slot " + std::to_string(Slot);
  if (Subslot >= 0) T += ", Subslot " + std::to_string(Subslot);
  if (Record >= 0) T += ", ParamGroup " + std::to_string(Record);
  if (Param >= 0) T += ", Param " + std::to_string(Param);
  return T;
}

std::string Attribute_Text(const pugi::xml_node& Element, const char* Name)
{
  // pugixml returns an empty string for a missing attribute, so absent and empty read the same
  // here.
  return Element.attribute(Name).value();
}

int32_t Number_In(const pugi::xml_node& Element, const char* Name)
{
  // Unlike Value_Of, this never throws; a bad text silently becomes 0.
  return Text_To_Int_Def(Element.attribute(Name).value(), 0);
}

int32_t Value_Of(const pugi::xml_node& Element, const char* Name, const TNetwork_Place& Place)
{
  const pugi::xml_attribute Attribute = Element.attribute(Name);
  if (!Attribute) {
    // The missing case is reported apart from the unreadable one, so the message tells the user
    // which to fix.
    throw TCompile_Stop(Text_Compile_Stopped, Place.Text() + ": attribute \"" + Name + "\" is missing");
  }
  const std::optional<int32_t> Value = Text_To_Int32(Attribute.value());
  if (!Value) {
    throw TCompile_Stop(Text_Compile_Stopped, Place.Text() + ": attribute \"" + Name + "\" holds \"" +
                                                  Attribute.value() + "\", which is not a whole number");
  }
  return *Value;
}

bool Flag_Is(const pugi::xml_node& Element, const char* Name, const char* Set_Text)
{
  // The comparison is exact and case-sensitive, so any other spelling counts as unset.
  return Attribute_Text(Element, Name) == Set_Text;
}

bool Has_Module(const pugi::xml_node& Slot)
{
  // A Module_ID made only of whitespace counts as no module after Trim_Text.
  return !Trim_Text(Attribute_Text(Slot, Network_Xml::Module_ID)).empty();
}

bool Is_Qualifying(const pugi::xml_node& Subslot)
{
  return !Trim_Text(Attribute_Text(Subslot, Network_Xml::Submodule_ID)).empty();
}

bool Is_Expected(const pugi::xml_node& Subslot)
{
  // A subslot without a Submodule_ID is never expected, whatever its ParameterizationDisallowed
  // flag says.
  return Is_Qualifying(Subslot) &&
         !Flag_Is(Subslot, Network_Xml::ParameterizationDisallowed, Network_Xml::Disallowed_Set);
}
