// A configured device whose description the catalog holds in a newer revision: which devices
// are marked, what a refresh keeps and reports, and vorlix-cli drift on such a configuration.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DriftFixture.h"
#include "TempFolder.h"
#include "base/ConfigurationFiles.h"
#include "catalog/CatalogRevisions.h"
#include "catalog/CatalogTree.h"
#include "catalog/LoadCatalog.h"
#include "gsdml/GSDML.h"
#include "image/ImageCompiler.h"
#include "network/DescriptionDrift.h"
#include "network/DescriptionRefresh.h"
#include "network/DeviceFromCatalog.h"
#include "network/NetworkFile.h"
#include "text/LangTexts.h"

namespace {

namespace fs = std::filesystem;
using namespace drift_test;

// The folder of shared description files. The SharedDrift tests load all of it as their catalog
// and skip when it is not a directory, and the tests that build one device name a file in it.
const fs::path Shared(VORLIX_SHARED_GSDML_DIR);

// True only when a single change matches kind, slot number and name together, so a
// Parameter_Changed on slot 2 does not satisfy a query for slot 1 or for another parameter.
bool Has_Change(const std::vector<TRefresh_Change>& Changes, TRefresh_Change_Kind Kind, int32_t Slot,
                const std::string& Name)
{
  for (const TRefresh_Change& C : Changes)
    if (C.Kind == Kind && C.SlotNum == Slot && C.Name == Name) return true;
  return false;
}

TEST(DescriptionDrift, RevisionsCompareByTheDateInTheNameThenByTheFileDate)
{
  TTempFolder Temp;
  // Every file holds the same text "a", so any order found comes from the names and file times
  // alone.
  const fs::path Old = Temp.Write("GSDML-V2.3-X-Y-20200101.xml", "a");
  const fs::path New = Temp.Write("GSDML-V2.1-X-Y-20210101.xml", "a");
  const fs::path Timed = Temp.Write("gsdml-v2.1-x-y-20210101-013349.xml", "a");
  // The date in the name outranks the version in it: V2.3 of 20200101 sorts before V2.1 of
  // 20210101.
  EXPECT_LT(Compare_Revisions(Old, New), 0);
  // This file has the same date as New, spelled in lower case and with a further time part after
  // the date, and it still sorts after New.
  EXPECT_GT(Compare_Revisions(Timed, New), 0);
  const fs::path Same_Date = Temp.Write("GSDML-V2.4-X-Y-20200101.xml", "a");
  // This file has the same name date as Old, so the write time, moved one hour past Old's, is the
  // only thing that can order the two.
  fs::last_write_time(Same_Date, fs::last_write_time(Old) + std::chrono::hours(1));
  EXPECT_LT(Compare_Revisions(Old, Same_Date), 0);
}

TEST(DescriptionDrift, RefreshKeepsWhatStillExistsAndReportsTheRest)
{
  TFixtureNetwork Net;
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Net.Catalog_Folder);
  TDevice_List Devices = Net.Loaded();
  ASSERT_EQ(Devices.size(), 1u);
  // The fixture device refers to the 20240101 description while the catalog folder also holds the
  // 20250101 revision, so a drift toward that newer file is expected.
  const std::optional<TDescription_Drift> Drift = Find_Description_Drift(*Devices[0], Catalog);
  ASSERT_TRUE(Drift);
  EXPECT_EQ(Drift->Catalog_File.filename(), "GSDML-V2.4-Vorlix-TestDevice-20250101.xml");
  EXPECT_EQ(Drift_Mark_Text(*Drift, Built_In_Texts()),
            "The catalog holds a newer description: GSDML-V2.4-Vorlix-TestDevice-20250101.xml");

  // Refresh_Device builds a new device from the decoded newer description and returns it with a
  // list of changes. Devices[0] is left as loaded, and the later steps replace it with the new
  // device.
  TRefresh_Result Refresh = Refresh_Device(*Devices[0], Decode_Description(Drift->Catalog_File), Built_In_Texts());
  ASSERT_TRUE(Refresh.Device);
  TPROFINET_Device& Device = *Refresh.Device;
  // Station name, IP address and update time carry over from the old device unchanged.
  EXPECT_EQ(Device.NameOfStation, "press-7");
  EXPECT_EQ(Device.IPAddress, "192.168.0.77");
  EXPECT_EQ(Device.UpdateTime, Devices[0]->UpdateTime);
  // Slot 1 held the input module, which the newer description no longer offers, so it comes back
  // empty. Slot 2 keeps its output module together with its mnemonic and its parameter value.
  EXPECT_EQ(Slot_Numbered(Device, 1).Selected_Module, nullptr);
  const TPROFINET_Slot& Out = Slot_Numbered(Device, 2);
  ASSERT_NE(Out.Selected_Module, nullptr);
  EXPECT_EQ(Out.Selected_Module->ID, "MOD_OUT");
  EXPECT_EQ(Out.SubSlotList[0].Mnemonic, "Press_Out");
  EXPECT_EQ(Out.SubSlotList[0].ParametersList[0].Parameters_List[0].Value, "2");

  // The Mode value "2" is kept above although the new allowed range is 0..1, and that is reported
  // as Value_Does_Not_Fit beside the Parameter_Changed entry.
  EXPECT_TRUE(Has_Change(Refresh.Changes, TRefresh_Change_Kind::Module_Gone, 1, "Input module"));
  EXPECT_TRUE(Has_Change(Refresh.Changes, TRefresh_Change_Kind::Parameter_Changed, 2, "Mode"));
  EXPECT_TRUE(Has_Change(Refresh.Changes, TRefresh_Change_Kind::Value_Does_Not_Fit, 2, "Mode"));
  EXPECT_TRUE(Has_Change(Refresh.Changes, TRefresh_Change_Kind::Module_Offered, 0, "Input module"));
  // The report lines are compared as whole texts, so both the wording of the built-in texts and
  // the quoting of names are fixed here.
  const std::vector<std::string> Lines = Refresh_Report_Lines(Refresh.Changes, Built_In_Texts());
  EXPECT_NE(std::find(Lines.begin(), Lines.end(),
                      "Slot 1: module \"Input module\" is no longer offered; the slot is left empty"),
            Lines.end());
  EXPECT_NE(std::find(Lines.begin(), Lines.end(),
                      "Slot 2, subslot 1: parameter \"Mode\" changed: allowed values 0..2 become 0..1"),
            Lines.end());

  // The refreshed device is up to date, and once its description is copied and the network
  // saved, the configuration compiles.
  EXPECT_FALSE(Find_Description_Drift(Device, Catalog));
  // The newer file is copied into the configuration before saving, so the saved network refers to
  // a description that is present. The reload then shows no drift from the disk form as well.
  ASSERT_TRUE(Copy_Description(Drift->Catalog_File, Net.Config));
  Devices[0] = std::move(Refresh.Device);
  ASSERT_TRUE(Save_PROFINET_Netword_Project(Devices, Net.Config));
  TDevice_List Reloaded = Net.Loaded();
  ASSERT_EQ(Reloaded.size(), 1u);
  EXPECT_FALSE(Find_Description_Drift(*Reloaded[0], Catalog));
  TConfiguration_Image Image;
  // Compiling the saved configuration checks the refreshed device end to end.
  EXPECT_TRUE(Compile_Image(Net.Config, Image).Ok);
}

TEST(DescriptionDrift, AnIdenticalOrOlderCatalogFileIsNoDrift)
{
  TFixtureNetwork Net;
  // Without the 20250101 file, the catalog adds only an older-dated copy whose text differs from
  // the fixture. Its earlier name date keeps it from counting as a drift.
  fs::remove(Net.Catalog_Folder / "GSDML-V2.4-Vorlix-TestDevice-20250101.xml");
  Net.Temp.Write("catalog/GSDML-V2.4-Vorlix-TestDevice-20230101.xml",
                 Replaced(Read(Fixture), "Vorlix tests", "Vorlix tests, older"));
  TPROFINET_Catalog Catalog;
  Load_Catalog(Catalog, Net.Catalog_Folder);
  TDevice_List Devices = Net.Loaded();
  EXPECT_FALSE(Find_Description_Drift(*Devices[0], Catalog));
}

// The shared files: the catalog of all of them, and a configuration holding one device built
// from each named file's first access point.
class SharedDrift : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Skipping in SetUp ends the test before its body runs and leaves Catalog empty.
    if (!fs::is_directory(Shared)) GTEST_SKIP() << "shared GSDML files are absent";
    Load_Catalog(Catalog, Shared);
  }

  // Returns nullptr when the file does not decode or has no access point with that ID. Otherwise
  // the new device is built with the devices made so far, appended to Devices, which owns it, and
  // returned.
  TPROFINET_Device* Add(const std::string& File, const std::string& Access_Point_ID)
  {
    auto Document = Decode_Description(Shared / File);
    if (!Document) return nullptr;
    for (const TCatalogAccessPoint& Point : Summarize_GSDML(*Document).Access_Points) {
      if (Point.ID != Access_Point_ID) continue;
      Devices.push_back(Device_From_Catalog(Shared / File, Temp.Path, Point.Name, Point.CategoryRef, Devices, "."));
      return Devices.back().get();
    }
    return nullptr;
  }

  TTempFolder Temp;
  TPROFINET_Catalog Catalog;
  TDevice_List Devices;
};

TEST_F(SharedDrift, TheOlderEt200sIsMarkedAndRefreshedKeepingItsModules)
{
  TPROFINET_Device* Device = Add("gsdml-v2.1-siemens-et200s-20070701.xml", "DIM 1");
  ASSERT_TRUE(Device);
  Device->NameOfStation = "et200s-line-2";
  Device->IPAddress = "192.168.0.20";
  std::vector<std::pair<int32_t, std::string>> Placed;
  // Places the first candidate module in at most two slots that are not fixed and have candidates.
  // Each slot number and module ID is recorded to compare after the refresh.
  for (auto& Slot : Device->SlotList) {
    if (Slot->Fixed || Slot->ModulesList.empty() || Placed.size() == 2) continue;
    Slot->Select_Module(Slot->ModulesList.front());
    Placed.emplace_back(Slot->SlotNum, Slot->Selected_Module->ID);
  }
  ASSERT_FALSE(Placed.empty());
  ASSERT_TRUE(Save_PROFINET_Netword_Project(Devices, Temp.Path));
  // Kept to show below that refreshing alone writes nothing to the network file.
  const std::string Saved_Network = Read(Temp.Path / Network_File_Name);

  // Reloading makes the drift search work on the saved form of the device rather than on the one
  // built in memory.
  Devices.clear();
  ASSERT_TRUE(Load_PROFINET_Network_Project(Temp.Path, Devices).Ok());
  const std::optional<TDescription_Drift> Drift = Find_Description_Drift(*Devices[0], Catalog);
  ASSERT_TRUE(Drift);
  EXPECT_EQ(Drift->Catalog_File.filename(), "GSDML-V2.25-Siemens-ET200S-20191007.xml");
  TRefresh_Result Refresh = Refresh_Device(*Devices[0], Decode_Description(Drift->Catalog_File), Built_In_Texts());
  ASSERT_TRUE(Refresh.Device);
  EXPECT_EQ(Refresh.Device->NameOfStation, "et200s-line-2");
  EXPECT_EQ(Refresh.Device->IPAddress, "192.168.0.20");
  for (const auto& [Number, ID] : Placed) {
    const TPROFINET_Slot& Slot = Slot_Numbered(*Refresh.Device, Number);
    // The module name comes from the loaded device, which the refresh left intact. A placed module
    // is either reported gone with its slot empty, or kept with the same ID.
    const bool Gone = Has_Change(Refresh.Changes, TRefresh_Change_Kind::Module_Gone, Number,
                                 Slot_Numbered(*Devices[0], Number).Selected_Module->Name);
    if (Gone) {
      EXPECT_EQ(Slot.Selected_Module, nullptr);
    } else {
      ASSERT_NE(Slot.Selected_Module, nullptr) << "slot " << Number;
      EXPECT_EQ(Slot.Selected_Module->ID, ID);
    }
  }
  // Refreshing changed nothing on disk yet.
  EXPECT_EQ(Read(Temp.Path / Network_File_Name), Saved_Network);

  ASSERT_TRUE(Copy_Description(Drift->Catalog_File, Temp.Path));
  Devices[0] = std::move(Refresh.Device);
  ASSERT_TRUE(Save_PROFINET_Netword_Project(Devices, Temp.Path));
  // The compiler is given a bin folder in the configuration before it runs.
  fs::create_directories(Temp.Path / "bin");
  TConfiguration_Image Image;
  const TImage_Result Compiled = Compile_Image(Temp.Path, Image);
  EXPECT_TRUE(Compiled.Ok) << Compiled.Message;
  // Exactly the one refreshed device is compiled.
  EXPECT_EQ(Image.Devices_Compiled, 1);
}

TEST_F(SharedDrift, DifferentProductsOrAccessPointsAreNotMarked)
{
  // One maker's two preconfigured files share vendor, device and access point IDs but are
  // different products (other order numbers); the DataMan revisions share no access point.
  for (const auto& [File, ID] : std::vector<std::pair<std::string, std::string>>{
           {"gsdml-v2.34-#siemens-preconf_plc_1-20230307-184249.xml", "DAP1"},
           {"gsdml-v2.25-#siemens-preconf_profinet_to_adp_gateway-20230311-013349.xml", "DAP1"},
           {"gsdml-v2.31-cognex-dataman-20170215.xml", "DAP2"},
           {"gsdml-v2.42-cognex-datamanclassb-20220124.xml", "DAP18"}}) {
    TPROFINET_Device* Device = Add(File, ID);
    ASSERT_TRUE(Device) << File;
    // Each device is built from the file it names, and none may be reported as drifting toward
    // another file in the catalog.
    EXPECT_FALSE(Find_Description_Drift(*Device, Catalog)) << File;
  }
}

TEST_F(SharedDrift, TheCatalogTreeShowsTheNewestRevisionFirstAndMarksTheOlder)
{
  TCatalogTree Tree;
  Build_Catalog_Tree(Catalog, Tree);
  const std::string Text = Catalog_Tree_Text(Tree);
  // A newline follows right after the file name or the marker, so each find matches a whole line
  // ending.
  const size_t Newest = Text.find("(GSDML-V2.25-Siemens-ET200S-20191007.xml)\n");
  const size_t Older = Text.find("(gsdml-v2.1-siemens-et200s-20070701.xml) (older revision)\n");
  ASSERT_NE(Newest, std::string::npos) << Text;
  ASSERT_NE(Older, std::string::npos) << Text;
  EXPECT_LT(Newest, Older);
  // Neither the newest ET200S file nor the files without a same-product newer revision carry the
  // marker.
  EXPECT_EQ(Text.find("20191007.xml) (older"), std::string::npos);
  EXPECT_EQ(Text.find("preconf_plc_1-20230307-184249.xml) (older"), std::string::npos);
  EXPECT_EQ(Text.find("dataman-20170215.xml) (older"), std::string::npos);
}

struct TRun {
  // Stays -1 when popen fails or the command does not end with a normal exit.
  int Status = -1;
  std::string Out;
};

TRun Run_Drift(const std::string& Args)
{
  // Args goes into the shell line as given, so callers quote their own paths. Stderr is discarded,
  // so Out holds only standard output, which the JSON case parses whole.
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' drift " + Args + " 2>/dev/null";
  TRun Run;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return Run;
  char Buffer[4096];
  size_t Read = 0;
  while ((Read = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0) Run.Out.append(Buffer, Read);
  const int Raw = pclose(Pipe);
  Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return Run;
}

TEST(DriftCommand, ListsTheDriftedDevicesWithTheirReport)
{
  TFixtureNetwork Net;
  const std::string Folders = "'" + Net.Config.string() + "' '" + Net.Catalog_Folder.string() + "'";
  const TRun Text = Run_Drift(Folders);
  // Status 1 goes with the drifting device. The text names the device by index, station name and
  // configured file, followed by its indented report lines.
  EXPECT_EQ(Text.Status, 1) << Text.Out;
  EXPECT_NE(Text.Out.find("Device 0 \"press-7\" (GSDML-V2.4-Vorlix-TestDevice-20240101.xml): The catalog holds a newer "
                          "description: GSDML-V2.4-Vorlix-TestDevice-20250101.xml"),
            std::string::npos)
      << Text.Out;
  EXPECT_NE(Text.Out.find("  Slot 1: module \"Input module\" is no longer offered"), std::string::npos) << Text.Out;

  const TRun Json = Run_Drift(Folders + " --json");
  EXPECT_EQ(Json.Status, 1);
  // With --json, standard output must be one JSON document whose devices array lists the drifting
  // device.
  const nlohmann::json Document = nlohmann::json::parse(Json.Out);
  ASSERT_EQ(Document["devices"].size(), 1u);
  EXPECT_EQ(Document["devices"][0]["name_of_station"], "press-7");
  EXPECT_EQ(Document["devices"][0]["changes"][0]["kind"].get<std::string>().empty(), false);

  fs::remove(Net.Catalog_Folder / "GSDML-V2.4-Vorlix-TestDevice-20250101.xml");
  // With the newer file gone nothing drifts and the status is 0; a call naming only a missing
  // folder ends with status 2.
  EXPECT_EQ(Run_Drift(Folders).Status, 0);
  EXPECT_EQ(Run_Drift("'" + (Net.Temp.Path / "missing").string() + "'").Status, 2);
}

} // namespace
