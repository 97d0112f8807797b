// Device entry and position rules: where each submodule's bytes lie in the converter's
// input and output image. Every submodule takes its data plus one status byte on the side
// it has data, and one status byte on the other side, matching the IO data objects and
// consumer statuses of the communication relations.
#include <algorithm>
#include <string>

#include "image/CharacterBytes.h"
#include "image/DeviceBuilders.h"
#include "image/FieldFit.h"
#include "network/NetworkXmlNames.h"
#include "text/TextRoutines.h"

namespace {

constexpr int32_t Option_Map_Only_Data = 1;
constexpr int32_t Option_Different_Word = 2;
constexpr uint32_t Option_New_Session_SPI = 1;
constexpr int32_t Status_Byte = 1;

} // namespace

void Build_Device_Rule(const pugi::xml_node& Device, int Position, TNetwork_Tables& Tables, const TNetwork_Place& Place)
{
  TPROFINET_Master_Rule& Rule = Tables.Rules[Position];
  IP_Text_To_Bytes(Trim_Text(Attribute_Text(Device, Network_Xml::IPAddress)), Rule.IP_Address);
  Rule.Options = Flag_Is(Device, Network_Xml::NewSessionSPI, Network_Xml::Device_Flag_Set) ? Option_New_Session_SPI : 0;

  For_Each_Element(Device.child(Network_Xml::Slots), [&](const pugi::xml_node& Slot, int Slot_Position) {
    if (!Has_Module(Slot)) return;
    For_Each_Element(Slot.child(Network_Xml::Subslots), [&](const pugi::xml_node& Subslot, int Subslot_Position) {
      if (!Is_Qualifying(Subslot)) return;
      TNetwork_Place Here = Place;
      Here.Slot = Slot_Position + 1;
      Here.Subslot = Subslot_Position + 1;
      const int32_t In = Data_Length_In(Subslot, Network_Xml::Submodule_LenIN, Here);
      const int32_t Out = Data_Length_In(Subslot, Network_Xml::Submodule_LenOUT, Here);
      const int32_t Flags =
          (Flag_Is(Subslot, Network_Xml::Status, Network_Xml::Mapping_Flag_Set) ? Option_Map_Only_Data : 0) +
          (Flag_Is(Subslot, Network_Xml::Word_Pos, Network_Xml::Mapping_Flag_Set) ? Option_Different_Word : 0);
      int32_t Quantity_In = Status_Byte;
      int32_t Quantity_Out = Status_Byte;
      if (In != 0 || Out != 0) {
        Quantity_In = (In > 0 ? In + Status_Byte : 0) + (Out > 0 ? Status_Byte : 0);
        Quantity_Out = (In > 0 ? Status_Byte : 0) + (Out > 0 ? Out + Status_Byte : 0);
      }
      const auto Offset_In =
          static_cast<int32_t>(Fitting(Tables.Running_Offset_In, I32_Field_Max, "input offset", Here));
      const auto Offset_Out =
          static_cast<int32_t>(Fitting(Tables.Running_Offset_Out, I32_Field_Max, "output offset", Here));
      Rule.Pos_In_Arr.push_back({0, Quantity_In, Offset_In, Flags});
      Rule.Pos_Out_Arr.push_back({0, Quantity_Out, Offset_Out, Flags});
      Tables.Running_Offset_In += Quantity_In;
      Tables.Running_Offset_Out += Quantity_Out;
      // The device entry holds the device's total input and output bytes in 16 bits.
      Rule.PROFINET_Len_In = Fitting_U16(Rule.PROFINET_Len_In + Quantity_In, "device input length", Here);
      Rule.PROFINET_Len_Out = Fitting_U16(Rule.PROFINET_Len_Out + Quantity_Out, "device output length", Here);
    });
  });

  const std::vector<uint8_t> Name = Character_Low_Bytes(Trim_Text(Attribute_Text(Device, Network_Xml::NameOfStation)),
                                                        Rule.PROFINET_Device_Name.size());
  std::copy(Name.begin(), Name.end(), Rule.PROFINET_Device_Name.begin());

  // Both go to 16-bit fields of the communication relations; the send clock must also stay
  // below the ratio in Time_Poll.
  const uint32_t Ratio =
      Fitting_U16(Value_Of(Device, Network_Xml::ReductionRadio, Place), Network_Xml::ReductionRadio, Place);
  const uint32_t Send_Clock =
      Fitting_U16(Value_Of(Device, Network_Xml::SendClock, Place), Network_Xml::SendClock, Place);
  Rule.Time_Poll = Ratio * Time_Poll_Ratio_Scale + Send_Clock;
}
