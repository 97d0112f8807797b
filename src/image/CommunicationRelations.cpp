// The input and output IO communication relations of a device. Both frames list, API by
// API, every expected submodule: on the side where it has data an IO data object (data
// plus provider status), on the other side a consumer status. A submodule without any
// data still exchanges a status on both sides.
#include <string>

#include "image/DeviceBuilders.h"
#include "image/FieldFit.h"
#include "image/RecordBytes.h"
#include "network/NetworkXmlNames.h"

namespace {

// Each data object is followed by one provider status byte, and each consumer status takes one
// byte of the frame.
constexpr int32_t Status_Byte = 1;

struct TFrame_Lists {
  std::vector<TSubModDef> Data_Objects;
  std::vector<TSubModDef> Consumer_Statuses;
};

// A big-endian 16-bit count, then slot, subslot and frame offset as 16-bit values per entry: 2 + 6
// * n bytes.
void Put_Triples(const std::vector<TSubModDef>& List, TByte_Writer& Data)
{
  Data.Put_U16_BE(static_cast<uint16_t>(List.size()));
  for (const TSubModDef& D : List) {
    Data.Put_U16_BE(static_cast<uint16_t>(D.Slot));
    Data.Put_U16_BE(static_cast<uint16_t>(D.Subslot));
    Data.Put_U16_BE(static_cast<uint16_t>(D.offset));
  }
}

// One API block: the API number, then the data-object list, then the consumer-status list.
void Put_Api_Block(uint32_t Api, const TFrame_Lists& Lists, TByte_Writer& Data)
{
  Data.Put_U32_BE(Api);
  Put_Triples(Lists.Data_Objects, Data);
  Put_Triples(Lists.Consumer_Statuses, Data);
}

// Fields shared by the input and the output relation; Num_Api is the number of API blocks that
// Data will hold.
TIOCR_API_Description Relation(uint16_t Type, uint16_t Frame_Id, uint16_t Send_Clock, uint16_t Ratio, size_t Apis)
{
  TIOCR_API_Description R;
  R.IOCR = Type;
  R.FrameID = Frame_Id;
  R.SendClockFactor = Send_Clock;
  R.ReductionRate = Ratio;
  R.WatchDogRatio = Iocr_Watchdog_Factor;
  R.DataHoldFactor = Iocr_Data_Hold_Factor;
  R.IOCRTagHeader = Iocr_Tag_Header;
  R.Num_Api = static_cast<uint16_t>(Apis);
  return R;
}

} // namespace

void Build_Communication_Relations(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables,
                                   const TNetwork_Place& Place)
{
  // Cleared first, so a device without any expected subslot ends with no relations at all instead
  // of earlier ones.
  std::vector<TIOCR_API_Description>& Relations = Tables.Relations[Position].Device_IOCR;
  Relations.clear();
  const pugi::xml_node Slots = Device.child(Network_Xml::Slots);

  // Every slot counts here, also one without a module.
  std::vector<uint32_t> Apis;
  // The APIs gathered here set how many API blocks both frames get and the order in which they are
  // written.
  For_Each_Element(Slots, [&](const pugi::xml_node& Slot, int Slot_Position) {
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int Subslot_Position) {
      TNetwork_Place Here = Place;
      Here.Slot = Slot_Position + 1;
      Here.Subslot = Subslot_Position + 1;
      if (Is_Expected(Subslot)) Add_API(Apis, Unsigned_Number_In(Subslot, Network_Xml::API, Here));
    });
  });
  // No expected subslot: the device gets neither relation.
  if (Apis.empty()) return;

  const uint16_t Send_Clock =
      Fitting_U16(Value_Of(Device, Network_Xml::SendClock, Place), Network_Xml::SendClock, Place);
  const uint16_t Ratio =
      Fitting_U16(Value_Of(Device, Network_Xml::ReductionRadio, Place), Network_Xml::ReductionRadio, Place);
  TIOCR_API_Description Input = Relation(Iocr_Type_Input, Iocr_Frame_Id_Input, Send_Clock, Ratio, Apis.size());
  TIOCR_API_Description Output = Relation(Iocr_Type_Output, Iocr_Frame_Id_Output, Send_Clock, Ratio, Apis.size());
  TByte_Writer Input_Data = Record_Writer();
  TByte_Writer Output_Data = Record_Writer();
  // The offsets are not reset per API: each API block's entries continue from where the previous
  // API's entries ended, because one frame carries all of them.
  int64_t Input_Offset = 0;
  int64_t Output_Offset = 0;
  for (const uint32_t Api : Apis) {
    TFrame_Lists In;
    TFrame_Lists Out;
    For_Each_Element(Slots, [&](const pugi::xml_node& Slot, int Slot_Position) {
      if (!Has_Module(Slot)) return;
      For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int Subslot_Position) {
        TNetwork_Place Here = Place;
        Here.Slot = Slot_Position + 1;
        Here.Subslot = Subslot_Position + 1;
        // Only subslots of the API in hand join this block.
        if (!Is_Expected(Subslot) || Unsigned_Number_In(Subslot, Network_Xml::API, Here) != Api) return;
        const auto Triple = [&](int64_t Offset) {
          return TSubModDef{
              Fitting_U16(Value_Of(Slot, Network_Xml::SlotNumber, Here), Network_Xml::SlotNumber, Here),
              Fitting_U16(Value_Of(Subslot, Network_Xml::SubslotNumber, Here), Network_Xml::SubslotNumber, Here),
              Fitting_U16(Offset, "frame offset", Here)};
        };
        const int32_t Length_In = Data_Length_In(Subslot, Network_Xml::Submodule_LenIN, Here);
        const int32_t Length_Out = Data_Length_In(Subslot, Network_Xml::Submodule_LenOUT, Here);
        // A subslot with neither input nor output data still takes the input side: a data object
        // of length 0 plus its status byte.
        const bool Has_Input_Side = Length_In > 0 || (Length_In == 0 && Length_Out == 0);
        // Order of the three steps fixes the offsets. With both offsets at 0, a subslot with 4
        // input bytes gets an input data object at 0 (input offset then 5) and an output consumer
        // status at 0 (output offset 1). A following subslot with only 2 output bytes gets an
        // input consumer status at 5 (then 6) and an output data object at 1 (then 4).
        if (Has_Input_Side) {
          In.Data_Objects.push_back(Triple(Input_Offset));
          Input_Offset += Length_In + Status_Byte;
        }
        if (Length_Out > 0) {
          In.Consumer_Statuses.push_back(Triple(Input_Offset));
          Input_Offset += Status_Byte;
          Out.Data_Objects.push_back(Triple(Output_Offset));
          Output_Offset += Length_Out + Status_Byte;
        }
        if (Has_Input_Side) {
          Out.Consumer_Statuses.push_back(Triple(Output_Offset));
          Output_Offset += Status_Byte;
        }
      });
    });
    Put_Api_Block(Api, In, Input_Data);
    Put_Api_Block(Api, Out, Output_Data);
  }
  // Each relation's Data is the concatenated API blocks built above, one per API in the same order
  // in both frames.
  Input.Data = Take_Record_Data(Input_Data, Place);
  Output.Data = Take_Record_Data(Output_Data, Place);
  // Len is the byte length of that data and must fit in 16 bits.
  Input.Len = Fitting_U16(static_cast<int64_t>(Input.Data.size()), "input relation data length", Place);
  Output.Len = Fitting_U16(static_cast<int64_t>(Output.Data.size()), "output relation data length", Place);
  Relations.push_back(std::move(Input));
  Relations.push_back(std::move(Output));
}
