// Building a configured device from its description: slots and the module placement rules,
// template subslots and the submodule placement rules, the access point slot, and which
// access point a device stands for.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"

namespace {

// Joins texts with commas and takes any element type that converts to std::string_view. The
// separator goes in front of an item once Text is non-empty, so {"a","b"} gives "a,b", and an
// empty leading item adds no comma before the next.
template <class TText> std::string Joined(const std::vector<TText>& Texts)
{
  std::string Text;
  for (const std::string_view Item : Texts) (Text += Text.empty() ? "" : ",") += Item;
  return Text;
}

// The list holds pointers to objects with an ID field, and the IDs are joined in list order.
template <class TList> std::string Ids(const TList& References)
{
  std::vector<std::string> Texts;
  for (const auto* Object : References) Texts.push_back(Object->ID);
  return Joined(Texts);
}

// "<number>[*]=<placed or ->(<candidates>)[<offered names>]", "; " between slots.
std::string Slots_Of(const TPROFINET_Device& Device)
{
  // Example: "2=A(A,B)[A,B]" is slot 2, not fixed, holding A, with candidates A and B offered
  // under the names A and B. "-" marks an empty slot and "*" a fixed one.
  std::string Text;
  for (const auto& Slot : Device.SlotList) {
    Text += (Text.empty() ? "" : "; ") + std::to_string(Slot->SlotNum) + (Slot->Fixed ? "*" : "") + "=" +
            (Slot->Selected_Module ? Slot->Selected_Module->ID : "-") + "(" + Ids(Slot->ModulesList) + ")[" +
            Joined(Slot->ModNameList) + "]";
  }
  return Text;
}

// Uses the same format as Slots_Of, for subslot numbers, placed submodules, candidate submodules
// and offered submodule names.
std::string Subslots_Of(const std::vector<TPROFINET_Subslot>& Subslots)
{
  std::string Text;
  for (const TPROFINET_Subslot& Subslot : Subslots) {
    Text += (Text.empty() ? "" : "; ") + std::to_string(Subslot.SubslotNum) + (Subslot.Fixed ? "*" : "") + "=" +
            (Subslot.Selected_SubModule ? Subslot.Selected_SubModule->ID : "-") + "(" + Ids(Subslot.SubmodulesList) +
            ")[" + Joined(Subslot.SubModNameList) + "]";
  }
  return Text;
}

std::string Useable_Modules(const std::string& Refs)
{
  return "<UseableModules>" + Refs + "</UseableModules>";
}

TEST(DeviceBuild, SlotsFollowThePhysicalListAndTheModulePlacementRules)
{
  const std::string A = Module_Item("A", "", "");
  const std::string B = Module_Item("B", "", "");
  // Each case gives the access point's PhysicalSlots and module references. Slots named by a
  // module but missing from the physical list are still added, as slot 5 for fixed B and slot 3
  // for B allowed in 2..3. Slot 0 appears for the access point even when the physical list "1 2"
  // omits it. UsedInSlots places a module only where it is also allowed, so "1 7" places A in slot
  // 1 only.
  const struct {
    const char* Physical_Slots;
    std::string Refs;
    const char* Expected;
  } Cases[] = {
      {"0..3", R"(<ModuleItemRef ModuleItemTarget="B" FixedInSlots="5"/>)",
       "0*=DAP(DAP)[]; 1=-()[]; 2=-()[]; 3=-()[]; 5=B(B)[B]"},
      {"  1   2  ", "", "0*=DAP(DAP)[]; 1=-()[]; 2=-()[]"},
      {"0..2",
       R"(<ModuleItemRef ModuleItemTarget="A" AllowedInSlots="1 2" UsedInSlots="2"/>
          <ModuleItemRef ModuleItemTarget="B" AllowedInSlots="2..3"/>)",
       "0*=DAP(DAP)[]; 1=-(A)[A]; 2=A(A,B)[A,B]; 3=-(B)[B]"},
      // A module fixed in an existing slot replaces its candidates but offers no name.
      {"0..1", R"(<ModuleItemRef ModuleItemTarget="A" FixedInSlots="1" AllowedInSlots="2"/>)",
       "0*=DAP(DAP)[]; 1=A(A)[]"},
      // Used-in without allowed-in, bad tokens and unknown targets contribute nothing.
      {"0..1",
       R"(<ModuleItemRef ModuleItemTarget="A" UsedInSlots="1"/>
          <ModuleItemRef ModuleItemTarget="B" AllowedInSlots="3..2 x -1"/>
          <ModuleItemRef ModuleItemTarget="C" AllowedInSlots="1"/>)",
       "0*=DAP(DAP)[]; 1=-()[]"},
      {"0..1", R"(<ModuleItemRef ModuleItemTarget="A" AllowedInSlots=" 1   2 " UsedInSlots="1 7"/>)",
       "0*=DAP(DAP)[]; 1=A(A)[A]; 2=-(A)[A]"},
  };
  for (const auto& Case : Cases) {
    TGsdml_Parts Parts;
    // Every case fixes the access point in slot 0 and offers modules A and B; only the slots and
    // references change.
    Parts.Dap_Attributes = std::string("PhysicalSlots=\"") + Case.Physical_Slots + "\" FixedInSlots=\"0\"";
    Parts.Dap_Children = Useable_Modules(Case.Refs);
    Parts.Modules = A + B;
    EXPECT_EQ(Slots_Of(*Build_Device(Parts)), Case.Expected) << Case.Physical_Slots << " " << Case.Refs;
  }
}

TEST(DeviceBuild, TemplateSubslotsFollowThePhysicalListAndTheSubmodulePlacementRules)
{
  // Only subslot 3 gets a name from the module's subslot list.
  const std::string Subslot_Names = R"(<SubslotList><SubslotItem SubslotNumber="3" TextId="Third"/></SubslotList>)";
  // Only the first token of PhysicalSubslots counts: "1..2 5" gives 1 and 2, and "1 2" gives 1
  // alone. AllowedInSubslots can add a subslot outside the list (3), and a fixed reference
  // replaces the candidates in its subslot (R in 2). Fixed lists allow extra spaces. Bad tokens,
  // used-in without allowed-in and unknown targets add nothing.
  const struct {
    const char* Physical_Subslots;
    std::string Children; // of the module
    const char* Expected;
  } Cases[] = {
      {"1..2 5", "", "1=-()[]; 2=-()[]"},
      {"1 2", "", "1=-()[]"},
      {"1..4", "", "1=-()[]; 2=-()[]; 3=-()[]; 4=-()[]"},
      {"1..2", R"(<SubmoduleItemRef SubmoduleItemTarget="S" AllowedInSubslots="1 2" UsedInSubslots="1 2"/>)",
       "1=S(S)[S]; 2=S(S)[S]"},
      {"1..2",
       R"(<SubmoduleItemRef SubmoduleItemTarget="S" AllowedInSubslots="1..2" UsedInSubslots="1"/>
          <SubmoduleItemRef SubmoduleItemTarget="R" FixedInSubslots="2"/>)",
       "1=S(S)[S]; 2=R(R)[R]"},
      {"1", R"(<SubmoduleItemRef SubmoduleItemTarget="S" AllowedInSubslots="3"/>)", "1=-()[]; 3=-(S)[S]"},
      {"1", R"(<SubmoduleItemRef SubmoduleItemTarget="R" FixedInSubslots="  1   3 "/>)", "1=R(R)[R]; 3=R(R)[R]"},
      {"1",
       R"(<SubmoduleItemRef SubmoduleItemTarget="S" AllowedInSubslots="x 3..2 -2"/>
          <SubmoduleItemRef SubmoduleItemTarget="S" UsedInSubslots="1"/>
          <SubmoduleItemRef SubmoduleItemTarget="NONE" AllowedInSubslots="1"/>)",
       "1=-()[]"},
  };
  for (const auto& Case : Cases) {
    TGsdml_Parts Parts;
    Parts.Dap_Attributes = R"(PhysicalSlots="0..1" FixedInSlots="0")";
    // Module M, allowed in slot 1, is the only candidate, and its template subslots are what each
    // case checks.
    Parts.Dap_Children = Useable_Modules(R"(<ModuleItemRef ModuleItemTarget="M" AllowedInSlots="1"/>)");
    const std::string Attributes = std::string("PhysicalSubslots=\"") + Case.Physical_Subslots + "\"";
    Parts.Modules =
        Module_Item("M", Attributes, Subslot_Names + "<UseableSubmodules>" + Case.Children + "</UseableSubmodules>");
    // R carries one parameter record and S none, so the loop below can tell a copied record list
    // from an empty one.
    Parts.Submodules =
        Submodule_Item("S", "") + Submodule_Item("R", R"(<RecordDataList><ParameterRecordDataItem Index="1" Length="1">
                         <Ref TextId="P" DataType="Unsigned8" ByteOffset="0"/></ParameterRecordDataItem>
                         </RecordDataList>)");
    const auto Device = Build_Device(Parts);
    ASSERT_EQ(Device->Candidates->ModulesList.size(), 1u);
    const TPROFINET_Module& Module = *Device->Candidates->ModulesList[0];
    EXPECT_EQ(Subslots_Of(Module.SubslotsList), Case.Expected) << Case.Physical_Subslots << " " << Case.Children;
    for (const TPROFINET_Subslot& Subslot : Module.SubslotsList) {
      // A placed submodule brings a copy of its records; subslots not in the list are unnamed.
      const size_t Records = Subslot.Selected_SubModule ? Subslot.Selected_SubModule->ParametersList.size() : 0;
      EXPECT_EQ(Subslot.ParametersList.size(), Records);
      EXPECT_EQ(Subslot.SubSlotName, Subslot.SubslotNum == 3 ? "Third" : "");
    }
  }
}

TEST(DeviceBuild, VirtualSubmodulesLandInTheirOneNumberedSubslot)
{
  const struct {
    const char* Fixed_In_Subslots;
    int32_t Expected;
  } Cases[] = {{"4", 4}, {"2..3", 1}, {"2 3", 1}, {"", 1}, {"0x8000", 0x8000}};
  for (const auto& Case : Cases) {
    TGsdml_Parts Parts;
    Parts.Dap_Children = std::string(R"(<VirtualSubmoduleList><VirtualSubmoduleItem ID="V" FixedInSubslots=")") +
                         Case.Fixed_In_Subslots + R"("><IOData/></VirtualSubmoduleItem></VirtualSubmoduleList>)";
    const auto Device = Build_Device(Parts);
    ASSERT_FALSE(Device->SlotList.empty());
    const std::vector<TPROFINET_Subslot>& Subslots = Device->SlotList[0]->SubSlotList;
    ASSERT_EQ(Subslots.size(), 1u);
    EXPECT_EQ(Subslots[0].SubslotNum, Case.Expected) << '"' << Case.Fixed_In_Subslots << '"';
    EXPECT_TRUE(Subslots[0].Fixed);
  }
}

TEST(DeviceBuild, BuildsTheAccessPointSlotModulesAndSubmodulesOfTheFixture)
{
  // Built from the fixture's first access point. The summary shows slot 0 fixed to it, MOD_IN
  // placed in slot 1, slot 2 open for the same two modules and MOD_FIX in slot 5.
  const auto Device = Build_Device(Decode_Fixture(), Fixture_Dap_1);
  EXPECT_EQ(Device->NameOfStation, "Test Head");
  EXPECT_EQ(Device->FixedInSlots, 0);
  EXPECT_EQ(Device->MinDevInterval, 8);
  EXPECT_EQ(Slots_Of(*Device), "0*=DAP_1(DAP_1)[]; 1=MOD_IN(MOD_IN,MOD_OUT)[Input module,Output module]; "
                               "2=-(MOD_IN,MOD_OUT)[Input module,Output module]; 5=MOD_FIX(MOD_FIX)[Fixed module]");

  const TPROFINET_Slot& Head = *Device->SlotList[0];
  // The access point slot points at the candidates' own access point module, not at a copy.
  EXPECT_EQ(Head.Selected_Module, Device->Candidates->AccessPointModule.get());
  EXPECT_EQ(Head.Selected_Module->Name, "Test Head 1");
  EXPECT_EQ(Head.Selected_Module->Info, "Head with timing");
  EXPECT_EQ(Head.Selected_Module->ModuleIdentNumber, 0u);
  // Subslots 32768 and 32769 hold the interface and port submodules, and all three subslots are
  // fixed.
  EXPECT_EQ(Subslots_Of(Head.SubSlotList), "1*=VSM_HEAD(VSM_HEAD)[]; 32768*=IF_1(IF_1)[]; 32769*=PORT_1(PORT_1)[]");
  const std::vector<TPROFINET_Subslot>& Head_Subslots = Head.SubSlotList;
  EXPECT_EQ(Head_Subslots[0].SubSlotName, "Head");
  EXPECT_EQ(Head_Subslots[1].SubSlotName, "Interface");
  EXPECT_EQ(Head_Subslots[2].SubSlotName, "Port 1");
  const TPROFINET_Submodule& Virtual = *Head_Subslots[0].Selected_SubModule;
  const TPROFINET_Submodule& Interface = *Head_Subslots[1].Selected_SubModule;
  const TPROFINET_Submodule& Port = *Head_Subslots[2].Selected_SubModule;
  EXPECT_EQ(Virtual.Name, "Head submodule");
  EXPECT_EQ(Virtual.Info, "The head itself");
  EXPECT_EQ(Virtual.IdentNumber, 0x101u);
  // Interface and port take the API of the access point's virtual submodule.
  EXPECT_EQ(Interface.API, 0x3A00u);
  EXPECT_EQ(Port.API, 0x3A00u);
  EXPECT_EQ(Interface.Name, "X1");
  EXPECT_EQ(Interface.Info, "");
  EXPECT_TRUE(Interface.ParameterizationDisallowed);
  EXPECT_FALSE(Port.ParameterizationDisallowed);
  EXPECT_EQ(Port.IdentNumber, 0x8001u);

  // Candidate submodules and modules are checked by position: the second submodule carries the one
  // parameter record, and the second module is the output module.
  ASSERT_EQ(Device->Candidates->SubmoduleList.size(), 2u);
  const TPROFINET_Submodule& With_Records = *Device->Candidates->SubmoduleList[1];
  EXPECT_EQ(With_Records.Name, "Parametrised I/O");
  EXPECT_EQ(With_Records.DataLenIn, 2);
  EXPECT_EQ(With_Records.DataLenOut, 1);
  EXPECT_EQ(With_Records.ParametersList.size(), 1u);

  ASSERT_EQ(Device->Candidates->ModulesList.size(), 3u);
  const TPROFINET_Module& Output = *Device->Candidates->ModulesList[1];
  EXPECT_EQ(Output.ModuleIdentNumber, 0x20u);
  EXPECT_EQ(Subslots_Of(Output.SubslotsList), "1*=VSM_OUT(VSM_OUT)[]");
  // A module's virtual subslot is named from the access point's subslot list.
  EXPECT_EQ(Output.SubslotsList[0].SubSlotName, "Head");
  EXPECT_EQ(Output.SubslotsList[0].ParametersList.at(0).GroupName, "Output settings");
  // In slot 1, each subslot lists both submodule candidates, and only subslot 1 has one placed.
  EXPECT_EQ(Subslots_Of(Device->SlotList[1]->SubSlotList),
            "1=SUB_IN8(SUB_IN8,SUB_PAR)[8 inputs,Parametrised I/O]; 2=-(SUB_IN8,SUB_PAR)[8 inputs,Parametrised I/O]");
  EXPECT_EQ(Device->SlotList[1]->SubSlotList[1].SubSlotName, "Channel B");
}

TEST(DeviceBuild, TheAccessPointIsChosenByNameAndCategory)
{
  TGsdml_Parts Parts;
  Parts.Dap_Attributes = R"(PhysicalSlots="0..1" FixedInSlots="0")";
  // Both access points use the name text T_HEAD. Only DAP2 has the category "Second" and the
  // physical slots 0..2.
  Parts.More_Daps = R"(<DeviceAccessPointItem ID="DAP2" ImplementationType="Impl2" PhysicalSlots="0..2"
      FixedInSlots="0"><ModuleInfo CategoryRef="Second"><Name TextId="T_HEAD"/><InfoText TextId="T_HEAD"/>
      </ModuleInfo><IOConfigData/></DeviceAccessPointItem>)";
  const std::string Text = Gsdml_Text(Parts);

  const auto By_Name = Build_Device(Decode_Text(Text));
  // Chosen by name alone, the device takes the first access point's two slots.
  EXPECT_EQ(By_Name->SlotList.size(), 2u);
  // The name of station comes from the last access point of that name, category or not.
  EXPECT_EQ(By_Name->NameOfStation, "Impl2");
  const auto By_Category = Build_Device(Decode_Text(Text), Fixture_Dap_Name, "Second");
  EXPECT_EQ(Slots_Of(*By_Category), "0*=DAP2(DAP2)[]; 1=-()[]; 2=-()[]");

  // No access point is named "Other", so the device stays empty, with no update times and the send
  // clock list {32}.
  const auto None = Build_Device(Decode_Text(Text), "Other");
  EXPECT_TRUE(None->SlotList.empty());
  EXPECT_TRUE(None->UpdateTimeVal.empty());
  EXPECT_EQ(None->NameOfStation, "");
  EXPECT_EQ(None->Values_SendClock, std::vector<int32_t>{32});
}

TEST(DeviceBuild, ASecondBuildStartsAfresh)
{
  const auto Device = Build_Device(Decode_Fixture(), Fixture_Dap_1);
  // Reading the description again rebuilds from scratch: the slot, candidate and update time
  // counts equal those of the first build instead of doubling.
  Device->ReadInfoFromGSDML(".");
  EXPECT_EQ(Device->SlotList.size(), 4u);
  EXPECT_EQ(Device->Candidates->ModulesList.size(), 3u);
  EXPECT_EQ(Device->UpdateTimeVal.size(), 6u);
}

TEST(DeviceBuild, TakesTheEditorsWorkingSlotsWithoutReferringToThem)
{
  const auto Device = Build_Device(Decode_Fixture(), Fixture_Dap_1);
  // Working slots as the module editor makes them: own copies of the candidate modules.
  std::vector<std::unique_ptr<TPROFINET_Module>> Working_Modules;
  TSlot_List Working;
  for (const auto& Slot : Device->SlotList) {
    auto Copy = std::make_unique<TPROFINET_Slot>();
    Copy->SlotNum = Slot->SlotNum;
    Copy->Selected_Module = Slot->Selected_Module;
    for (const TPROFINET_Module* Candidate : Slot->ModulesList) {
      auto Module = std::make_unique<TPROFINET_Module>();
      Module->ID = Candidate->ID;
      Module->SubslotsList = Candidate->SubslotsList;
      Copy->ModulesList.push_back(Module.get());
      Working_Modules.push_back(std::move(Module));
    }
    Copy->Copy_SubSlot_List(Slot->SubSlotList);
    Working.push_back(std::move(Copy));
  }
  // Slot 1 is emptied. Slot 2 gets the second candidate copy, with a changed parameter value and
  // mnemonic.
  Working[1]->Select_Module(nullptr);
  Working[2]->Select_Module(Working[2]->ModulesList[1]);
  Working[2]->SubSlotList[0].ParametersList[0].Parameters_List[0].Value = "2";
  Working[2]->SubSlotList[0].Mnemonic = "out";

  // An empty working list is refused.
  EXPECT_FALSE(Device->Take_Working_Slots(TSlot_List()));
  ASSERT_TRUE(Device->Take_Working_Slots(Working));
  // Freeing the working slots and module copies before the checks shows that the device kept no
  // pointers into them.
  Working.clear();
  Working_Modules.clear();

  EXPECT_EQ(Device->SlotList[1]->Selected_Module, nullptr);
  EXPECT_TRUE(Device->SlotList[1]->SubSlotList.empty());
  // The selection maps back to the device's own candidate module, and the subslot's submodule maps
  // to that module's owned submodule.
  EXPECT_EQ(Device->SlotList[2]->Selected_Module, Device->Candidates->ModulesList[1].get());
  const TPROFINET_Subslot& Subslot = Device->SlotList[2]->SubSlotList.at(0);
  EXPECT_EQ(Subslot.Mnemonic, "out");
  EXPECT_EQ(Subslot.ParametersList[0].Parameters_List[0].Value, "2");
  EXPECT_EQ(Subslot.Selected_SubModule, Device->Candidates->ModulesList[1]->Owned_Submodules[0].get());
  EXPECT_EQ(Device->SlotList[0]->Selected_Module, Device->Candidates->AccessPointModule.get());
}

} // namespace
