// Parameter records of a device: header fields, constant data and the checks that keep a
// hand-edited network file from sizing the image.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "image/CompileStop.h"
#include "image/DeviceBuilders.h"
#include "image/ImageTestSupport.h"

namespace {

// A device with one slot and one subslot holding the given "ParamGroup" elements.
std::vector<TData_Prm_Description> Records(const std::string& Groups,
                                           const std::string& Subslot_Attributes = "API=\"0\"")
{
  // Every group is placed in slot 3, subslot 2 of device number 4, and only that device's records
  // are returned.
  pugi::xml_document Doc;
  const std::string Xml =
      "<Device><Slots><Slot Module_ID=\"M\" SlotNumber=\"3\"><Subslots><Subslot SubslotNumber=\"2\" " +
      Subslot_Attributes + "><Parameters>" + Groups + "</Parameters></Subslot></Subslots></Slot></Slots></Device>";
  EXPECT_TRUE(Doc.load_string(Xml.c_str()));
  TNetwork_Tables Tables;
  Build_Record_Data(Doc.child("Device"), 4, Tables, TNetwork_Place());
  return Tables.Records[4].Device_Data;
}

} // namespace

TEST(RecordData, HeaderAndConstantData)
{
  // In "0x01, 300, abc, 0x02", 300 and abc are skipped, so 0x02 lands at byte 1. Bytes up to
  // Length are zero. "1,2,3,4,5" at offset 1 is cut at length 3. A blank constant does not need
  // DataByteOffset.
  const auto R =
      Records(R"(<ParamGroup Index="0x10" DataConst="0x01, 300, abc, 0x02" DataByteOffset="0" Length="6"/>)"
              R"(<!-- between records --><ParamGroup Index="17" DataConst="1,2,3,4,5" DataByteOffset="1" Length="3"/>)"
              R"(<ParamGroup Index="18" DataConst=" " Length="2"/>)",
              R"(API=" 7 ")");
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[0].Len, 6u);
  EXPECT_EQ(R[0].API, 7u); // trimmed
  EXPECT_EQ(R[0].Slot, 3);
  EXPECT_EQ(R[0].Subslot, 2);
  EXPECT_EQ(R[0].Index, 16);
  EXPECT_EQ(R[0].Data, (TBytes{0x01, 0x02, 0x00, 0x00, 0x00, 0x00})); // 300 and abc take no position
  EXPECT_EQ(R[1].Data, (TBytes{0x00, 0x01, 0x02}));                   // cut at the record's end
  EXPECT_EQ(R[2].Data, (TBytes{0x00, 0x00}));                         // blank constant: no offset needed
}

TEST(RecordData, ValuesFollowTheConstantData)
{
  // Values are written over the constant: bit 3 of 0xFF clears to 0xF7, and an empty Value takes
  // DefaultValue 9.
  const auto R = Records(R"(<ParamGroup Index="1" DataConst="0xFF,0xFF" DataByteOffset="0" Length="2">)"
                         R"(<Param DataType="Bit" Value="0" ByteOffset="0" BitOffset="3"/>)"
                         R"(<Param DataType="Unsigned8" Value="" DefaultValue="9" ByteOffset="1"/>)"
                         R"(</ParamGroup>)",
                         "");
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0].API, 0u); // no API attribute
  EXPECT_EQ(R[0].Data, (TBytes{0xF7, 0x09}));
}

TEST(RecordData, SubslotsWithoutSubmoduleStillGiveRecords)
{
  // Empty Module_ID and Submodule_ID still give the subslot's records.
  pugi::xml_document Doc;
  ASSERT_TRUE(Doc.load_string(R"(<Device><Slots>
      <Slot Module_ID="" SlotNumber="1"><Subslots><Subslot Submodule_ID="" SubslotNumber="1"><Parameters>
        <ParamGroup Index="5" Length="1"/></Parameters></Subslot></Subslots></Slot>
      </Slots></Device>)"));
  TNetwork_Tables Tables;
  Build_Record_Data(Doc.child("Device"), 0, Tables, TNetwork_Place());
  ASSERT_EQ(Tables.Records[0].Device_Data.size(), 1u);
  EXPECT_EQ(Tables.Records[0].Device_Data[0].Index, 5);
}

TEST(RecordData, StopsOnBadNumbers)
{
  struct Case {
    std::string Group;
    int Text_Index;
    const char* In_Message;
  };
  // The Length limit is 0 to 262144 inclusive, so -1 and 262145 both stop. Each 200000-byte record
  // passes on its own, but their sum stops the compile at the second group.
  const Case Cases[] = {
      {R"(<ParamGroup Index="1"/>)", Text_Compile_Stopped, "\"Length\" is missing"},
      {R"(<ParamGroup Index="x" Length="2"/>)", Text_Compile_Stopped, "\"Index\" holds \"x\""},
      {R"(<ParamGroup Index="1" Length="2" DataConst="1"/>)", Text_Compile_Stopped, "\"DataByteOffset\" is missing"},
      {R"(<ParamGroup Index="100" Length="-1"/>)", Text_Record_Length_Invalid, "record index 100"},
      {R"(<ParamGroup Index="101" Length="262145"/>)", Text_Record_Length_Invalid, "slot 3, subslot 2"},
      {R"(<ParamGroup Index="1" Length="200000"/><ParamGroup Index="2" Length="200000"/>)",
       Text_Network_Block_Too_Large, "ParamGroup 2"},
  };
  for (const Case& C : Cases) {
    try {
      Records(C.Group);
      ADD_FAILURE() << "no stop for " << C.Group;
    } catch (const TCompile_Stop& Stop) {
      EXPECT_EQ(Stop.Text_Index, C.Text_Index) << C.Group;
      EXPECT_NE(std::string(Stop.what()).find(C.In_Message), std::string::npos) << Stop.what();
      // Every stop message names the network file, whatever the cause.
      EXPECT_NE(std::string(Stop.what()).find("PROFINET_Master_Network.xml"), std::string::npos) << Stop.what();
    }
  }
}
