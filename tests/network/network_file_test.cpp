// The network file: its exact text, reading it back by position and count, and the files
// the loader refuses or the devices it leaves out.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"
#include "base/AtomicWrite.h"
#include "network/NetworkFile.h"

namespace {

namespace fs = std::filesystem;

// A configuration folder holding a copy of the fixture description.
struct TProject {
  // The constructor copies the fixture description into the folder's GSDML subfolder, so every
  // project starts with one decodable copy under its own file name, where the loader looks for it
  // by the name stored in the network file.
  TProject() { Folder.Write("GSDML/" + Fixture_File, Read_File(Fixture_Folder / Fixture_File)); }

  // Every save and load in these tests goes through this path, so reading it shows exactly what
  // Save_PROFINET_Netword_Project wrote.
  fs::path Network_File() const { return Folder.Path / Network_File_Name; }

  // The loader is given the folder root, not the file, and finds both the network file and the
  // GSDML subfolder beneath that root.
  TNetwork_Load_Result Load(TDevice_List& List) const { return Load_PROFINET_Network_Project(Folder.Path, List); }

  // Members are constructed before the constructor body runs, so the folder exists when the body
  // writes into it; each TProject owns its own folder, so cases built in a loop do not share
  // files.
  TTempFolder Folder;
};

// Decodes the copy held in the project rather than the fixture original, so a device built from it
// names the file the loader will later look for.
std::unique_ptr<TGSDML> Decode_Copy(const TProject& Project, const std::string& File_Name)
{
  auto Document = std::make_unique<TGSDML>();
  // Appending an empty path element ends the folder string with a separator, the form Decode_GSDML
  // is given here and in the round-trip test; EXPECT rather than ASSERT because gtest's ASSERT
  // macros only work in functions returning void.
  EXPECT_TRUE(Document->Decode_GSDML((Project.Folder.Path / "GSDML" / "").string(), File_Name));
  return Document;
}

// One value of each kind of setting is changed and the whole file text is compared, so any change
// in attribute order, indentation, escaping or the closing version comment fails here.
TEST(NetworkFile, WritesEveryChoiceInTheFileLayout)
{
  const TProject Project;
  TDevice_List List;
  // The decoded document is handed to Build_Device as a unique_ptr; List[0] is then the only
  // device, and Device refers into the list.
  List.push_back(Build_Device(Decode_Copy(Project, Fixture_File), Fixture_Dap_1, "Heads"));
  TPROFINET_Device& Device = *List[0];
  Device.NameOfStation = "head-1";
  Device.IPAddress = "192.168.0.10";
  Device.NewSessionSPI = true;
  // CheckUpdateTime must accept 4 before it is stored; the expected text then carries SendClock 32
  // and ReductionRadio 2, which this test never sets itself.
  ASSERT_TRUE(Device.CheckUpdateTime(4));
  Device.UpdateTime = 4;
  Device.AnswerTime = 7;
  // In the expected text, &, the quotes and < are escaped while > is written as is, so the
  // mnemonic covers each case.
  TPROFINET_Subslot& Inputs = Device.SlotList[1]->SubSlotList[0];
  Inputs.StartAddIn = 10;
  Inputs.QuantityIn = 1;
  Inputs.Status = true;
  Inputs.Mnemonic = "in <1> & \"a\"";
  TPROFINET_Subslot& Settings = Device.SlotList[1]->SubSlotList[1];
  // Selecting the second submodule choice brings SUB_PAR and its parameter group; the negative
  // StartAddOut shows signed addresses are written as given.
  Settings.Select_SubModule(Settings.SubmodulesList[1]);
  Settings.StartAddOut = -20;
  Settings.QuantityOut = 1;
  Settings.Word_Pos = true;
  // Only the first parameter gets a value and mnemonic; the expected text writes the second with
  // empty Value and Mnemonic while its DefaultValue still appears.
  Settings.ParametersList[0].Parameters_List[0].Value = "1";
  Settings.ParametersList[0].Parameters_List[0].Mnemonic = "mode";

  // In the expected text the flags are written Y or N and NewSessionSPI as 1; an empty slot is a
  // self-closing Slot with an empty Module_ID, and only the slots the device holds are listed, so
  // SlotNumber jumps from 2 to 5.
  ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Project.Folder.Path));
  EXPECT_EQ(Read_File(Project.Network_File()),
            R"(<PROFINET_Master_Network>
  <Network>
    <Device GSDML_FileName="GSDML-V2.4-Vorlix-TestDevice-20240101.xml" NameOfStation="head-1" DeviceName="Test Head 1" DeviceCategoryRef="Heads" IPAddress="192.168.0.10" NewSessionSPI="1" UpdateTime="4" SendClock="32" ReductionRadio="2" AnswerTime="7">
      <Slots>
        <Slot Module_ID="DAP_1" ModuleIdentNumber="0" SlotNumber="0">
          <Subslots>
            <Subslot SubslotNumber="1" Submodule_ID="VSM_HEAD" Submodule_IdentNumber="257" Submodule_LenIN="0" Submodule_LenOUT="0" API="14848" ParameterizationDisallowed="false" StartAddIn="0" QuantityIn="0" StartAddOut="0" QuantityOut="0" Status="N" Word_Pos="N" Mnemonic="" />
            <Subslot SubslotNumber="32768" Submodule_ID="IF_1" Submodule_IdentNumber="32768" Submodule_LenIN="0" Submodule_LenOUT="0" API="14848" ParameterizationDisallowed="true" StartAddIn="0" QuantityIn="0" StartAddOut="0" QuantityOut="0" Status="N" Word_Pos="N" Mnemonic="" />
            <Subslot SubslotNumber="32769" Submodule_ID="PORT_1" Submodule_IdentNumber="32769" Submodule_LenIN="0" Submodule_LenOUT="0" API="14848" ParameterizationDisallowed="false" StartAddIn="0" QuantityIn="0" StartAddOut="0" QuantityOut="0" Status="N" Word_Pos="N" Mnemonic="" />
          </Subslots>
        </Slot>
        <Slot Module_ID="MOD_IN" ModuleIdentNumber="16" SlotNumber="1">
          <Subslots>
            <Subslot SubslotNumber="1" Submodule_ID="SUB_IN8" Submodule_IdentNumber="17" Submodule_LenIN="1" Submodule_LenOUT="0" API="0" ParameterizationDisallowed="false" StartAddIn="10" QuantityIn="1" StartAddOut="0" QuantityOut="0" Status="Y" Word_Pos="N" Mnemonic="in &lt;1> &amp; &quot;a&quot;" />
            <Subslot SubslotNumber="2" Submodule_ID="SUB_PAR" Submodule_IdentNumber="18" Submodule_LenIN="2" Submodule_LenOUT="1" API="0" ParameterizationDisallowed="false" StartAddIn="0" QuantityIn="0" StartAddOut="-20" QuantityOut="1" Status="N" Word_Pos="Y" Mnemonic="">
              <Parameters>
                <ParamGroup GroupName="Channel settings" Index="1" DataConst="" DataByteOffset="0" Length="3">
                  <Param Value="1" Mnemonic="mode" ByteOffset="0" BitOffset="0" BitLength="0" Name="Mode" Length="0" DataType="Unsigned8" DefaultValue="0" />
                  <Param Value="" Mnemonic="" ByteOffset="1" BitOffset="0" BitLength="0" Name="Limit" Length="0" DataType="Unsigned16" DefaultValue="100" />
                </ParamGroup>
              </Parameters>
            </Subslot>
          </Subslots>
        </Slot>
        <Slot Module_ID="" ModuleIdentNumber="0" SlotNumber="2" />
        <Slot Module_ID="MOD_FIX" ModuleIdentNumber="2147483696" SlotNumber="5">
          <Subslots>
            <Subslot SubslotNumber="1" Submodule_ID="VSM_FIX" Submodule_IdentNumber="49" Submodule_LenIN="4" Submodule_LenOUT="0" API="0" ParameterizationDisallowed="false" StartAddIn="0" QuantityIn="0" StartAddOut="0" QuantityOut="0" Status="N" Word_Pos="N" Mnemonic="" />
          </Subslots>
        </Slot>
      </Slots>
    </Device>
  </Network>
</PROFINET_Master_Network>
<!--SW_VERSION = 1.000-->
)");
}

// An empty list still writes the root, a self-closing Network element and the trailing version
// comment, and that file loads back as Ok with no devices.
TEST(NetworkFile, AnEmptyNetworkIsTheRootWithAnEmptyNetworkElement)
{
  const TProject Project;
  ASSERT_TRUE(Save_PROFINET_Netword_Project(TDevice_List(), Project.Folder.Path));
  EXPECT_EQ(Read_File(Project.Network_File()),
            "<PROFINET_Master_Network>\n  <Network />\n</PROFINET_Master_Network>\n<!--SW_VERSION = 1.000-->\n");
  TDevice_List List;
  EXPECT_TRUE(Project.Load(List).Ok());
  EXPECT_TRUE(List.empty());

  // No file at all is an empty network too.
  fs::remove(Project.Network_File());
  EXPECT_TRUE(Project.Load(List).Ok());
  EXPECT_TRUE(List.empty());
}

// Save, load and save again must give byte-identical texts, so anything the loader fails to
// restore from several published descriptions shows as a difference; skipped when the shared
// folder is absent.
TEST(NetworkFile, SaveLoadSaveGivesTheSameFileForRealDevices)
{
  const fs::path Shared(VORLIX_SHARED_GSDML_DIR);
  if (!fs::is_directory(Shared)) GTEST_SKIP() << "no shared GSDML folder";
  const char* const Files[] = {
      "GSDML-V2.33-rt-labs-IODevice-20191008.xml", "GSDML-V2.43-RT-Labs-P-Net-Sample-App-20230117.xml",
      "GSDML-V2.43-LEUZE-FBPS648i-20240514.xml",   "gsdml-v2.41-festo-cmmt-as-20230601.xml",
      "GSDML-V2.31-ABB-FENA-20140901.xml",         "GSDML-V2.0-ABBdrives-RETA02-20070621.xml",
  };
  TTempFolder Project;
  TDevice_List List;
  // Each description is copied into the project's GSDML folder before decoding, since the loader
  // later looks for it there by file name; create_directories is a no-op once the folder exists.
  for (const char* File : Files) {
    fs::create_directories(Project.Path / "GSDML");
    fs::copy_file(Shared / File, Project.Path / "GSDML" / File);
    auto Document = std::make_unique<TGSDML>();
    ASSERT_TRUE(Document->Decode_GSDML((Project.Path / "GSDML" / "").string(), File)) << File;
    // at(0) throws if a description has no access point instead of reading out of range; the first
    // access point's module name becomes the device name, and this Build_Device call passes no
    // category.
    const TDeviceAccessPointItem& First =
        *Document->ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.at(0);
    const std::string Name = Document->GetString_ExternalTextList(First.ModuleInfo->Name);
    auto Device = Build_Device(std::move(Document), Name);
    // Settings derive from the device's position: the first gets an address ending in 1,
    // NewSessionSPI false and AnswerTime 0, the second ending in 2, true and 1, so devices swapped
    // on load would change the second save.
    Device->IPAddress = "192.168.0." + std::to_string(List.size() + 1);
    Device->NewSessionSPI = List.size() % 2 == 1;
    Device->AnswerTime = static_cast<int32_t>(List.size());
    // Counter runs across every subslot and parameter of one device, so no two subslots get the
    // same settings; the first selected subslot gets StartAddIn 1, QuantityOut 1, Status false and
    // Word_Pos false.
    int32_t Counter = 0;
    for (const auto& Slot : Device->SlotList) {
      // Another module than the default wherever there is a choice.
      if (!Slot->ModulesList.empty() && Slot->Selected_Module != Slot->ModulesList.back()) {
        Slot->Select_Module(Slot->ModulesList.back());
      }
      for (TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
        if (!Subslot.SubmodulesList.empty()) Subslot.Select_SubModule(Subslot.SubmodulesList.back());
        // A subslot that still has no submodule has nothing to set and leaves Counter unchanged.
        if (!Subslot.Selected_SubModule) continue;
        Subslot.StartAddIn = ++Counter;
        Subslot.QuantityOut = Counter % 3;
        Subslot.Status = Counter % 2 == 0;
        Subslot.Word_Pos = Counter % 3 == 0;
        Subslot.Mnemonic = "Kanal ä " + std::to_string(Counter);
        for (TParametersGroup& Group : Subslot.ParametersList) {
          for (TParam& Param : Group.Parameters_List) {
            // Every third count leaves a parameter untouched so the file mixes set and default
            // values; after a subslot took Counter 1, its parameters take 2, skip 3 and take 4,
            // using the last discrete value where a list exists.
            if (++Counter % 3 == 0) continue; // left at its default
            Param.Value =
                Param.DiscreteList.empty() ? std::to_string(Counter) : std::to_string(Param.DiscreteList.back().Value);
            Param.Mnemonic = "p" + std::to_string(Counter);
          }
        }
      }
    }
    List.push_back(std::move(Device));
  }
  ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Project.Path));
  // The second save overwrites this same file, so the first text is kept here as what the reload
  // must reproduce.
  const std::string First_Save = Read_File(Project.Path / Network_File_Name);

  TDevice_List Loaded;
  const TNetwork_Load_Result Result = Load_PROFINET_Network_Project(Project.Path, Loaded);
  ASSERT_TRUE(Result.Ok()) << Result.Error;
  // Every copy is in place and decodes, so no device may be left out.
  EXPECT_TRUE(Result.Left_Out.empty());
  ASSERT_EQ(Loaded.size(), List.size());
  ASSERT_TRUE(Save_PROFINET_Netword_Project(Loaded, Project.Path));
  EXPECT_EQ(Read_File(Project.Path / Network_File_Name), First_Save);
  // The mnemonic with a non-ASCII letter must appear in the file as written, not as a character
  // reference.
  EXPECT_NE(First_Save.find("Mnemonic=\"Kanal ä 1\""), std::string::npos);
}

// The fixture device in a file written by hand.
std::string Network_Text(const std::string& Devices)
{
  // Hand-written files have no whitespace between elements and no version comment, so the loader
  // is tested on text it did not write itself.
  return "<PROFINET_Master_Network><Network>" + Devices + "</Network></PROFINET_Master_Network>";
}

std::string Device_Element(const std::string& Attributes, const std::string& Slots)
{
  // The timing values 2, 8, 4 and 9 differ from what a save writes, so a test can tell they were
  // read from the file; Attributes come last so a test can add station name, flags or category.
  return "<Device GSDML_FileName=\"" + Fixture_File + "\" DeviceName=\"" + Fixture_Dap_1 +
         "\" UpdateTime=\"2\" SendClock=\"8\" ReductionRadio=\"4\" AnswerTime=\"9\" " + Attributes + ">" + Slots +
         "</Device>";
}

std::string Subslot_Element(const std::string& Attributes, const std::string& Children = "")
{
  // All four address attributes are present and numeric, so a subslot from this helper passes the
  // loader's number checks and a test varies only IDs, flags, mnemonic and children.
  return R"(<Subslot StartAddIn="5" QuantityIn="6" StartAddOut="7" QuantityOut="8" )" + Attributes + ">" + Children +
         "</Subslot>";
}

// Three stored slots against the four the description gives: the station settings are taken from
// the file, while the slots keep what Build_Device placed.
TEST(NetworkFile, AStoredSlotListOfAnotherLengthRestoresTheStationSettingsOnly)
{
  const TProject Project;
  Project.Folder.Write(Network_File_Name,
                       Network_Text(Device_Element(R"(NameOfStation="station-x" IPAddress="10.0.0.1")",
                                                   R"(<Slots><Slot Module_ID="DAP_1"/><Slot Module_ID=""/>
                                                      <Slot Module_ID="MOD_OUT"/></Slots>)")));
  TDevice_List List;
  ASSERT_TRUE(Project.Load(List).Ok());
  ASSERT_EQ(List.size(), 1u);
  const TPROFINET_Device& Device = *List[0];
  EXPECT_EQ(Device.NameOfStation, "station-x");
  EXPECT_EQ(Device.IPAddress, "10.0.0.1");
  EXPECT_FALSE(Device.NewSessionSPI); // older files have no flag
  // A missing DeviceCategoryRef gives an empty category.
  EXPECT_EQ(Device.DeviceCategoryRef, "");
  EXPECT_EQ(Device.UpdateTime, 2);
  // Taken as stored, not from the update-time position.
  EXPECT_EQ(Device.SendClock, 8);
  EXPECT_EQ(Device.ReductionRadio, 4);
  EXPECT_EQ(Device.AnswerTime, 9);
  // The four slots come from the description, not from the three in the file.
  ASSERT_EQ(Device.SlotList.size(), 4u);
  EXPECT_EQ(Device.SlotList[1]->Selected_Module->ID, "MOD_IN");
  EXPECT_EQ(Device.SlotList[2]->Selected_Module, nullptr);
}

// Two devices in one file cover each case where the loader restores or skips, matching slots,
// subslots and parameters by position.
TEST(NetworkFile, RestoresByPositionWhereverTheCountsMatch)
{
  const TProject Project;
  // Two_Params matches the fixture group's two parameters and is restored; One_Param does not, and
  // its values are dropped.
  const std::string Two_Params = R"(<Parameters><ParamGroup><Param Value="2" Mnemonic="a"/>
                                    <Param Value="" Mnemonic="b"/></ParamGroup></Parameters>)";
  const std::string One_Param = R"(<Parameters><ParamGroup><Param Value="1" Mnemonic="c"/></ParamGroup></Parameters>)";
  const std::string First = Device_Element(
      R"(NewSessionSPI="1" DeviceCategoryRef="Heads")",
      "<Slots>"
      // The access point slot with two subslot elements for three subslots: not restored.
      R"(<Slot Module_ID="DAP_1"><Subslots>)" +
          Subslot_Element(R"(Submodule_ID="VSM_HEAD" Mnemonic="x")") + Subslot_Element(R"(Submodule_ID="IF_1")") +
          "</Subslots></Slot>"
          // Saved empty: stays empty although the description places a module there.
          R"(<Slot Module_ID=""/>)"
          // An empty submodule ID keeps the fixed submodule; its settings and values are read.
          R"(<Slot Module_ID="MOD_OUT"><Subslots>)" +
          Subslot_Element(R"(Submodule_ID="" Status="yes" Word_Pos="Y" Mnemonic="out")", Two_Params) +
          "</Subslots></Slot>"
          // An unknown module keeps what the build placed; its subslots are still matched.
          R"(<Slot Module_ID="NOPE"><Subslots>)" +
          Subslot_Element(R"(Submodule_ID="VSM_FIX" Status="Y" Mnemonic="kept")") + "</Subslots></Slot></Slots>");
  const std::string Second = Device_Element(
      R"(NewSessionSPI="true")",
      R"(<Slots><Slot Module_ID="DAP_1"/><Slot Module_ID="MOD_IN"><Subslots>)" +
          // A record whose parameter count differs keeps empty values.
          Subslot_Element(R"(Submodule_ID="SUB_PAR")", One_Param) +
          Subslot_Element(R"(Submodule_ID="SUB_PAR" Mnemonic="second")",
                          R"(<Parameters><ParamGroup><Param Value="1"/><Param Value="7"/></ParamGroup></Parameters>)") +
          R"(</Subslots></Slot><Slot Module_ID=""/><Slot Module_ID="MOD_FIX"/></Slots>)");
  Project.Folder.Write(Network_File_Name, Network_Text(First + Second));

  TDevice_List List;
  ASSERT_TRUE(Project.Load(List).Ok());
  ASSERT_EQ(List.size(), 2u);
  const TPROFINET_Device& One = *List[0];
  EXPECT_TRUE(One.NewSessionSPI);
  EXPECT_EQ(One.DeviceCategoryRef, "Heads");
  // Two stored subslots for three in the build leave the access point slot unrestored, so the head
  // mnemonic stays empty.
  EXPECT_EQ(One.SlotList[0]->SubSlotList[0].Mnemonic, "");
  // Stored empty, slot 1 loses the module and the subslots the build had placed.
  EXPECT_EQ(One.SlotList[1]->Selected_Module, nullptr);
  EXPECT_TRUE(One.SlotList[1]->SubSlotList.empty());

  // at(0) throws rather than reading past an empty subslot list; the empty stored submodule ID
  // kept the fixed VSM_OUT.
  const TPROFINET_Subslot& Output = One.SlotList[2]->SubSlotList.at(0);
  EXPECT_EQ(Output.Selected_SubModule->ID, "VSM_OUT");
  EXPECT_EQ(Output.StartAddIn, 5);
  EXPECT_EQ(Output.QuantityIn, 6);
  EXPECT_EQ(Output.StartAddOut, 7);
  EXPECT_EQ(Output.QuantityOut, 8);
  // "yes" is not read as true; only "Y" sets a flag, as Word_Pos shows.
  EXPECT_FALSE(Output.Status);
  EXPECT_TRUE(Output.Word_Pos);
  EXPECT_EQ(Output.Mnemonic, "out");
  const std::vector<TParam>& Params = Output.ParametersList.at(0).Parameters_List;
  EXPECT_EQ(Params[0].Value, "2");
  EXPECT_EQ(Params[0].Mnemonic, "a");
  EXPECT_EQ(Params[1].Value, ""); // an empty value stays empty: the default stands
  EXPECT_EQ(Params[1].Mnemonic, "b");

  // The unknown module NOPE leaves the build's MOD_FIX in place, yet its stored subslot still
  // supplies mnemonic and status.
  EXPECT_EQ(One.SlotList[3]->Selected_Module->ID, "MOD_FIX");
  EXPECT_EQ(One.SlotList[3]->SubSlotList.at(0).Mnemonic, "kept");
  EXPECT_TRUE(One.SlotList[3]->SubSlotList.at(0).Status);

  const TPROFINET_Device& Two = *List[1];
  EXPECT_FALSE(Two.NewSessionSPI); // only "1" is true
  const std::vector<TPROFINET_Subslot>& Subslots = Two.SlotList[1]->SubSlotList;
  // One stored parameter for a group of two leaves the first subslot's values empty; the second
  // subslot stores two and takes 7 at position 1.
  EXPECT_EQ(Subslots[0].Selected_SubModule->ID, "SUB_PAR");
  EXPECT_EQ(Subslots[0].ParametersList[0].Parameters_List[0].Value, "");
  EXPECT_EQ(Subslots[1].Mnemonic, "second");
  EXPECT_EQ(Subslots[1].ParametersList[0].Parameters_List[1].Value, "7");
}

// Each case must fail the whole load with an error naming where, leave the list empty and leave
// the file as found, so nothing is half loaded and no later save overwrites the text.
TEST(NetworkFile, AFileTheLoaderCannotTrustLoadsNothing)
{
  const std::string Good_Subslot = Subslot_Element(R"(Submodule_ID="SUB_IN8")");
  const auto With_Subslot = [](const std::string& Subslot) {
    return Network_Text(Device_Element("", R"(<Slots><Slot Module_ID="DAP_1"/><Slot Module_ID="MOD_IN"><Subslots>)" +
                                               Subslot + "</Subslots></Slot></Slots>"));
  };
  // Named is a fragment the error must contain; nested places count from 1 and run from inner to
  // outer element, as in Subslot 1 of Slot 2 of Device 1.
  const struct {
    std::string Text;
    const char* Named; // in the error
  } Cases[] = {
      {"", "not well-formed"},
      {"<PROFINET_Master_Network><Network>", "not well-formed"},
      {"<PROFINET_Master_Network/><!--SW_VERSION = 1.000-->", "\"Network\""},
      {"<Other><Network/></Other>", "\"Network\""},
      {Network_Text(Device_Element("", "") + "<Device UpdateTime=\"x\"/>"), "\"Device\" 2: \"UpdateTime\""},
      {Network_Text(R"(<Device UpdateTime="1" ReductionRadio="2" AnswerTime="3"/>)"), "\"SendClock\""},
      {Network_Text(R"(<Device UpdateTime="1" SendClock="2" ReductionRadio="2" AnswerTime="3 "/>)"), "\"AnswerTime\""},
      {With_Subslot(R"(<Subslot StartAddIn="1.5"/>)"), "\"Subslot\" 1 of \"Slot\" 2 of \"Device\" 1: \"StartAddIn\""},
      {With_Subslot(Good_Subslot + R"(<Subslot StartAddIn="1" QuantityIn="2" StartAddOut="3"/>)"), "\"QuantityOut\""},
  };
  // Each case gets its own project, so a file from one case cannot affect the next.
  for (const auto& Case : Cases) {
    const TProject Project;
    Project.Folder.Write(Network_File_Name, Case.Text);
    TDevice_List List;
    const TNetwork_Load_Result Result = Project.Load(List);
    EXPECT_FALSE(Result.Ok()) << Case.Text;
    EXPECT_NE(Result.Error.find(Case.Named), std::string::npos) << Result.Error;
    EXPECT_TRUE(List.empty()) << Case.Text;
    EXPECT_EQ(Read_File(Project.Network_File()), Case.Text);

    // Keep_Unreadable_File must succeed, and the text is then found under the network file name
    // with Unreadable_Suffix appended.
    ASSERT_TRUE(Keep_Unreadable_File(Project.Network_File()));
    EXPECT_EQ(Read_File(Project.Folder.Path / (std::string(Network_File_Name) + Unreadable_Suffix)), Case.Text);
  }
  // Whole numbers in any form the program reads are fine.
  const TProject Project;
  // A leading space, a 0x or $ prefix and a minus sign are accepted, while the cases above refuse
  // a trailing space and a fraction; the missing description only leaves this device out, so Ok
  // still holds.
  Project.Folder.Write(Network_File_Name,
                       Network_Text(R"(<Device GSDML_FileName="missing.xml" UpdateTime=" 1" SendClock="0x20"
                                    ReductionRadio="-2" AnswerTime="$A"/>)"));
  TDevice_List List;
  EXPECT_TRUE(Project.Load(List).Ok());
}

// Seven devices each fail on their description copy for a different reason, and only the last,
// naming the fixture copy, loads; the load as a whole still succeeds.
TEST(NetworkFile, DevicesWithoutAUsableCopyAreLeftOutAndReported)
{
  const TProject Project;
  // outside.xml and sub/inner.xml are valid copies, so the devices naming them are refused for the
  // name alone, not for a missing file.
  Project.Folder.Write("outside.xml", Read_File(Fixture_Folder / Fixture_File));
  Project.Folder.Write("GSDML/sub/inner.xml", Read_File(Fixture_Folder / Fixture_File));
  Project.Folder.Write("GSDML/broken.xml", "<ISO15745Profile>");
  Project.Folder.Write("GSDML/incomplete.xml", "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");
  const auto Named = [](const std::string& Station, const std::string& File) {
    return "<Device NameOfStation=\"" + Station + "\" DeviceName=\"" + Fixture_Dap_1 + "\" GSDML_FileName=\"" + File +
           R"(" UpdateTime="0" SendClock="32" ReductionRadio="2" AnswerTime="0"/>)";
  };
  // The backslash name is refused as well, whichever separator the platform uses.
  Project.Folder.Write(Network_File_Name, Network_Text(Named("a", "../outside.xml") + Named("b", "sub/inner.xml") +
                                                       Named("c", "sub\\inner.xml") + Named("d", "missing.xml") +
                                                       Named("e", "") + Named("f", "broken.xml") +
                                                       Named("g", "incomplete.xml") + Named("kept", Fixture_File)));
  TDevice_List List;
  const TNetwork_Load_Result Result = Project.Load(List);
  ASSERT_TRUE(Result.Ok()) << Result.Error;
  ASSERT_EQ(List.size(), 1u);
  EXPECT_EQ(List[0]->NameOfStation, "kept");
  std::string Stations;
  for (const TLeft_Out_Device& Device : Result.Left_Out) {
    Stations += Device.NameOfStation;
    EXPECT_EQ(Device.DeviceName, Fixture_Dap_1);
  }
  // Joining the station names checks both the count and the file order of Left_Out in one
  // comparison.
  EXPECT_EQ(Stations, "abcdefg");
  EXPECT_EQ(Result.Left_Out[0].GSDML_FileName, "../outside.xml");
  // Each is reported with why, naming the copy.
  const char* const Reasons[] = {"\"../outside.xml\" has a folder part",
                                 "\"sub/inner.xml\" has a folder part",
                                 "\"sub\\inner.xml\" has a folder part",
                                 "GSDML/missing.xml is missing",
                                 "no GSDML file is named",
                                 "GSDML/broken.xml cannot be read",
                                 "GSDML/incomplete.xml cannot be decoded"};
  // Reasons are matched as substrings, so wording around the quoted name may change without
  // failing.
  for (size_t K = 0; K < std::size(Reasons); ++K)
    EXPECT_NE(Result.Left_Out[K].Reason.find(Reasons[K]), std::string::npos) << Result.Left_Out[K].Reason;
}

// Names with a folder part, a drive prefix, or equal to . or .. are refused; double dots at the
// start, inside or at the end of a plain name are allowed.
TEST(NetworkFile, OnlyANameThatIsNotAPlainFileNameIsRefused)
{
  const struct {
    std::string File_Name;
    bool Loaded;
  } Cases[] = {
      {"GSDML-V2.4-Maker-Test..Device-20240101.xml", true}, // dots inside a name keep it in the folder
      {"..GSDML-V2.4-Maker-20240101.xml", true},
      {"GSDML-V2.4-Maker-20240101.xml..", true},
      {"sub/inner.xml", false},
      {"sub\\inner.xml", false},
      {"C:inner.xml", false},
      {"..", false},
      {".", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File_Name);
    const TProject Project;
    // The copy is there under that name, so only the name itself can keep the device out.
    Project.Folder.Write("GSDML/" + Case.File_Name, Read_File(Fixture_Folder / Fixture_File));
    const std::string Device = "<Device NameOfStation=\"kept\" DeviceName=\"" + Fixture_Dap_1 + "\" GSDML_FileName=\"" +
                               Case.File_Name +
                               R"(" UpdateTime="0" SendClock="32" ReductionRadio="2" AnswerTime="0"/>)";
    Project.Folder.Write(Network_File_Name, Network_Text(Device));
    TDevice_List List;
    const TNetwork_Load_Result Result = Project.Load(List);
    ASSERT_TRUE(Result.Ok()) << Result.Error;
    // A refused name still gives an Ok load, with no device and one left-out entry.
    ASSERT_EQ(List.size(), Case.Loaded ? 1u : 0u);
    EXPECT_EQ(Result.Left_Out.size(), Case.Loaded ? 0u : 1u);
    if (!Case.Loaded) continue;

    // Saved and loaded again, the device keeps its description.
    ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Project.Folder.Path));
    // The file name is written back unchanged, and a second load finds the copy again with nothing
    // left out.
    EXPECT_NE(Read_File(Project.Network_File()).find("GSDML_FileName=\"" + Case.File_Name + "\""), std::string::npos);
    TDevice_List Again;
    EXPECT_TRUE(Project.Load(Again).Left_Out.empty());
    ASSERT_EQ(Again.size(), 1u);
    EXPECT_EQ(Again[0]->NameOfStation, "kept");
  }
}

// The converter serves ten devices: a file with more (written by hand or by another tool)
// loads the first ten and names the others, instead of building every one of them.
TEST(NetworkFile, DevicesBeyondTheTenTheConverterServesAreLeftOut)
{
  const TProject Project;
  std::string Devices;
  // Twelve devices with no Slots element, each named io-1 to io-12 in file order.
  for (int K = 1; K <= 12; ++K) Devices += Device_Element("NameOfStation=\"io-" + std::to_string(K) + "\"", "");
  Project.Folder.Write(Network_File_Name, Network_Text(Devices));
  TDevice_List List;
  const TNetwork_Load_Result Result = Project.Load(List);
  ASSERT_TRUE(Result.Ok()) << Result.Error;
  // The first ten in file order load, so List[9] is io-10; io-11 and io-12 are reported with a
  // fixed reason and their file name instead of being built.
  ASSERT_EQ(List.size(), 10u);
  EXPECT_EQ(List[9]->NameOfStation, "io-10");
  ASSERT_EQ(Result.Left_Out.size(), 2u);
  EXPECT_EQ(Result.Left_Out[0].NameOfStation, "io-11");
  EXPECT_EQ(Result.Left_Out[1].NameOfStation, "io-12");
  EXPECT_EQ(Result.Left_Out[1].GSDML_FileName, Fixture_File);
  EXPECT_EQ(Result.Left_Out[1].Reason, "the converter serves at most 10 devices");
}

} // namespace
