/*
 * Walks every slot, subslot, parameter group and parameter of a device element and collects a
 * located problem for each value that Value_Problem rejects. For each subslot, the described
 * records of its submodule are looked up once in the decoded description. The search tries the
 * plug-in submodule list, then the virtual submodules of the slot's module, then the access
 * point's virtual and system-defined submodules. Within those records, a parameter's allowed
 * values are found by record index and the parameter's position in its group. They are used only
 * while the data type is unchanged.
 */
#include "image/ValueWarnings.h"

#include <string>

#include "gsdml/GSDML.h"
#include "image/NetworkAttributes.h"
#include "network/NetworkXmlNames.h"
#include "text/TextRoutines.h"

namespace {

const TRecordDataList* Virtual_Records(const TVirtualSubmoduleList* List, const std::string& Submodule_ID)
{
  if (!List) return nullptr;
  for (const auto& Item : List->VirtualSubmoduleItelList) {
    // The first item with the ID wins. A null list or no match gives null, so the caller goes on
    // to its next source.
    if (Item->ID == Submodule_ID) return Item->RecordDataList.get();
  }
  return nullptr;
}

const TRecordDataList* System_Records(const TSystemDefinedSubmoduleList* List, const std::string& Submodule_ID)
{
  if (!List) return nullptr;
  // The interface submodule is tried before the ports.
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
const TRecordDataList* Described_Records(const TGSDML* Description, const pugi::xml_node& Device,
                                         const pugi::xml_node& Slot, const std::string& Submodule_ID)
{
  // A missing level gives null records, and Allowed_Values_Of then returns empty.
  if (!Description || !Description->ProfileBody || !Description->ProfileBody->ApplicationProcess) return nullptr;
  const TApplicationProcess& Process = *Description->ProfileBody->ApplicationProcess;
  if (Process.SubmoduleList) {
    // A plug-in submodule with this ID is returned even when the slot's module or the access point
    // also holds one.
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
  // The access point is found by the device element's name and category attributes.
  const TDeviceAccessPointItem* Access_Point = Process.DeviceAccessPointList->Get_DeviceAccessPointItem(
      Attribute_Text(Device, Network_Xml::DeviceName), Attribute_Text(Device, Network_Xml::DeviceCategoryRef),
      *Description);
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
    // Only the first record with this index is consulted. If its reference list is too short, the
    // result is empty without looking at later records that have the same index.
    if (Record->Index_ != Index) continue;
    const auto& References = Record->RecordDataReferenceList;
    if (static_cast<size_t>(Position) >= References.size()) return {};
    const TRecordDataReference& Reference = *References[static_cast<size_t>(Position)];
    // The match goes by position, not by name. A type that differs from the description's drops
    // the allowed values, so values meant for another type are not applied.
    return Reference.DataType == Type ? Reference.AllowedValues : std::string();
  }
  return {};
}

} // namespace

void Check_Parameter_Values(const pugi::xml_node& Device, const TGSDML* Description,
                            std::vector<TValue_Problem>& Problems)
{
  For_Each_Element(Device.child(Network_Xml::Slots), [&](const pugi::xml_node& Slot, int) {
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int) {
      const TRecordDataList* Records =
          Described_Records(Description, Device, Slot, Attribute_Text(Subslot, Network_Xml::Submodule_ID));
      For_Each_Element(Subslot.child(Network_Xml::Parameters), [&](const pugi::xml_node& Group, int) {
        // The record index is read once per group and shared by all of its parameters.
        const int32_t Index = Number_In(Group, Network_Xml::Index);
        For_Each_Element(Group, [&](const pugi::xml_node& Param, int Position) {
          const std::string Type = Attribute_Text(Param, Network_Xml::DataType);
          const int32_t Bit_Length = Number_In(Param, Network_Xml::BitLength);
          TValue_Problem Problem = Value_Problem(Attribute_Text(Param, Network_Xml::Value), Type, Bit_Length,
                                                 Allowed_Values_Of(Records, Index, Position, Type));
          // A value that fits adds nothing. The location fields below are filled only for reported
          // problems.
          if (Problem.Fault == TValue_Fault::None) return;
          Problem.Slot = Number_In(Slot, Network_Xml::SlotNumber);
          Problem.Subslot = Number_In(Subslot, Network_Xml::SubslotNumber);
          Problem.Record_Index = Index;
          Problem.Parameter = Attribute_Text(Param, Network_Xml::Name);
          Problem.Byte_Offset = Number_In(Param, Network_Xml::ByteOffset);
          Problem.Bit_Offset = Number_In(Param, Network_Xml::BitOffset);
          Problems.push_back(std::move(Problem));
        });
      });
    });
  });
}
