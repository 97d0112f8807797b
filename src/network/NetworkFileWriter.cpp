// Writing the network file. Numbers are decimal (unsigned ones never negative, never
// hexadecimal); flags are "1"/"0" for the device, "Y"/"N" for the mapping settings and
// "true"/"false" for the parameterisation flag, as the image compiler reads them.
#include <pugixml.hpp>

#include "gsdml/GSDML.h"
#include "network/NetworkFile.h"
#include "shell/AtomicWrite.h"

namespace {

const char* const Version_Comment = "SW_VERSION = 1.000";

void Set(pugi::xml_node Element, const char* Name, const std::string& Value)
{
  Element.append_attribute(Name).set_value(Value.c_str());
}

void Set(pugi::xml_node Element, const char* Name, int32_t Value)
{
  Set(Element, Name, std::to_string(Value));
}

void Set_Unsigned(pugi::xml_node Element, const char* Name, uint32_t Value)
{
  Set(Element, Name, std::to_string(Value));
}

const char* Yes_No(bool Flag)
{
  return Flag ? "Y" : "N";
}

void Write_Records(pugi::xml_node Subslot_Element, const TParamGroupList& Records)
{
  if (Records.empty()) return;
  pugi::xml_node Parameters = Subslot_Element.append_child("Parameters");
  for (const TParametersGroup& Group : Records) {
    pugi::xml_node Group_Element = Parameters.append_child("ParamGroup");
    Set(Group_Element, "GroupName", Group.GroupName);
    Set(Group_Element, "Index", Group.Ind);
    Set(Group_Element, "DataConst", Group.DataConst);
    Set(Group_Element, "DataByteOffset", Group.DataByteOffset);
    Set(Group_Element, "Length", Group.Length);
    for (const TParam& Param : Group.Parameters_List) {
      pugi::xml_node Param_Element = Group_Element.append_child("Param");
      Set(Param_Element, "Value", Param.Value);
      Set(Param_Element, "Mnemonic", Param.Mnemonic);
      Set(Param_Element, "ByteOffset", Param.ByteOffset);
      Set(Param_Element, "BitOffset", Param.BitOffset);
      Set(Param_Element, "BitLength", Param.BitLength);
      Set(Param_Element, "Name", Param.Name);
      Set(Param_Element, "Length", Param.Length);
      Set(Param_Element, "DataType", Param.DataType);
      Set(Param_Element, "DefaultValue", Param.DefaultValue);
    }
  }
}

void Write_Subslot(pugi::xml_node Subslots, const TPROFINET_Subslot& Subslot)
{
  pugi::xml_node Element = Subslots.append_child("Subslot");
  const TPROFINET_Submodule Empty;
  const TPROFINET_Submodule& Submodule = Subslot.Selected_SubModule ? *Subslot.Selected_SubModule : Empty;
  Set(Element, "SubslotNumber", Subslot.SubslotNum);
  Set(Element, "Submodule_ID", Submodule.ID);
  Set_Unsigned(Element, "Submodule_IdentNumber", Submodule.IdentNumber);
  Set(Element, "Submodule_LenIN", Submodule.DataLenIn);
  Set(Element, "Submodule_LenOUT", Submodule.DataLenOut);
  Set_Unsigned(Element, "API", Submodule.API);
  Set(Element, "ParameterizationDisallowed", Submodule.ParameterizationDisallowed ? "true" : "false");
  Set(Element, "StartAddIn", Subslot.StartAddIn);
  Set(Element, "QuantityIn", Subslot.QuantityIn);
  Set(Element, "StartAddOut", Subslot.StartAddOut);
  Set(Element, "QuantityOut", Subslot.QuantityOut);
  Set(Element, "Status", Yes_No(Subslot.Status));
  Set(Element, "Word_Pos", Yes_No(Subslot.Word_Pos));
  Set(Element, "Mnemonic", Subslot.Mnemonic);
  Write_Records(Element, Subslot.ParametersList);
}

void Write_Slot(pugi::xml_node Slots, const TPROFINET_Slot& Slot)
{
  pugi::xml_node Element = Slots.append_child("Slot");
  Set(Element, "Module_ID", Slot.Selected_Module ? Slot.Selected_Module->ID : std::string());
  Set_Unsigned(Element, "ModuleIdentNumber", Slot.Selected_Module ? Slot.Selected_Module->ModuleIdentNumber : 0);
  Set(Element, "SlotNumber", Slot.SlotNum);
  if (!Slot.Selected_Module || Slot.SubSlotList.empty()) return;
  pugi::xml_node Subslots = Element.append_child("Subslots");
  for (const TPROFINET_Subslot& Subslot : Slot.SubSlotList) Write_Subslot(Subslots, Subslot);
}

void Write_Device(pugi::xml_node Network, const TPROFINET_Device& Device)
{
  pugi::xml_node Element = Network.append_child("Device");
  Set(Element, "GSDML_FileName", Device.GSDML ? Device.GSDML->GSDML_FileName().filename().string() : std::string());
  Set(Element, "NameOfStation", Device.NameOfStation);
  Set(Element, "DeviceName", Device.DeviceName);
  Set(Element, "DeviceCategoryRef", Device.DeviceCategoryRef);
  Set(Element, "IPAddress", Device.IPAddress);
  Set(Element, "NewSessionSPI", Device.NewSessionSPI ? "1" : "0");
  Set(Element, "UpdateTime", Device.UpdateTime);
  Set(Element, "SendClock", Device.SendClock);
  Set(Element, "ReductionRadio", Device.ReductionRadio);
  Set(Element, "AnswerTime", Device.AnswerTime);
  if (Device.SlotList.empty()) return;
  pugi::xml_node Slots = Element.append_child("Slots");
  for (const auto& Slot : Device.SlotList) Write_Slot(Slots, *Slot);
}

} // namespace

bool Save_PROFINET_Netword_Project(const TDevice_List& List_PROFINET_Device,
                                   const std::filesystem::path& Project_Folder)
{
  pugi::xml_document Document;
  pugi::xml_node Root = Document.append_child("PROFINET_Master_Network");
  Document.append_child(pugi::node_comment).set_value(Version_Comment);
  pugi::xml_node Network = Root.append_child("Network");
  for (const auto& Device : List_PROFINET_Device) Write_Device(Network, *Device);
  return Save_Xml_Atomically(Document, Project_Folder / Network_File_Name);
}
