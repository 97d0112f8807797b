// Parameter records of the network model: what a record keeps from the description, the
// named values, and copies that never share anything with their source.
#include <gtest/gtest.h>

#include "network/GsdmlFixture.h"
#include "records/ParameterRecords.h"

namespace {

// A submodule with a safety record, a record of three fields (one with three named values,
// one naming a value item that does not exist, one without) and a second empty record.
std::unique_ptr<TPROFINET_Device> Device_With_Records()
{
  TGsdml_Parts Parts;
  Parts.Dap_Attributes = R"(PhysicalSlots="0" FixedInSlots="0")";
  Parts.Dap_Children = R"(<VirtualSubmoduleList><VirtualSubmoduleItem ID="V"><IOData/><RecordDataList>
<F_ParameterRecordDataItem F_ParamDescCRC="1" Index="0x400"><F_Check_iPar/><F_SIL/><F_CRC_Length/><F_Block_ID/>
<F_Par_Version/><F_Source_Add/><F_Dest_Add/><F_WD_Time/><F_Par_CRC/></F_ParameterRecordDataItem>
<ParameterRecordDataItem Index="0x64" Length="8"><Name TextId="Settings"/><Const ByteOffset="2" Data="0x01,0x02"/>
<Ref TextId="Mode" DataType="Unsigned8" ByteOffset="0" DefaultValue="1" AllowedValues="0..3" ValueItemTarget="VI"/>
<Ref TextId="Unit" DataType="Unsigned8" ByteOffset="1" BitOffset="3" BitLength="2" ValueItemTarget="NOPE"/>
<Ref TextId="Limit" DataType="Unsigned16" ByteOffset="4" Length="2" DefaultValue="100"/>
</ParameterRecordDataItem>
<ParameterRecordDataItem Index="5" Length="1"><Name TextId="Empty"/></ParameterRecordDataItem>
</RecordDataList></VirtualSubmoduleItem></VirtualSubmoduleList>)";
  Parts.Values = R"(<ValueItem ID="VI"><Assignments><Assign Content="0" TextId="Off"/><Assign Content="2" TextId="On"/>
<Assign Content="two" TextId="Auto"/></Assignments></ValueItem>)";
  return Build_Device(Parts);
}

TEST(ParameterRecords, KeepTheDescriptionOfEveryRecordButTheSafetyOne)
{
  const auto Device = Device_With_Records();
  ASSERT_EQ(Device->SlotList.size(), 1u);
  const TPROFINET_Submodule& Submodule = *Device->Candidates->AccessPointModule->Owned_Submodules.at(0);
  const TParamGroupList& Records = Submodule.ParametersList;
  ASSERT_EQ(Records.size(), 2u);
  EXPECT_EQ(Records[0].GroupName, "Settings");
  EXPECT_EQ(Records[0].Ind, 100);
  EXPECT_EQ(Records[0].Length, 8);
  EXPECT_EQ(Records[0].DataConst, "0x01,0x02");
  EXPECT_EQ(Records[0].DataByteOffset, 2);
  EXPECT_EQ(Records[1].GroupName, "Empty");
  EXPECT_TRUE(Records[1].Parameters_List.empty());

  const std::vector<TParam>& Params = Records[0].Parameters_List;
  ASSERT_EQ(Params.size(), 3u);
  EXPECT_EQ(Params[0].Name, "Mode");
  EXPECT_EQ(Params[0].DataType, "Unsigned8");
  EXPECT_EQ(Params[0].DefaultValue, "1");
  EXPECT_EQ(Params[0].AllowedValues, "0..3");
  EXPECT_EQ(Params[1].ByteOffset, 1);
  EXPECT_EQ(Params[1].BitOffset, 3);
  EXPECT_EQ(Params[1].BitLength, 2);
  EXPECT_EQ(Params[2].ByteOffset, 4);
  EXPECT_EQ(Params[2].Length, 2);
  for (const TParam& Param : Params) {
    EXPECT_EQ(Param.Value, "");
    EXPECT_EQ(Param.Mnemonic, "");
  }

  // Three assignments in document order; "two" is not a number and reads as 0.
  ASSERT_EQ(Params[0].DiscreteList.size(), 3u);
  EXPECT_EQ(Params[0].DiscreteList[1].Value, 2);
  EXPECT_EQ(Params[0].DiscreteList[2].Value, 0);
  EXPECT_EQ(Params[0].DiscreteSL, (std::vector<std::string>{"Off", "On", "Auto"}));
  // A value item that does not exist gives no named values.
  EXPECT_TRUE(Params[1].DiscreteList.empty());
  EXPECT_TRUE(Params[1].DiscreteSL.empty());

  // The subslot starts with its own copy of the records.
  EXPECT_EQ(Device->SlotList[0]->SubSlotList.at(0).ParametersList.size(), 2u);
}

TEST(ParameterRecords, LookUpNamedValuesByNumberAndByText)
{
  const auto Device = Device_With_Records();
  const TParam& Mode =
      Device->Candidates->AccessPointModule->Owned_Submodules.at(0)->ParametersList[0].Parameters_List[0];
  EXPECT_EQ(Mode.GetDiscreteByValue(2), "On");
  EXPECT_EQ(Mode.GetDiscreteByValue(0), "Off"); // the first item of that number
  EXPECT_EQ(Mode.GetDiscreteByValue(9), "");
  EXPECT_EQ(Mode.GetValueByDiscrete("Auto"), 0);
  EXPECT_EQ(Mode.GetValueByDiscrete("on"), -1);
  EXPECT_EQ(Mode.GetValueByDiscrete(""), -1);
}

TEST(ParameterRecords, CopiesAreDeepAndRebuildTheNameList)
{
  TParamGroupList Source(1);
  TParam Param;
  Param.Value = "1";
  Param.Mnemonic = "m";
  Param.DiscreteList = {{0, "Off"}, {1, "On"}};
  Param.DiscreteSL = {"stale"};
  Source[0].Parameters_List.push_back(Param);

  TPROFINET_Subslot Subslot;
  Subslot.CopySubmoduleParamGroupList(Source);
  TParam& Copy = Subslot.ParametersList.at(0).Parameters_List.at(0);
  EXPECT_EQ(Copy.Value, "1");
  EXPECT_EQ(Copy.Mnemonic, "m");
  EXPECT_EQ(Copy.DiscreteSL, (std::vector<std::string>{"Off", "On"}));

  Copy.Value = "0";
  Copy.DiscreteList[0].Text = "Changed";
  EXPECT_EQ(Source[0].Parameters_List[0].Value, "1");
  EXPECT_EQ(Source[0].Parameters_List[0].DiscreteList[0].Text, "Off");

  Subslot.Clear_SubmoduleParamGroup_List();
  EXPECT_TRUE(Subslot.ParametersList.empty());
}

} // namespace
