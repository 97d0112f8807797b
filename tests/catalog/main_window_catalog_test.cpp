/*
 * Starts the main window TFVorlixeFirmWare on a temporary workspace whose catalog folder holds the
 * six tree fixtures and one unparsable file, seven files in all. The tests check that the catalog
 * loads in the background. Until the loading indicator hides, opening the PROFINET master is
 * refused with message 27. The window also closes without waiting for the load to finish.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <thread>

#include "CatalogFixtures.h"
#include "catalog/CatalogTree.h"
#include "shell/TFVorlixeFirmWare.h"
#include "ui/LoadingIndicator.h"
#include "ui/MessageSeam.h"

namespace {

// Upper bound for the whole load; Round is the pause between event-loop passes.
constexpr auto Loading_Deadline = std::chrono::seconds(30);
constexpr auto Round = std::chrono::milliseconds(5);

// A workspace with an open configuration and a catalog folder of fixtures and one bad file.
void Make_Workspace(const TTempFolder& Dir)
{
  // Names Plant as the last project, and its folder is created next, so the window starts with a
  // configuration open.
  Dir.Write("Vorlix.xml", "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
  std::filesystem::create_directories(Dir.Path / "PROJECTS" / "Plant");
  Copy_Tree_Fixtures(Dir.Path / "PROFINET_Catalog");
  Dir.Write("PROFINET_Catalog/GSDML-V2.4-Broken-20240101.xml", Unparsable_GSDML);
}

} // namespace

TEST(MainWindowCatalog, StepThreeIsRefusedWhileTheCatalogLoadsAndAvailableAfter)
{
  TTempFolder Dir;
  Make_Workspace(Dir);
  std::vector<int> Shown;
  Set_Message_Handler([&](const TMsgRequest& R) {
    Shown.push_back(R.Text_Index);
    return true;
  });
  {
    TFVorlixeFirmWare Window(Dir.Path);
    Window.show();
    Window.Btn_Click(Window.Btn_PROFINET_Master_Access);
    EXPECT_EQ(Shown, std::vector<int>{27});

    const auto Deadline = std::chrono::steady_clock::now() + Loading_Deadline;
    // Steps posted by the loader run only when events are processed, so the test pumps the queue
    // until the indicator hides or the deadline passes.
    while (!Window.ILoadCat->isHidden() && std::chrono::steady_clock::now() < Deadline) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(Round);
    }
    ASSERT_TRUE(Window.ILoadCat->isHidden());
    EXPECT_TRUE(Window.LLoadCat->isHidden());
    // The last count it showed: every file of the folder, the refused one too.
    EXPECT_EQ(Window.LLoadCat->text(), "Loading Catalog...\n7 of 7");
    Window.Btn_Click(Window.Btn_PROFINET_Master_Access);
    EXPECT_EQ(Shown, std::vector<int>{27});

    TCatalogTree Tree;
    Build_Catalog_Tree(*PN_Catalog, Tree);
    EXPECT_EQ(Catalog_Tree_Text(Tree), Fixture_Tree_Text);
    ASSERT_EQ(PN_Catalog->Refused_List.size(), 1u);
    EXPECT_EQ(PN_Catalog->Refused_List[0].File_Name, "GSDML-V2.4-Broken-20240101.xml");
    Window.close();
  }
  // Cleared only after the window is gone, because the handler refers to the local Shown.
  Set_Message_Handler({});
}

// Closing does not wait for the catalog, whatever the loader is doing.
TEST(MainWindowCatalog, ClosesWhileTheCatalogLoads)
{
  TTempFolder Dir;
  Make_Workspace(Dir);
  for (int Rounds : {0, 1, 2}) {
    TFVorlixeFirmWare Window(Dir.Path);
    Window.show();
    // Zero, one or two event passes let the window close at different points of the load; the test
    // passes once close and destruction return.
    for (int I = 0; I < Rounds; ++I) QCoreApplication::processEvents();
    Window.close();
  }
  SUCCEED();
}
