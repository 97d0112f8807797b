// Expected submodules of the connect request, one record per slot with a module: for
// each API of the slot an API block with the slot's module and every expected submodule
// with its data descriptions. The device compares them with what is plugged; a mismatch
// gives a module diff instead of a running connection.
#include <optional>
#include <string>

#include "image/DescriptionApis.h"
#include "image/DeviceBuilders.h"
#include "image/FieldFit.h"
#include "image/RecordBytes.h"
#include "network/NetworkXmlNames.h"

namespace {

void Put_Data_Description(uint16_t Type, int32_t Length, TByte_Writer& Data)
{
  Data.Put_U16_BE(Type);
  Data.Put_U16_BE(static_cast<uint16_t>(Length));
  Data.Put_U8(Iocs_Length);
  Data.Put_U8(Iops_Length);
}

void Put_Submodule(const pugi::xml_node& Subslot, TByte_Writer& Data, const TNetwork_Place& Place)
{
  const int32_t In = Data_Length_In(Subslot, Network_Xml::Submodule_LenIN, Place);
  const int32_t Out = Data_Length_In(Subslot, Network_Xml::Submodule_LenOUT, Place);
  Data.Put_U16_BE(Fitting_U16(Number_In(Subslot, Network_Xml::SubslotNumber), Network_Xml::SubslotNumber, Place));
  Data.Put_U32_BE(Unsigned_Number_In(Subslot, Network_Xml::Submodule_IdentNumber, Place));
  Data.Put_U16_BE(static_cast<uint16_t>((In > 0 ? Submodule_Has_Input : 0) | (Out > 0 ? Submodule_Has_Output : 0)));
  // A submodule without data still carries an input description of length 0.
  if (In > 0 || (In == 0 && Out == 0)) Put_Data_Description(Data_Description_Input, In, Data);
  if (Out > 0) Put_Data_Description(Data_Description_Output, Out, Data);
}

} // namespace

void Build_Expected_Submodules(const pugi::xml_node& Device, const TGSDML& Description, int Position,
                               TNetwork_Tables& Tables, const TNetwork_Place& Place)
{
  std::vector<TESMB_API_Description>& Records = Tables.Expected[Position].Device_ESMB;
  Records.clear();
  const std::string Device_Name = Attribute_Text(Device, Network_Xml::DeviceName);
  const std::string Category = Attribute_Text(Device, Network_Xml::DeviceCategoryRef);
  For_Each_Element(Device.child(Network_Xml::Slots), [&](const pugi::xml_node& Slot, int Slot_Position) {
    if (!Has_Module(Slot)) return;
    TNetwork_Place Here = Place;
    Here.Slot = Slot_Position + 1;
    std::vector<std::pair<pugi::xml_node, TNetwork_Place>> Expected;
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int Subslot_Position) {
      TNetwork_Place At_Subslot = Here;
      At_Subslot.Subslot = Subslot_Position + 1;
      if (Is_Expected(Subslot)) Expected.emplace_back(Subslot, At_Subslot);
    });

    TSlot_Apis Apis;
    if (Slot_Position == 0) {
      // The first slot element holds the access point, whatever its number.
      const std::optional<TSlot_Apis> Access_Point = Access_Point_Apis(Description, Device_Name, Category);
      if (!Access_Point) return;
      Apis = *Access_Point;
    } else {
      std::vector<std::string> Submodule_IDs;
      for (const auto& [Subslot, At_Subslot] : Expected)
        Submodule_IDs.push_back(Attribute_Text(Subslot, Network_Xml::Submodule_ID));
      Apis.Apis = Module_Apis(Description, Attribute_Text(Slot, Network_Xml::Module_ID), Submodule_IDs);
      Apis.Slot_Number = Number_In(Slot, Network_Xml::SlotNumber);
      Apis.Module_Ident_Number = Unsigned_Number_In(Slot, Network_Xml::ModuleIdentNumber, Here);
    }

    TESMB_API_Description Record;
    // The access point's slot comes from the description, the others from the network file.
    const uint16_t Slot_Number =
        Fitting_U16(Apis.Slot_Number, Slot_Position == 0 ? "FixedInSlots" : Network_Xml::SlotNumber, Here);
    Record.NumerofApi = static_cast<uint16_t>(Apis.Apis.size());
    TByte_Writer Data = Record_Writer();
    for (const uint32_t Api : Apis.Apis) {
      Data.Put_U32_BE(Api);
      Data.Put_U16_BE(Slot_Number);
      Data.Put_U32_BE(Apis.Module_Ident_Number);
      Data.Put_U16_BE(Module_Properties);
      Data.Put_U16_BE(static_cast<uint16_t>(Expected.size()));
      // Every API block lists all the slot's submodules, whatever API each belongs to.
      for (const auto& [Subslot, At_Subslot] : Expected) Put_Submodule(Subslot, Data, At_Subslot);
    }
    Record.Data = Take_Record_Data(Data, Here);
    Record.Len = Fitting_U16(static_cast<int64_t>(Record.Data.size()), "expected-submodule data length", Here);
    Records.push_back(std::move(Record));
  });
}
