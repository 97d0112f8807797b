// The network editor with a device whose description the catalog holds in a newer revision:
// the mark, "Refresh description" with its report, and Cancel and OK after a refresh.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "DriftFixture.h"
#include "MessageLog.h"
#include "base/ConfigurationFiles.h"
#include "base/ShellState.h"
#include "catalog/LoadCatalog.h"
#include "network/gui/DeviceTableModel.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"

namespace {

using namespace drift_test;

// The catalog revision that is newer than the configured fixture file. Tests remove it to leave
// the configured device without a drift.
const std::string Newer_File = "GSDML-V2.4-Vorlix-TestDevice-20250101.xml";

class RefreshWindow : public testing::Test {
protected:
  void SetUp() override
  {
    // The editor reads the language texts, project name, project folder and catalog set here, so
    // all must be in place before it is constructed. Tests that change the catalog rebuild the
    // editor after reloading it.
    Lang_Texts = Built_In_Texts();
    Project_Name = "Plant";
    Dir_Project = Net.Config;
    PN_Catalog = std::make_unique<TPROFINET_Catalog>();
    Load_Catalog(*PN_Catalog, Net.Catalog_Folder);
    // Snapshots of the network file and of the configured description copy, compared after Cancel
    // and OK.
    Saved_Network = Read(Net.Config / Network_File_Name);
    Old_Copy = Read(Net.Config / Gsdml_Folder_Name / Fixture.filename());
    Editor = std::make_unique<TFPROFINET_Network_Access>();
    Editor->show();
  }

  void TearDown() override
  {
    // The editor is destroyed before the catalog and the project settings it was built from are
    // cleared.
    Editor.reset();
    PN_Catalog.reset();
    Project_Name.clear();
    Dir_Project.clear();
  }

  TFixtureNetwork Net;
  std::string Saved_Network, Old_Copy;
  std::unique_ptr<TFPROFINET_Network_Access> Editor;
};

TEST_F(RefreshWindow, MarksTheDeviceAndRefreshesItAfterShowingTheReport)
{
  const std::string Mark = "The catalog holds a newer description: " + Newer_File;
  EXPECT_EQ(Editor->L_Dev_Drift->text().toStdString(), Mark);
  const QModelIndex Row = Editor->Device_Table->index(0, 0);
  EXPECT_NE(Row.data(Qt::AccessibleDescriptionRole).toString().toStdString().find(Mark), std::string::npos);
  EXPECT_FALSE(Row.data(Qt::DecorationRole).isNull());

  {
    // This log answers no. The question must be the only message, its detail must carry the
    // refresh report, and the device keeps its old file.
    TMessageLog Declined(false);
    Editor->Btn_Refresh_Description->click();
    ASSERT_EQ(Declined.Indexes(), std::vector<int>{Text_Refresh_Question});
    EXPECT_NE(Declined.Shown[0].Detail.find("Slot 1: module \"Input module\" is no longer offered"), std::string::npos)
        << Declined.Shown[0].Detail;
    EXPECT_EQ(Editor->List_PROFINET_Device[0]->GSDML->GSDML_FileName(), Fixture.filename());
  }
  TMessageLog Agreed(true);
  Editor->Btn_Refresh_Description->click();
  const TPROFINET_Device& Device = *Editor->List_PROFINET_Device.at(0);
  // After agreeing, the device uses the newer file, the mark is gone, and the newer file is
  // already in the configuration's description folder before OK or Cancel.
  EXPECT_EQ(Device.GSDML->GSDML_FileName(), Newer_File);
  EXPECT_EQ(Device.NameOfStation, "press-7");
  EXPECT_TRUE(Editor->L_Dev_Drift->text().isEmpty());
  EXPECT_TRUE(fs::exists(Net.Config / Gsdml_Folder_Name / Newer_File));

  // Cancel drops the refresh: the network file and the old copy are as they were.
  Editor->reject();
  EXPECT_EQ(Read(Net.Config / Network_File_Name), Saved_Network);
  EXPECT_EQ(Read(Net.Config / Gsdml_Folder_Name / Fixture.filename()), Old_Copy);
  // Shown again after Cancel, the editor marks the device once more, since the saved network still
  // names the old file.
  Editor->show();
  EXPECT_EQ(Editor->L_Dev_Drift->text().toStdString(), Mark);
}

TEST_F(RefreshWindow, ASameNamedRevisionIsCopiedOnlyWhenOkSaves)
{
  Editor.reset();
  fs::remove(Net.Catalog_Folder / Newer_File);
  // The catalog now holds a file with the same name as the configured copy but with Mode's allowed
  // range narrowed. That content difference alone is marked as a drift.
  Net.Temp.Write("catalog/" + Fixture.filename().string(), Replaced(Old_Copy, "AllowedValues=\"0..2\" ValueItemTarget",
                                                                    "AllowedValues=\"0..1\" ValueItemTarget"));
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
  Load_Catalog(*PN_Catalog, Net.Catalog_Folder);
  Editor = std::make_unique<TFPROFINET_Network_Access>();
  Editor->show();
  ASSERT_FALSE(Editor->L_Dev_Drift->text().isEmpty());

  TMessageLog Agreed(true);
  Editor->Btn_Refresh_Description->click();
  // Refreshing leaves the same-named copy untouched; only OK overwrites it and saves the network.
  EXPECT_EQ(Read(Net.Config / Gsdml_Folder_Name / Fixture.filename()), Old_Copy);
  Editor->Btn_OK->click();
  EXPECT_NE(Read(Net.Config / Gsdml_Folder_Name / Fixture.filename()), Old_Copy);
  EXPECT_NE(Read(Net.Config / Network_File_Name).find("press-7"), std::string::npos);
}

TEST_F(RefreshWindow, RefreshWithoutADriftSaysSo)
{
  Editor.reset();
  fs::remove(Net.Catalog_Folder / Newer_File);
  PN_Catalog = std::make_unique<TPROFINET_Catalog>();
  Load_Catalog(*PN_Catalog, Net.Catalog_Folder);
  Editor = std::make_unique<TFPROFINET_Network_Access>();
  Editor->show();
  EXPECT_TRUE(Editor->L_Dev_Drift->text().isEmpty());
  // This is a default log. Without a drift, the button shows only the up-to-date message.
  TMessageLog Log;
  Editor->Btn_Refresh_Description->click();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{Text_Refresh_Up_To_Date});
}

} // namespace
