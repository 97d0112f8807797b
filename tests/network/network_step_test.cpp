// Step 3 as a new user meets it: a fresh workspace whose catalog holds one real device
// description, a new configuration, the network editor with two devices (one of them given a
// module in the module editor), then Step 4 compiling both bank files from what was saved.
#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "NetworkEditorFixture.h"
#include "image/ImageCompiler.h"
#include "network/NetworkFile.h"
#include "shell/OtherWindows.h"
#include "shell/TFVorlixeFirmWare.h"
#include "ui/LoadingIndicator.h"

namespace {

using namespace editor_test;

constexpr auto Loading_Deadline = std::chrono::seconds(30);
constexpr auto Round = std::chrono::milliseconds(5);

void Wait_For_Catalog(const TFVorlixeFirmWare& Main)
{
  const auto Deadline = std::chrono::steady_clock::now() + Loading_Deadline;
  while (!Main.ILoadCat->isHidden() && std::chrono::steady_clock::now() < Deadline) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(Round);
  }
}

TEST(NetworkStep, ANewUserBuildsANetworkAndStepFourCompilesIt)
{
  if (!fs::is_directory(Shared_Dir)) GTEST_SKIP() << "no shared GSDML folder";
  TTempFolder Workspace;
  Workspace.Write("PROFINET_Catalog/" + Sample_App, Read_File(Shared_Dir / Sample_App));
  TMessageLog Log;
  {
    TFVorlixeFirmWare Main(Workspace.Path);
    const std::unique_ptr<TOther_Windows> Windows = Create_Other_Windows(Main);
    Main.show();
    Wait_For_Catalog(Main);
    ASSERT_TRUE(Main.ILoadCat->isHidden());

    EXPECT_TRUE(While_Modal(
        Windows->FNew_Project, [&] { Main.Btn_Click(Main.Btn_New); },
        [&] {
          Windows->FNew_Project.E_New_Proj->setText("Plant");
          Windows->FNew_Project.Btn_OK->click();
        }));
    ASSERT_EQ(Project_Name, "Plant");

    TFPROFINET_Network_Access& Editor = Windows->FPROFINET_Network_Access;
    TFPROFINETCatalog& Catalog = Windows->FPROFINETCatalog;
    const auto Add_Device = [&](const std::string& Name, const std::string& Address) {
      EXPECT_TRUE(Pick_In_Catalog(Catalog, Sample_App_Leaf, [&] { Editor.Btn_Add_Catalog->click(); }));
      EXPECT_TRUE(Type(Editor, Editor.E_Dev_DevProp_NameStation, Name));
      EXPECT_TRUE(Type(Editor, Editor.E_Dev_DevProp_IPAddress, Address));
    };
    EXPECT_TRUE(While_Modal(
        Editor, [&] { Main.Btn_Click(Main.Btn_PROFINET_Master_Access); },
        [&] {
          EXPECT_EQ(Editor.Device_Table->rowCount(), 1);
          Add_Device("io-left", "192.168.2.10");
          Add_Device("io-right", "192.168.2.11");
          // The second device gets a module in its first free slot.
          TFPROFINET_Modules_Def& Modules_Def = Windows->FPROFINET_Modules_Def;
          EXPECT_TRUE(While_Modal(
              Modules_Def, [&] { Editor.Btn_Modules->click(); },
              [&] {
                TWorking_Slots::Choose_Module(*Modules_Def.Tables.SlotList.at(1), "DIO 8xLogicLevel");
                Modules_Def.Btn_OK->click();
              }));
          Editor.Btn_OK->click();
        }));
    EXPECT_EQ(Editor.result(), QDialog::Accepted);

    TDevice_List Saved;
    ASSERT_TRUE(Load_PROFINET_Network_Project(Dir_Project, Saved).Ok());
    ASSERT_EQ(Saved.size(), 2u);
    EXPECT_EQ(Saved[0]->NameOfStation, "io-left");
    EXPECT_EQ(Saved[1]->IPAddress, "192.168.2.11");
    ASSERT_NE(Saved[1]->SlotList.at(1)->Selected_Module, nullptr);
    EXPECT_EQ(Saved[1]->SlotList.at(1)->Selected_Module->Name, "DIO 8xLogicLevel");

    // Step 4 compiles, then opens the update window; the engineer closes it without updating.
    EXPECT_TRUE(While_Modal(
        Windows->FBoot, [&] { Main.Btn_Click(Main.Btn_CreateBin); }, [&] { Windows->FBoot.Btn_Cancel->click(); }));
    EXPECT_EQ(Configuration_Image.Devices_Compiled, 2);
    EXPECT_EQ(fs::file_size(Dir_Project / "bin" / "bank1.bin"), 2048u);
    EXPECT_GT(fs::file_size(Dir_Project / "bin" / "bank2.bin"), 0u);
    Main.close();
  }
  EXPECT_TRUE(Log.Indexes().empty());
}

} // namespace
