// Decoded descriptions reused across loads of the network: a device built through a kept
// document and shared candidates equals one built from a fresh decode, every device of one
// file shares its document, and a copy that changed is decoded again.
#include <gtest/gtest.h>

#include "GsdmlFixture.h"
#include "base/AtomicWrite.h"
#include "gsdml/SharedDocuments.h"
#include "network/DeviceJson.h"
#include "network/NetworkFile.h"

namespace {

namespace fs = std::filesystem;

// The device as the network editor and the compile see it: the file text of the whole list
// and each device's timing lists, which the file does not hold.
std::string Devices_Text(const TDevice_List& List)
{
  std::string Text = Network_File_Text(List);
  for (const auto& Device : List) {
    for (const std::string& Time : Device->UpdateTimeVal) Text += Time + ";";
    for (const int32_t Value : Device->Values_SendClock) Text += std::to_string(Value) + ",";
    for (const int32_t Value : Device->Values_ReductionRadio) Text += std::to_string(Value) + ",";
    Text += "\n";
  }
  return Text;
}

// A configuration with one device per access point name given, all from one copy.
struct TProject {
  TProject(const fs::path& Source, const std::vector<std::string>& Daps) : File_Name(Source.filename().string())
  {
    Folder.Write("GSDML/" + File_Name, Read_File(Source));
    TDevice_List List;
    for (const std::string& Dap : Daps) {
      auto Document = std::make_unique<TGSDML>();
      EXPECT_TRUE(Document->Decode_GSDML((Folder.Path / "GSDML" / "").string(), File_Name));
      List.push_back(Build_Device(std::move(Document), Dap));
      List.back()->IPAddress = "192.168.0." + std::to_string(List.size());
    }
    EXPECT_TRUE(Save_PROFINET_Netword_Project(List, Folder.Path));
  }

  TDevice_List Load() const
  {
    TDevice_List List;
    const TNetwork_Load_Result Result = Load_PROFINET_Network_Project(Folder.Path, List);
    EXPECT_TRUE(Result.Ok() && Result.Left_Out.empty()) << Result.Error;
    return List;
  }

  std::string File_Name;
  TTempFolder Folder;
};

// The fixture and, where the shared files are at hand, a large rack description and two others.
std::vector<fs::path> Sources()
{
  std::vector<fs::path> Found{Fixture_Folder / Fixture_File};
  const fs::path Shared(VORLIX_SHARED_GSDML_DIR);
  for (const char* File : {"GSDML-V2.25-Siemens-ET200S-20191007.xml", "GSDML-V2.43-LEUZE-FBPS648i-20240514.xml",
                           "gsdml-v2.41-festo-cmmt-as-20230601.xml"})
    if (fs::is_regular_file(Shared / File)) Found.push_back(Shared / File);
  return Found;
}

// A free choice of the device: another module in the first slot offering more than one, and
// a value in the first parameter of its records. False when the device offers none.
bool Edit_A_Choice(TPROFINET_Device& Device)
{
  for (const auto& Slot : Device.SlotList) {
    if (Slot->Fixed || Slot->ModulesList.size() < 2) continue;
    Slot->Select_Module(Slot->ModulesList[Slot->Selected_Module == Slot->ModulesList[0] ? 1 : 0]);
    for (TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
      for (TParametersGroup& Record : Subslot.ParametersList) {
        if (!Record.Parameters_List.empty()) Record.Parameters_List[0].Value = "1";
      }
    }
    return true;
  }
  return false;
}

std::string First_Access_Point(const fs::path& File)
{
  TGSDML Document;
  EXPECT_TRUE(Document.Decode_GSDML(File));
  const auto& First = *Document.ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.at(0);
  return Document.GetString_ExternalTextList(First.ModuleInfo->Name);
}

} // namespace

TEST(SharedDocuments, ADeviceBuiltThroughAKeptDocumentEqualsOneFromAFreshDecode)
{
  for (const fs::path& Source : Sources()) {
    SCOPED_TRACE(Source.filename().string());
    const std::string Dap = First_Access_Point(Source);
    const TProject Project(Source, std::vector<std::string>(10, Dap));
    Forget_Shared_GSDML();
    const TDevice_List Fresh = Project.Load();
    const TDevice_List Reused = Project.Load();
    ASSERT_EQ(Reused.size(), 10u);
    EXPECT_EQ(Reused[0]->GSDML, Fresh[0]->GSDML);
    EXPECT_EQ(Devices_Text(Reused), Devices_Text(Fresh));
    for (const auto& Device : Reused) EXPECT_EQ(Device->GSDML, Reused[0]->GSDML);
  }
}

// What `vorlix-cli device --json` shows of a device built alone from a fresh decode is what
// every device sharing the kept document and its candidates shows, also after another of
// them was edited: an edit lands in the edited device's own slots only.
TEST(SharedDocuments, DevicesSharingCandidatesShowWhatAFreshBuildShows)
{
  for (const fs::path& Source : Sources()) {
    SCOPED_TRACE(Source.filename().string());
    const std::string Dap = First_Access_Point(Source);
    const TProject Project(Source, {Dap, Dap});
    const TDevice_List First = Project.Load();
    const TDevice_List Reused = Project.Load();
    ASSERT_EQ(Reused.size(), 2u);
    EXPECT_EQ(Reused[0]->Candidates, Reused[1]->Candidates);
    EXPECT_EQ(Reused[0]->Candidates, First[0]->Candidates);

    auto Document = std::make_unique<TGSDML>();
    ASSERT_TRUE(Document->Decode_GSDML(Project.Folder.Path / "GSDML" / Project.File_Name));
    const auto Fresh = Build_Device(std::move(Document), Dap);
    EXPECT_NE(Fresh->Candidates, Reused[0]->Candidates);
    const nlohmann::json Expected = Device_Json(*Fresh, "");
    EXPECT_EQ(Device_Json(*Reused[0], ""), Expected);

    if (!Edit_A_Choice(*Reused[0])) continue;
    const nlohmann::json Edited = Device_Json(*Reused[0], "");
    EXPECT_NE(Edited, Expected);
    EXPECT_EQ(Edited["modules"], Expected["modules"]);
    EXPECT_EQ(Device_Json(*Reused[1], ""), Expected);
    EXPECT_EQ(Device_Json(*First[0], ""), Expected);
  }
}

TEST(SharedDocuments, ACopyThatChangedIsDecodedAgain)
{
  const TProject Project(Fixture_Folder / Fixture_File, {Fixture_Dap_1});
  const fs::path Copy = Project.Folder.Path / "GSDML" / Project.File_Name;
  const std::string Original = Read_File(Copy);
  const std::shared_ptr<const TGSDML> Before = Project.Load().at(0)->GSDML;

  // The same text under a new identity, with the old modification time.
  const fs::file_time_type Time = fs::last_write_time(Copy);
  ASSERT_TRUE(Write_File_Atomically(Copy, Original));
  fs::last_write_time(Copy, Time);
  const std::shared_ptr<const TGSDML> Replaced = Project.Load().at(0)->GSDML;
  EXPECT_NE(Replaced, Before);

  // Another text of the same size.
  std::string Renamed = Original;
  const size_t At = Renamed.find("Test Head 1");
  ASSERT_NE(At, std::string::npos);
  Renamed.replace(At, 11, "Test Head X");
  Project.Folder.Write("GSDML/" + Project.File_Name, Renamed);
  TDevice_List List;
  ASSERT_TRUE(Load_PROFINET_Network_Project(Project.Folder.Path, List).Ok());
  ASSERT_EQ(List.size(), 1u);
  EXPECT_NE(List[0]->GSDML, Replaced);
  EXPECT_TRUE(List[0]->SlotList.empty()) << "the access point of that name is gone from the copy";
}

TEST(SharedDocuments, ACopyThatDoesNotDecodeIsReportedEveryTime)
{
  const TProject Project(Fixture_Folder / Fixture_File, {Fixture_Dap_1});
  Project.Folder.Write("GSDML/" + Project.File_Name, "<ISO15745Profile>");
  for (int Opening = 0; Opening < 2; ++Opening) {
    TDevice_List List;
    const TNetwork_Load_Result Result = Load_PROFINET_Network_Project(Project.Folder.Path, List);
    EXPECT_TRUE(List.empty());
    ASSERT_EQ(Result.Left_Out.size(), 1u);
    EXPECT_NE(Result.Left_Out[0].Reason.find("cannot be read"), std::string::npos) << Result.Left_Out[0].Reason;
  }
}
