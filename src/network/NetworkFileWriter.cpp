// Writing the network file. Numbers are decimal (unsigned ones never negative, never
// hexadecimal); flags are "1"/"0" for the device, "Y"/"N" for the mapping settings and
// "true"/"false" for the parameterisation flag, as the image compiler reads them.
#include <pugixml.hpp>

#include "base/AtomicWrite.h"
#include "base/ConfigurationFiles.h"
#include "gsdml/GSDML.h"
#include "network/NetworkFile.h"
#include "network/NetworkXmlNames.h"

namespace {

// Written as a comment node placed after the root element, so it sits outside the root in the
// network file; Device_File_Text and Slots_File_Text leave it out.
const char* const Version_Comment = "SW_VERSION = 1.000";

// Attributes are always appended, never replaced, so each writer sets a name once per element; the
// overloads below turn numbers into decimal text before reaching here.
void Set(pugi::xml_node Element, const char* Name, const std::string& Value)
{
  Element.append_attribute(Name).set_value(Value.c_str());
}

// Signed values go out through std::to_string, e.g. -5 as "-5".
void Set(pugi::xml_node Element, const char* Name, int32_t Value)
{
  Set(Element, Name, std::to_string(Value));
}

// Kept apart from the int32_t overload: a uint32_t passed there would be converted to int32_t, and
// 4294967295 would come out as "-1"; here it stays "4294967295".
void Set_Unsigned(pugi::xml_node Element, const char* Name, uint32_t Value)
{
  Set(Element, Name, std::to_string(Value));
}

const char* Yes_No(bool Flag)
{
  return Flag ? Network_Xml::Mapping_Flag_Set : Network_Xml::Mapping_Flag_Clear;
}

// Adds a Parameters child only when the subslot has records, so a subslot without records has no
// empty Parameters element; each group becomes one ParamGroup holding one Param per parameter, in
// list order.
void Write_Records(pugi::xml_node Subslot_Element, const TParamGroupList& Records)
{
  if (Records.empty()) return;
  pugi::xml_node Parameters = Subslot_Element.append_child(Network_Xml::Parameters);
  for (const TParametersGroup& Group : Records) {
    pugi::xml_node Group_Element = Parameters.append_child(Network_Xml::ParamGroup);
    Set(Group_Element, Network_Xml::GroupName, Group.GroupName);
    Set(Group_Element, Network_Xml::Index, Group.Ind);
    Set(Group_Element, Network_Xml::DataConst, Group.DataConst);
    Set(Group_Element, Network_Xml::DataByteOffset, Group.DataByteOffset);
    Set(Group_Element, Network_Xml::Length, Group.Length);
    for (const TParam& Param : Group.Parameters_List) {
      pugi::xml_node Param_Element = Group_Element.append_child(Network_Xml::Param);
      Set(Param_Element, Network_Xml::Value, Param.Value);
      Set(Param_Element, Network_Xml::Mnemonic, Param.Mnemonic);
      Set(Param_Element, Network_Xml::ByteOffset, Param.ByteOffset);
      Set(Param_Element, Network_Xml::BitOffset, Param.BitOffset);
      Set(Param_Element, Network_Xml::BitLength, Param.BitLength);
      Set(Param_Element, Network_Xml::Name, Param.Name);
      Set(Param_Element, Network_Xml::Length, Param.Length);
      Set(Param_Element, Network_Xml::DataType, Param.DataType);
      Set(Param_Element, Network_Xml::DefaultValue, Param.DefaultValue);
    }
  }
}

void Write_Subslot(pugi::xml_node Subslots, const TPROFINET_Subslot& Subslot)
{
  pugi::xml_node Element = Subslots.append_child(Network_Xml::Subslot);
  // Used when no submodule is selected, so that the element still gets every submodule attribute,
  // filled from a default-constructed submodule.
  const TPROFINET_Submodule Empty;
  const TPROFINET_Submodule& Submodule = Subslot.Selected_SubModule ? *Subslot.Selected_SubModule : Empty;
  Set(Element, Network_Xml::SubslotNumber, Subslot.SubslotNum);
  Set(Element, Network_Xml::Submodule_ID, Submodule.ID);
  Set_Unsigned(Element, Network_Xml::Submodule_IdentNumber, Submodule.IdentNumber);
  Set(Element, Network_Xml::Submodule_LenIN, Submodule.DataLenIn);
  Set(Element, Network_Xml::Submodule_LenOUT, Submodule.DataLenOut);
  Set_Unsigned(Element, Network_Xml::API, Submodule.API);
  // The parameterisation flag is written as "true"/"false", unlike the "Y"/"N" of Status and
  // Word_Pos.
  Set(Element, Network_Xml::ParameterizationDisallowed,
      Submodule.ParameterizationDisallowed ? Network_Xml::Disallowed_Set : Network_Xml::Disallowed_Clear);
  Set(Element, Network_Xml::StartAddIn, Subslot.StartAddIn);
  Set(Element, Network_Xml::QuantityIn, Subslot.QuantityIn);
  Set(Element, Network_Xml::StartAddOut, Subslot.StartAddOut);
  Set(Element, Network_Xml::QuantityOut, Subslot.QuantityOut);
  Set(Element, Network_Xml::Status, Yes_No(Subslot.Status));
  Set(Element, Network_Xml::Word_Pos, Yes_No(Subslot.Word_Pos));
  Set(Element, Network_Xml::Mnemonic, Subslot.Mnemonic);
  // Records come last, as a child element after all the attributes.
  Write_Records(Element, Subslot.ParametersList);
}

// Module_ID, ModuleIdentNumber and SlotNumber are written even when no module is selected, as ""
// and 0, so every slot keeps its number in the file.
void Write_Slot(pugi::xml_node Slots, const TPROFINET_Slot& Slot)
{
  pugi::xml_node Element = Slots.append_child(Network_Xml::Slot);
  Set(Element, Network_Xml::Module_ID, Slot.Selected_Module ? Slot.Selected_Module->ID : std::string());
  Set_Unsigned(Element, Network_Xml::ModuleIdentNumber,
               Slot.Selected_Module ? Slot.Selected_Module->ModuleIdentNumber : 0);
  Set(Element, Network_Xml::SlotNumber, Slot.SlotNum);
  // Subslots of a slot without a selected module are not written, and no empty Subslots element
  // appears.
  if (!Slot.Selected_Module || Slot.SubSlotList.empty()) return;
  pugi::xml_node Subslots = Element.append_child(Network_Xml::Subslots);
  for (const TPROFINET_Subslot& Subslot : Slot.SubSlotList) Write_Subslot(Subslots, Subslot);
}

void Write_Device(pugi::xml_node Network, const TPROFINET_Device& Device)
{
  pugi::xml_node Element = Network.append_child(Network_Xml::Device);
  // Only the file-name part of the description's path is stored, e.g. a path ending in "a.xml"
  // gives "a.xml"; the value is empty when the device has no description.
  Set(Element, Network_Xml::GSDML_FileName,
      Device.GSDML ? Device.GSDML->GSDML_FileName().filename().string() : std::string());
  Set(Element, Network_Xml::NameOfStation, Device.NameOfStation);
  Set(Element, Network_Xml::DeviceName, Device.DeviceName);
  Set(Element, Network_Xml::DeviceCategoryRef, Device.DeviceCategoryRef);
  Set(Element, Network_Xml::IPAddress, Device.IPAddress);
  Set(Element, Network_Xml::NewSessionSPI,
      Device.NewSessionSPI ? Network_Xml::Device_Flag_Set : Network_Xml::Device_Flag_Clear);
  Set(Element, Network_Xml::UpdateTime, Device.UpdateTime);
  Set(Element, Network_Xml::SendClock, Device.SendClock);
  Set(Element, Network_Xml::ReductionRadio, Device.ReductionRadio);
  Set(Element, Network_Xml::AnswerTime, Device.AnswerTime);
  // As with subslots, a device without slots gets no Slots element; slot pointers are dereferenced
  // without a check, so the list must hold no null entries.
  if (Device.SlotList.empty()) return;
  pugi::xml_node Slots = Element.append_child(Network_Xml::Slots);
  for (const auto& Slot : Device.SlotList) Write_Slot(Slots, *Slot);
}

} // namespace

// Builds the whole file: root element, the version comment after it, and one Device per list entry
// under Network, in list order.
std::string Network_File_Text(const TDevice_List& List_PROFINET_Device)
{
  pugi::xml_document Document;
  pugi::xml_node Root = Document.append_child(Network_Xml::Root);
  Document.append_child(pugi::node_comment).set_value(Version_Comment);
  pugi::xml_node Network = Root.append_child(Network_Xml::Network);
  for (const auto& Device : List_PROFINET_Device) Write_Device(Network, *Device);
  return Xml_File_Text(Document);
}

// Writes a slot list alone, with Slots as the document's top element and no root, Network element
// or version comment.
std::string Slots_File_Text(const TSlot_List& SlotList)
{
  pugi::xml_document Document;
  pugi::xml_node Slots = Document.append_child(Network_Xml::Slots);
  for (const auto& Slot : SlotList) Write_Slot(Slots, *Slot);
  return Xml_File_Text(Document);
}

// Writes one device as the document's top element, without the root, Network element or version
// comment.
std::string Device_File_Text(const TPROFINET_Device& Device)
{
  pugi::xml_document Document;
  Write_Device(Document, Device);
  return Xml_File_Text(Document);
}

// Builds the text first, then hands it with the path Project_Folder / Network_File_Name to
// Write_File_Atomically and returns that call's result unchanged.
TWrite_Result Save_PROFINET_Netword_Project(const TDevice_List& List_PROFINET_Device,
                                            const std::filesystem::path& Project_Folder)
{
  return Write_File_Atomically(Project_Folder / Network_File_Name, Network_File_Text(List_PROFINET_Device));
}
