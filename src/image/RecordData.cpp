// The parameter records the converter writes to a device at connect time: for every
// subslot of the network file, placed or not, each "ParamGroup" becomes one record of
// "Length" bytes holding its constant data and then its parameters' values.
#include <string>

#include "image/CompileStop.h"
#include "image/DeviceBuilders.h"
#include "image/FieldFit.h"
#include "image/ImageLayout.h"
#include "image/ParameterValue.h"
#include "network/NetworkXmlNames.h"
#include "text/TextRoutines.h"

namespace {

// Builds one record descriptor from its slot, subslot and group nodes, and adds the record's
// length to Record_Bytes, the running total passed in by reference. Every failure throws
// TCompile_Stop with the place text.
TData_Prm_Description Build_Record(const pugi::xml_node& Slot, const pugi::xml_node& Subslot,
                                   const pugi::xml_node& Group, const TNetwork_Place& Here, uint64_t& Record_Bytes)
{
  TData_Prm_Description Record;
  const int32_t Length = Value_Of(Group, Network_Xml::Length, Here);
  // A subslot without an "API" attribute gets API 0; with one, its trimmed text is read as an
  // unsigned number, and the attribute name and place go along for the message.
  Record.API = Subslot.attribute(Network_Xml::API)
                   ? Unsigned_Number_Text(Trim_Text(Attribute_Text(Subslot, Network_Xml::API)), Network_Xml::API, Here)
                   : 0;
  Record.Slot = Fitting_U16(Value_Of(Slot, Network_Xml::SlotNumber, Here), Network_Xml::SlotNumber, Here);
  Record.Subslot = Fitting_U16(Value_Of(Subslot, Network_Xml::SubslotNumber, Here), Network_Xml::SubslotNumber, Here);
  Record.Index = Fitting_U16(Value_Of(Group, Network_Xml::Index, Here), Network_Xml::Index, Here);
  // The length sizes a buffer and the image: never trust it unchecked.
  if (Length < 0 || static_cast<size_t>(Length) > Bank2_Room) {
    throw TCompile_Stop(Text_Record_Length_Invalid, Here.Text() + " (slot " + std::to_string(Record.Slot) +
                                                        ", subslot " + std::to_string(Record.Subslot) +
                                                        ", record index " + std::to_string(Record.Index) +
                                                        "): \"Length\" " + std::to_string(Length) +
                                                        " is outside 0 to " + std::to_string(Bank2_Room));
  }
  Record.Len = static_cast<uint32_t>(Length);
  Record_Bytes += Record.Len;
  // The total spans every record added through the same Record_Bytes, not just this device's. If
  // earlier records hold Bank2_Room - 4 bytes, a record of 8 stops the compile. The total is
  // 64-bit and each record adds at most Bank2_Room.
  if (Record_Bytes > Bank2_Room) {
    throw TCompile_Stop(Text_Network_Block_Too_Large, Here.Text() + ": the parameter records exceed the " +
                                                          std::to_string(Bank2_Room) + " bytes of bank 2");
  }

  TByte_Writer Data(Record.Len);
  // The buffer is zeroed first, so bytes that neither the constant data nor any parameter writes
  // stay 0.
  Data.Put_Fill(0, Record.Len);
  const std::string Constant = Trim_Text(Attribute_Text(Group, Network_Xml::DataConst));
  // Constant data goes in at "DataByteOffset" before any parameter is written. An empty or blank
  // attribute writes nothing.
  if (!Constant.empty()) Put_Byte_List(Constant, Value_Of(Group, Network_Xml::DataByteOffset, Here), Data);
  For_Each_Element(Group, [&](const pugi::xml_node& Param, int Param_Position) {
    TNetwork_Place At_Param = Here;
    // Parameter numbers in messages count from 1, like the slot, subslot and record numbers set by
    // the caller.
    At_Param.Param = Param_Position + 1;
    Put_Parameter_Value(Param, Data, At_Param);
  });
  Record.Data = Data.Take();
  return Record;
}

} // namespace

// Replaces the record list of the device at Position with one record per parameter group, in file
// order: slot, then subslot, then group. Tables.Record_Bytes is not reset here.
void Build_Record_Data(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables, const TNetwork_Place& Place)
{
  std::vector<TData_Prm_Description>& Records = Tables.Records[Position].Device_Data;
  Records.clear();
  For_Each_Element(Device.child(Network_Xml::Slots), [&](const pugi::xml_node& Slot, int Slot_Position) {
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int Subslot_Position) {
      For_Each_Element(Subslot.child(Network_Xml::Parameters), [&](const pugi::xml_node& Group, int Group_Position) {
        // The place holds 1-based positions of the elements in the file, not the slot or subslot
        // numbers, which Build_Record reads from the attributes.
        TNetwork_Place Here = Place;
        Here.Slot = Slot_Position + 1;
        Here.Subslot = Subslot_Position + 1;
        Here.Record = Group_Position + 1;
        Records.push_back(Build_Record(Slot, Subslot, Group, Here, Tables.Record_Bytes));
      });
    });
  });
}
