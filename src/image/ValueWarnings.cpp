#include "image/ValueWarnings.h"

#include <string>

#include "gsdml/GSDML.h"
#include "network/NetworkXmlNames.h"
#include "text/TextRoutines.h"

namespace {

constexpr size_t Max_Listed_Warnings = 20;

const TRecordDataList* Virtual_Records(const TVirtualSubmoduleList* List, const std::string& Submodule_ID)
{
  if (!List) return nullptr;
  for (const auto& Item : List->VirtualSubmoduleItelList) {
    if (Item->ID == Submodule_ID) return Item->RecordDataList.get();
  }
  return nullptr;
}

const TRecordDataList* System_Records(const TSystemDefinedSubmoduleList* List, const std::string& Submodule_ID)
{
  if (!List) return nullptr;
  if (List->InterfaceSubmoduleItem && List->InterfaceSubmoduleItem->ID == Submodule_ID) {
    return List->InterfaceSubmoduleItem->RecordDataList.get();
  }
  for (const auto& Port : List->PortSubmoduleItemList) {
    if (Port->ID == Submodule_ID) return Port->RecordDataList.get();
  }
  return nullptr;
}

// The described records of the submodule a subslot holds: a plug-in submodule, a fixed one
// of the slot's module, or one of the access point's own.
const TRecordDataList* Described_Records(const TGSDML& Description, const pugi::xml_node& Device,
                                         const pugi::xml_node& Slot, const std::string& Submodule_ID)
{
  const TApplicationProcess& Process = *Description.ProfileBody->ApplicationProcess;
  if (Process.SubmoduleList) {
    if (const TSubmoduleListEntry* Entry = Process.SubmoduleList->Get_SubmoduleItem(Submodule_ID)) {
      return Entry->RecordDataList();
    }
  }
  if (Process.ModuleList) {
    if (const TModuleItem* Module = Process.ModuleList->Get_ModuleItem(Attribute_Text(Slot, Network_Xml::Module_ID))) {
      if (const TRecordDataList* Records = Virtual_Records(Module->VirtualSubmoduleList.get(), Submodule_ID)) {
        return Records;
      }
    }
  }
  if (!Process.DeviceAccessPointList) return nullptr;
  const TDeviceAccessPointItem* Access_Point = Process.DeviceAccessPointList->Get_DeviceAccessPointItem(
      Attribute_Text(Device, Network_Xml::DeviceName), Attribute_Text(Device, Network_Xml::DeviceCategoryRef),
      Description);
  if (!Access_Point) return nullptr;
  if (const TRecordDataList* Records = Virtual_Records(Access_Point->VirtualSubmoduleList.get(), Submodule_ID)) {
    return Records;
  }
  return System_Records(Access_Point->SystemDefinedSubmoduleList.get(), Submodule_ID);
}

// The allowed values of the parameter at Position of record Index; empty when the
// description no longer has a parameter of that type there.
std::string Allowed_Values_Of(const TRecordDataList* Records, int32_t Index, int Position, const std::string& Type)
{
  if (!Records) return {};
  for (const auto& Record : Records->ParameterRecordDataItemList) {
    if (Record->Index_ != Index) continue;
    const auto& References = Record->RecordDataReferenceList;
    if (static_cast<size_t>(Position) >= References.size()) return {};
    const TRecordDataReference& Reference = *References[static_cast<size_t>(Position)];
    return Reference.DataType == Type ? Reference.AllowedValues : std::string();
  }
  return {};
}

} // namespace

void Check_Parameter_Values(const pugi::xml_node& Device, const TGSDML& Description, const TNetwork_Place& Place,
                            std::vector<TParameter_Value_Warning>& Warnings)
{
  For_Each_Element(Device.child(Network_Xml::Slots), [&](const pugi::xml_node& Slot, int) {
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int) {
      const TRecordDataList* Records =
          Described_Records(Description, Device, Slot, Attribute_Text(Subslot, Network_Xml::Submodule_ID));
      For_Each_Element(Subslot.child(Network_Xml::Parameters), [&](const pugi::xml_node& Group, int) {
        const int32_t Index = Number_In(Group, Network_Xml::Index);
        For_Each_Element(Group, [&](const pugi::xml_node& Param, int Position) {
          TParameter_Value_Warning Warning;
          Warning.Value = Trim_Text(Attribute_Text(Param, Network_Xml::Value));
          Warning.Data_Type = Attribute_Text(Param, Network_Xml::DataType);
          const int32_t Bit_Length = Number_In(Param, Network_Xml::BitLength);
          const std::string Allowed = Allowed_Values_Of(Records, Index, Position, Warning.Data_Type);
          Warning.Fault = Check_Parameter_Value(Warning.Value, Warning.Data_Type, Bit_Length, Allowed);
          if (Warning.Fault == TValue_Fault::None) return;
          Warning.Device = Place.Device;
          Warning.Station = Place.Station;
          Warning.Slot = Number_In(Slot, Network_Xml::SlotNumber);
          Warning.Subslot = Number_In(Subslot, Network_Xml::SubslotNumber);
          Warning.Record_Index = Index;
          Warning.Parameter = Attribute_Text(Param, Network_Xml::Name);
          Warning.Default_Value = Attribute_Text(Param, Network_Xml::DefaultValue);
          Warning.Accepted = Accepted_Values(Warning.Data_Type, Bit_Length, Allowed);
          Warnings.push_back(std::move(Warning));
        });
      });
    });
  });
}

std::string TParameter_Value_Warning::Text() const
{
  std::string Why;
  switch (Fault) {
  case TValue_Fault::Not_A_Number: Why = "is not a number of type " + Data_Type; break;
  case TValue_Fault::Outside_Type: Why = "lies outside the range of " + Data_Type + " (" + Accepted + ")"; break;
  case TValue_Fault::Outside_Bits: Why = "does not fit the bits of the " + Data_Type + " (" + Accepted + ")"; break;
  case TValue_Fault::Outside_Allowed: Why = "lies outside the allowed values " + Accepted; break;
  case TValue_Fault::None: Why = "fits"; break;
  }
  return "device " + std::to_string(Device) + " \"" + Station + "\", slot " + std::to_string(Slot) + ", subslot " +
         std::to_string(Subslot) + ", record index " + std::to_string(Record_Index) + ", parameter \"" + Parameter +
         "\": value \"" + Value + "\" " + Why + "; default \"" + Default_Value + "\"";
}

std::string Listed_Warnings(const std::vector<TParameter_Value_Warning>& Warnings)
{
  std::string Text;
  for (size_t I = 0; I < Warnings.size() && I < Max_Listed_Warnings; ++I) Text += (I ? "\n" : "") + Warnings[I].Text();
  if (Warnings.size() > Max_Listed_Warnings) {
    Text += "\n... and " + std::to_string(Warnings.size() - Max_Listed_Warnings) + " more";
  }
  return Text;
}
