// Access points, modules, submodules, their IO data and the look-ups the network model and
// the image compiler use.
#include <gtest/gtest.h>

#include <string>

#include "GsdmlTestFiles.h"

using namespace gsdml_test;

namespace {

// Fixture that decodes TestDevice.xml before each test; a failed ASSERT in SetUp keeps the test
// body from running.
class GsdmlTestDevice : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(GSDML.Decode_GSDML(Data_Dir + "TestDevice.xml")) << GSDML.Failure_Reason(); }

  // Dereferences the access point list, which is only valid after SetUp has succeeded.
  const TDeviceAccessPointList& Access_Points() const { return *Process(GSDML).DeviceAccessPointList; }
  // at(0) throws if the file holds no access point.
  const TDeviceAccessPointItem& First_Access_Point() const { return *Access_Points().DevAccPointItemList.at(0); }

  TGSDML GSDML;
};

} // namespace

TEST_F(GsdmlTestDevice, AccessPointMembersAndChildren)
{
  const TDeviceAccessPointItem& Dap = First_Access_Point();
  // The ident number is read as a number, while slot ranges such as "0..8" stay text.
  EXPECT_EQ(Dap.ModuleIdentNumber, 0x100u);
  EXPECT_EQ(Dap.PhysicalSlots, "0..8");
  EXPECT_EQ(Dap.MinDeviceInterval, 32);
  EXPECT_EQ(Dap.FixedInSlots, "0");
  EXPECT_EQ(Dap.ModuleInfo->OrderNumber, "BX-100");
  EXPECT_EQ(Dap.IOConfigData->MaxInputLength, 64);
  // UseableModules is checked for presence before indexing; its entry 1 carries its own
  // FixedInSlots of "2".
  ASSERT_TRUE(Dap.UseableModules);
  EXPECT_EQ(Dap.UseableModules->ModuleItemRefList.at(1)->FixedInSlots, "2");
  EXPECT_EQ(Dap.UseableSubmodules->SubmoduleItemRefList.at(0)->SubmoduleItemTarget, "S_Analog");

  const TSystemDefinedSubmoduleList& System = *Dap.SystemDefinedSubmoduleList;
  // 0x8000 is subslot 32768, the same number used in the Get_SubslotName look-up below.
  EXPECT_EQ(System.InterfaceSubmoduleItem->SubslotNumber, 0x8000);
  const TTimingProperties& Timing = *System.InterfaceSubmoduleItem->ApplicationRelationsIntSubItem->TimingProperties;
  // Send clocks and reduction ratios keep the space-separated text of the file.
  EXPECT_EQ(Timing.SendClock, "8 16 32 64");
  EXPECT_EQ(Timing.ReductionRatio, "1 2 4 8 16");
  ASSERT_EQ(System.PortSubmoduleItemList.size(), 1u);
  EXPECT_EQ(System.PortSubmoduleItemList[0]->MaxPortTxDelay, 160);
  EXPECT_EQ(System.PortSubmoduleItemList[0]->MaxPortRxDelay, 350);

  // The access point's own relations: a missing send clock keeps its constructor value.
  const TTimingPropertiesAppRel& Relations = *Dap.ApplicationRelations->TimingProperties;
  EXPECT_EQ(Relations.SendClock, "32");
  EXPECT_EQ(Relations.ReductionRatio, "1 2 4");
}

// The second access point has none of the optional children: the linked lists are null,
// AssetManagement is false and a subslot name look-up returns an empty string.
TEST_F(GsdmlTestDevice, AccessPointWithoutOptionalChildren)
{
  const TDeviceAccessPointItem& Dap = *Access_Points().DevAccPointItemList.at(1);
  EXPECT_EQ(Dap.ApplicationRelations, nullptr);
  EXPECT_EQ(Dap.SubslotList, nullptr);
  EXPECT_EQ(Dap.VirtualSubmoduleList, nullptr);
  EXPECT_FALSE(Dap.AssetManagement);
  EXPECT_EQ(Dap.Get_SubslotName(1), "");
}

// Look-ups by display text, by ID and by subslot number; a miss gives nullptr, -1 or ""
// respectively.
TEST_F(GsdmlTestDevice, AccessPointLookUps)
{
  const TDeviceAccessPointList& List = Access_Points();
  // With an empty second argument the look-up yields DAP_A; passing "Compact stations" yields
  // DAP_B instead.
  EXPECT_EQ(List.Get_DeviceAccessPointItem("Bench Box", "", GSDML)->ID, "DAP_A");
  EXPECT_EQ(List.Get_DeviceAccessPointItem("Bench Box", "Compact stations", GSDML)->ID, "DAP_B");
  EXPECT_EQ(List.Get_DeviceAccessPointItem("Bench Box", "Cat_Compact", GSDML), nullptr); // display texts only
  EXPECT_EQ(List.Get_DeviceAccessPointItem("T_Box", "", GSDML), nullptr);
  // Get_Index_DevAccPointItem matches IDs: "DAP_B" is at index 1, while "Bench Box" is not an ID
  // and gives -1.
  EXPECT_EQ(List.Get_Index_DevAccPointItem("DAP_B"), 1);
  EXPECT_EQ(List.Get_Index_DevAccPointItem("Bench Box"), -1);
  // 32768 is the interface's subslot; subslot 2 has no entry and yields an empty name.
  EXPECT_EQ(First_Access_Point().Get_SubslotName(32768), "T_Sub_Interface");
  EXPECT_EQ(First_Access_Point().Get_SubslotName(2), "");
}

TEST_F(GsdmlTestDevice, ModulesAndTheirSubmodules)
{
  const TModuleList& Modules = *Process(GSDML).ModuleList;
  // Get_ModuleItem finds a module by ID; the "m_in" check shows the match is case-sensitive, and
  // the pointer comparison shows it returns the object in the list, not a copy.
  const TModuleItem* In = Modules.Get_ModuleItem("M_In");
  ASSERT_NE(In, nullptr);
  EXPECT_EQ(In->ModuleIdentNumber, 0x30u);
  EXPECT_EQ(Modules.Get_ModuleItem("M_Out"), Modules.ModuleItemList[1].get());
  EXPECT_EQ(Modules.Get_ModuleItem("m_in"), nullptr);

  const TVirtualSubmoduleItem& Submodule = *In->VirtualSubmoduleList->VirtualSubmoduleItelList.at(0);
  EXPECT_EQ(Submodule.API, 0x3A00u);
  const TInputOutput& Input = *Submodule.IOData->Input;
  EXPECT_EQ(Input.Consistency, "All items consistency");
  ASSERT_EQ(Input.DataItemList.size(), 3u);
  // With UseAsBits set, the data item carries named bits; entry 1 sits at bit 7.
  EXPECT_TRUE(Input.DataItemList[0]->UseAsBits);
  EXPECT_EQ(Input.DataItemList[0]->BitDataItemList.at(1)->BitOffset, 7);
  ASSERT_EQ(Input.ChannelList.size(), 1u);
  EXPECT_EQ(Input.ChannelList[0]->Data->BitLength, 8);
  // The channel has Data but no Quality element, so Quality stays null.
  EXPECT_EQ(Input.ChannelList[0]->Quality, nullptr);
  // 1 (Unsigned8) + 5 (Float32+Status8) + 6 (Length of a string type)
  EXPECT_EQ(Submodule.IOData->Get_Input(), 12);
  // The input-only submodule of M_In has no output, so Get_Output gives 0.
  EXPECT_EQ(Submodule.IOData->Get_Output(), 0);

  const TVirtualSubmoduleItem& Out = *Modules.ModuleItemList[1]->VirtualSubmoduleList->VirtualSubmoduleItelList.at(0);
  EXPECT_EQ(Out.FixedInSubslots, "1"); // not written: the constructor value
  // The output length is the sum of two data items, 2 + 4 = 6, and the absent Input is a null
  // pointer.
  EXPECT_EQ(Out.IOData->Get_Output(), 2 + 4);
  EXPECT_EQ(Out.IOData->Input, nullptr);
}

// Entries of the application-wide submodule list hold either a submodule or a port; Is_Port says
// which, and RecordDataList() and SubmoduleIdentNumber() are asked of the entry for both kinds.
TEST_F(GsdmlTestDevice, ApplicationWideSubmoduleList)
{
  const TSubmoduleList& List = *Process(GSDML).SubmoduleList;
  ASSERT_EQ(List.SubmoduleList.size(), 2u);
  const TSubmoduleListEntry* Analog = List.Get_SubmoduleItem("S_Analog");
  ASSERT_NE(Analog, nullptr);
  ASSERT_FALSE(Analog->Is_Port());
  EXPECT_EQ(Analog->SubmoduleItem->API, 0x5000u);
  EXPECT_EQ(Analog->SubmoduleItem->RequiredSchemaVersion, "V2.3");
  // This submodule has 4 bytes in each direction.
  EXPECT_EQ(Analog->SubmoduleItem->IOData->Get_Input(), 4);
  EXPECT_EQ(Analog->SubmoduleItem->IOData->Get_Output(), 4);
  EXPECT_EQ(Analog->RecordDataList()->ParameterRecordDataItemList.size(), 1u);
  EXPECT_EQ(Analog->SubmoduleItem->ModuleInfo->Name, "T_Analog");

  const TSubmoduleListEntry* Port = List.Get_SubmoduleItem("S_Port2");
  ASSERT_NE(Port, nullptr);
  ASSERT_TRUE(Port->Is_Port());
  // SubmoduleIdentNumber() is called on the entry itself, so it answers for a port entry too.
  EXPECT_EQ(Port->SubmoduleIdentNumber(), 0x8002u);
  EXPECT_EQ(Port->PortSubmoduleItem->MaxPortTxDelay, 0x20);
  EXPECT_EQ(Port->PortSubmoduleItem->SubslotNumber, 32770);
  // A port without records still gives a list object, here empty, so the dereference holds.
  EXPECT_TRUE(Port->RecordDataList()->ParameterRecordDataItemList.empty());
  EXPECT_EQ(List.Get_SubmoduleItem("S_None"), nullptr);
}

// GetLenData returns a data item's byte length: a nonzero Length wins, otherwise the length
// follows from the exact DataType name, and an unknown or length-less type gives 0.
TEST(GsdmlDataItem, GetLenData)
{
  struct Case {
    const char* DataType;
    uint16_t Length;
    int32_t Expected;
  };
  // Lengths pinned per type run from 1 for Integer8 to 12 for TimeStamp; VisibleString and
  // OctetString without Length give 0, while OctetString with Length 10 gives 10.
  const Case Cases[] = {
      {"Unsigned8", 4, 4}, // a length wins over the type
      {"unsigned8", 0, 0}, // names are case-sensitive
      {"Integer8", 0, 1},
      {"Unipolar2.16", 0, 2},
      {"OctetString2+Unsigned8", 0, 3},
      {"TimeDifference without date indication", 0, 4},
      {"F_MessageTrailer5Byte", 0, 5},
      {"TimeOfDay with date indication", 0, 6},
      {"Date", 0, 7},
      {"TimeStampDifferenceShort", 0, 8},
      {"TimeStamp", 0, 12},
      {"VisibleString", 0, 0},
      {"OctetString", 10, 10},
      {"", 0, 0},
  };
  for (const Case& C : Cases) {
    // Only DataType and Length are set, so the result depends on GetLenData alone and not on the
    // reader.
    TDataItem Item;
    Item.DataType = C.DataType;
    Item.Length = C.Length;
    EXPECT_EQ(Item.GetLenData(), C.Expected) << C.DataType;
  }
}

// Failures inside a fixed submodule or a port of the access point are dropped: decoding succeeds,
// the failure reason stays empty and later children such as AssetManagement are still read.
TEST(GsdmlStructure, IgnoredChildrenOfAnAccessPointFailWithoutEffect)
{
  // A fixed submodule without IO data and a port with an unreadable delay: both fail,
  // inside links the access point ignores.
  const std::string Access_Point = R"(
        <DeviceAccessPointItem ID="DAP_1">
          <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>
          <IOConfigData/>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="VS_Good"><IOData/></VirtualSubmoduleItem>
            <VirtualSubmoduleItem ID="VS_Bad"/>
            <VirtualSubmoduleItem ID="VS_Never"><IOData/></VirtualSubmoduleItem>
          </VirtualSubmoduleList>
          <SystemDefinedSubmoduleList>
            <InterfaceSubmoduleItem ID="IS" SubslotNumber="32768"/>
            <PortSubmoduleItem ID="P1" MaxPortTxDelay="fast"/>
          </SystemDefinedSubmoduleList>
          <AssetManagement/>
        </DeviceAccessPointItem>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Access_Point))) << GSDML.Failure_Reason();
  EXPECT_EQ(GSDML.Failure_Reason(), "");
  const TDeviceAccessPointItem& Dap = *Process(GSDML).DeviceAccessPointList->DevAccPointItemList.at(0);
  // Partly read lists stay: the items before the failing one are kept.
  ASSERT_EQ(Dap.VirtualSubmoduleList->VirtualSubmoduleItelList.size(), 1u);
  // VS_Bad has no IOData, so the list stops there and VS_Never, though valid, is never read.
  EXPECT_EQ(Dap.VirtualSubmoduleList->VirtualSubmoduleItelList[0]->ID, "VS_Good");
  // The port with MaxPortTxDelay="fast" fails and is not added, leaving the port list empty.
  EXPECT_TRUE(Dap.SystemDefinedSubmoduleList->PortSubmoduleItemList.empty());
  EXPECT_TRUE(Dap.AssetManagement);
}

// Failures in module lists and the application-wide submodule list do fail the document; each
// reason gives the item path with IDs, joined by " > ".
TEST(GsdmlStructure, FailuresThatCount)
{
  struct Case {
    std::string Lists;
    const char* Reason;
  };
  // A submodule without IOData, a module without ModuleInfo, a fractional and an empty port delay,
  // a channel without Data, and a ModuleInfo without InfoText.
  const Case Cases[] = {
      {Module_List(""), "ModuleItem ID=\"M_1\" > VirtualSubmoduleItem ID=\"VS_1\": IOData missing"},
      {R"(
      <ModuleList><ModuleItem ID="M12"/></ModuleList>)",
       "ModuleItem ID=\"M12\": ModuleInfo missing"},
      {R"(
      <ModuleList>
        <ModuleItem ID="M_P"><ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>
          <SystemDefinedSubmoduleList>
            <InterfaceSubmoduleItem ID="IS"/>
            <PortSubmoduleItem ID="P1" MaxPortRxDelay="1.5"/>
          </SystemDefinedSubmoduleList>
        </ModuleItem>
      </ModuleList>)",
       "ModuleItem ID=\"M_P\" > PortSubmoduleItem ID=\"P1\": MaxPortRxDelay \"1.5\" is not an integer"},
      {R"(
      <SubmoduleList><PortSubmoduleItem ID="P9" MaxPortTxDelay=""/></SubmoduleList>)",
       "PortSubmoduleItem ID=\"P9\": MaxPortTxDelay \"\" is not an integer"},
      {Module_List(R"(<IOData><Input><Channel Number="1"/></Input></IOData>)"),
       "ModuleItem ID=\"M_1\" > VirtualSubmoduleItem ID=\"VS_1\" > Channel: Data missing"},
      {R"(
      <SubmoduleList><SubmoduleItem ID="S1"><IOData/><ModuleInfo><Name TextId="N"/></ModuleInfo></SubmoduleItem></SubmoduleList>)",
       "SubmoduleItem ID=\"S1\" > ModuleInfo: InfoText missing"},
  };
  for (const Case& C : Cases) {
    TGSDML GSDML;
    EXPECT_FALSE(Decode_Xml(GSDML, Document(Plain_Access_Point, C.Lists))) << C.Lists;
    EXPECT_EQ(GSDML.Failure_Reason(), C.Reason);
  }
}

// Port delays accept decimal, hex and surrounding spaces, and "70000" wraps to 16 bits as 4464,
// while trailing letters or an empty value fail the decode.
TEST(GsdmlStructure, PortDelaysAreStrictIntegers)
{
  struct Case {
    const char* Text;
    bool Read;
    uint16_t Value;
  };
  const Case Cases[] = {{"160", true, 160}, {" 160 ", true, 160}, {"0x20", true, 32}, {"70000", true, 70000 & 0xFFFF},
                        {"12a", false, 0},  {"", false, 0}};
  for (const Case& C : Cases) {
    const std::string Lists = std::string(R"(
      <SubmoduleList><PortSubmoduleItem ID="P" MaxPortTxDelay=")") +
                              C.Text + R"("/></SubmoduleList>)";
    TGSDML GSDML;
    // The decode result itself is compared, so the unreadable cases must return false.
    EXPECT_EQ(Decode_Xml(GSDML, Document(Plain_Access_Point, Lists)), C.Read) << C.Text;
    // The value is looked at only when the decode is expected to succeed.
    if (C.Read) {
      EXPECT_EQ(Process(GSDML).SubmoduleList->SubmoduleList.at(0)->PortSubmoduleItem->MaxPortTxDelay, C.Value);
    }
  }
}

// Forty unknown elements before ModuleInfo are skipped without failing, and the known children
// after them are still read.
TEST(GsdmlStructure, AccessPointWithManyUnknownChildren)
{
  // Children the reader does not know come before the ones it reads.
  std::string Unknown;
  for (int I = 0; I < 40; ++I) Unknown += "<VendorExtension" + std::to_string(I) + "/>";
  const std::string Access_Point = R"(
        <DeviceAccessPointItem ID="DAP_1">)" +
                                   Unknown + R"(
          <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>
          <IOConfigData MaxInputLength="7"/>
        </DeviceAccessPointItem>)";
  TGSDML GSDML;
  ASSERT_TRUE(Decode_Xml(GSDML, Document(Access_Point))) << GSDML.Failure_Reason();
  // MaxInputLength 7 shows that IOConfigData, placed after the unknown elements, was read.
  EXPECT_EQ(Process(GSDML).DeviceAccessPointList->DevAccPointItemList.at(0)->IOConfigData->MaxInputLength, 7);
}
