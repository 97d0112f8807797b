/*
 * Drives the catalog dialog TFPROFINETCatalog through Qt, with a catalog loaded from the tree
 * fixtures plus one unparsable file. The tests cover its tree nodes and icons, selection by
 * current item and by Return, the search field, the refused-files label and list dialog, and
 * adding a device file. Set_Message_Handler routes messages, so each request is recorded in Shown
 * and answered with Answer instead of opening a box. The fixture fills the globals Lang_Texts,
 * Dir_Catalog and PN_Catalog, which the window reads.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "CatalogFixtures.h"
#include "base/ShellState.h"
#include "catalog/CatalogTexts.h"
#include "catalog/LoadCatalog.h"
#include "catalog/gui/TFCatalogRefused.h"
#include "catalog/gui/TFPROFINETCatalog.h"
#include "text/LangTexts.h"
#include "ui/MessageSeam.h"

namespace {

// The program's state as the catalog window finds it: the catalog folder loaded (with one
// file that is not XML), and every message recorded instead of shown.
class CatalogWindow : public testing::Test {
protected:
  CatalogWindow()
  {
    Lang_Texts = Built_In_Texts();
    Dir_Catalog = Dir.Path / "PROFINET_Catalog";
    Copy_Tree_Fixtures(Dir_Catalog);
    Dir.Write("PROFINET_Catalog/GSDML-V2.4-Broken-20240101.xml", Unparsable_GSDML);
    PN_Catalog = std::make_unique<TPROFINET_Catalog>();
    // Loaded before FormShow, so the window builds its tree from a filled PN_Catalog with one
    // refused entry.
    Load_Catalog(*PN_Catalog, Dir_Catalog);
    // Every request is recorded, and Answer is the reply: true unless a test changes it.
    Set_Message_Handler([this](const TMsgRequest& R) {
      Shown.push_back(R);
      return Answer;
    });
    Window.FormShow();
  }
  // The handler captures this, so it is cleared before the fixture goes away.
  ~CatalogWindow() override { Set_Message_Handler({}); }

  QTreeWidgetItem* Item(const std::string& Text) const
  {
    const auto Found =
        Window.TW_Catalog->findItems(QString::fromStdString(Text), Qt::MatchExactly | Qt::MatchRecursive);
    // Exact text at any depth of the tree; returns the first match or nullptr.
    return Found.isEmpty() ? nullptr : Found.first();
  }
  void Choose(const std::filesystem::path& File)
  {
    // Replaces the file dialog. An empty path yields an empty string, which the window treats as a
    // cancelled dialog.
    Window.OD_GSDML = [File] { return QString::fromStdString(File.string()); };
  }

  TTempFolder Dir;
  std::vector<TMsgRequest> Shown;
  bool Answer = true;
  TFPROFINETCatalog Window;
};

} // namespace

TEST_F(CatalogWindow, ShowsTheTreeWithGroupAndDeviceNodes)
{
  EXPECT_EQ(Window.size(), QSize(800, 500));
  // Three main families in load order: Drives from the first file, then I/O, then Gateway.
  ASSERT_EQ(Window.TW_Catalog->topLevelItemCount(), 3);
  EXPECT_EQ(Window.TW_Catalog->topLevelItem(0)->text(0), "Drives");
  EXPECT_EQ(Window.TW_Catalog->topLevelItem(2)->text(0), "Gateway");
  QTreeWidgetItem* Leaf = Item("ZS Link (GSDML-V2.4-Zeta-Gateway-20240101.xml)");
  ASSERT_NE(Leaf, nullptr);
  EXPECT_EQ(Leaf->parent()->text(0), "Links");
  EXPECT_TRUE(Leaf->parent()->isExpanded());
  // IL_Catalog index 1 holds the device icon and index 0 the group icon; icons are compared by
  // cache key.
  EXPECT_EQ(Leaf->icon(0).cacheKey(), Window.IL_Catalog[1].cacheKey());
  EXPECT_EQ(Item("Links")->icon(0).cacheKey(), Window.IL_Catalog[0].cacheKey());
}

TEST_F(CatalogWindow, ClickingADeviceLeafSelectsItAndAGroupNodeSelectsNothing)
{
  // Setting the current item is enough to select it; no click event is sent.
  Window.TW_Catalog->setCurrentItem(Item("IOB 16DI (GSDML-V2.4-Acme-IOBlock-20240101.xml)"));
  ASSERT_NE(Window.Selected_GSDML, nullptr);
  EXPECT_EQ(Window.Selected_GSDML->File_Name(), "GSDML-V2.4-Acme-IOBlock-20240101.xml");
  EXPECT_EQ(Window.Selected_Device, "IOB 16DI");
  EXPECT_EQ(Window.Selected_CategoryRef, "Digital I/O");

  // A group node clears all three selected values.
  Window.TW_Catalog->setCurrentItem(Item("24 V DC"));
  EXPECT_EQ(Window.Selected_GSDML, nullptr);
  EXPECT_EQ(Window.Selected_Device, "");
  EXPECT_EQ(Window.Selected_CategoryRef, "");
}

TEST_F(CatalogWindow, ReturnOnADeviceLeafPicksItAndOnAGroupNodeDoesNothing)
{
  const auto Press_Return = [this] {
    QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(Window.TW_Catalog, &Return);
  };
  Window.show();
  // Return on a group leaves the dialog open; on a leaf it accepts and closes the dialog.
  Window.TW_Catalog->setCurrentItem(Item("24 V DC"));
  Press_Return();
  EXPECT_TRUE(Window.isVisible());
  Window.TW_Catalog->setCurrentItem(Item("IOB 16DI (GSDML-V2.4-Acme-IOBlock-20240101.xml)"));
  Press_Return();
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(Window.result(), QDialog::Accepted);
}

TEST_F(CatalogWindow, TheSearchFieldAndTheTreeHaveNames)
{
  // The names follow the language, as every text of Set_Lang does.
  Window.Set_Lang();
  // Set_Lang is called again, so the names come from the current Lang_Texts.
  EXPECT_EQ(Window.E_Search->accessibleName().toStdString(), Lang_Texts[Text_Catalog_Search_Hint]);
  EXPECT_EQ(Window.TW_Catalog->accessibleName().toStdString(), Lang_Texts[Text_Catalog_Caption]);
}

TEST_F(CatalogWindow, SearchHidesEverythingButTheMatchesAndTheirPath)
{
  // Setting the text filters at once; no Return is needed.
  Window.E_Search->setText("aardvark");
  EXPECT_TRUE(Item("Drives")->isHidden());
  EXPECT_TRUE(Item("Gateway")->isHidden());
  EXPECT_FALSE(Item("I/O")->isHidden());
  // Under a shown main family, a leaf that does not match is still hidden.
  EXPECT_TRUE(Item("IOB Bus (GSDML-V2.4-Acme-IOBlock-20240101.xml)")->isHidden());
  EXPECT_FALSE(Item("OEM Block (GSDML-V2.4-OEM-IOBlock-20240101.xml)")->isHidden());
  Window.E_Search->clear();
  EXPECT_FALSE(Item("Drives")->isHidden());
}

TEST_F(CatalogWindow, RefusedFilesAreCountedAndListedWithTheirReasons)
{
  EXPECT_FALSE(Window.L_Refused->isHidden());
  EXPECT_FALSE(Window.Btn_Refused->isHidden());
  // The one refused file is the unparsable one written by the fixture.
  EXPECT_EQ(Window.L_Refused->text(), "GSDML files not loaded: 1");
  TFCatalogRefused List(PN_Catalog->Refused_List, &Window);
  const QAbstractItemModel* Rows = List.ASG_Refused->model();
  // One row per entry of the Refused_List passed to the dialog.
  ASSERT_EQ(Rows->rowCount(), 1);
  EXPECT_EQ(Rows->headerData(0, Qt::Horizontal).toString(), "File");
  // The file by its name in the catalog folder, where it lies in the tooltip, and a reason
  // that says where in the file without repeating the folder.
  EXPECT_EQ(Rows->index(0, 0).data().toString(), "GSDML-V2.4-Broken-20240101.xml");
  EXPECT_EQ(Rows->index(0, 0).data(Qt::ToolTipRole).toString().toStdString(),
            (Dir_Catalog / "GSDML-V2.4-Broken-20240101.xml").string());
  EXPECT_EQ(Rows->index(0, 1).data().toString().toStdString(), "Start-end tags mismatch at line 1, column 32");

  // From the keyboard: Return in the list is OK, as in every dialog.
  List.show();
  QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(List.ASG_Refused, &Return);
  EXPECT_EQ(List.result(), QDialog::Accepted);
}

TEST_F(CatalogWindow, AddDeviceCopiesFilesAndRebuildsTheTree)
{
  Choose(Catalog_Data_Dir / "Extra_Device.xml");
  // The first add copies the file into the catalog folder and rebuilds the tree without any
  // message.
  Window.Btn_AddDeviceClick();
  EXPECT_TRUE(Shown.empty());
  EXPECT_TRUE(std::filesystem::exists(Dir_Catalog / "Extra_Device.xml"));
  EXPECT_NE(Item("IOB Extra (Extra_Device.xml)"), nullptr);

  // Again: the overwrite question, then the note that the earlier document stays.
  Window.Btn_AddDeviceClick();
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[0].Text_Index, 2669);
  EXPECT_EQ(Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(Shown[0].Buttons, TMsgButtons::Yes_No);
  EXPECT_EQ(Lang_Text(2669), "File already present in Catalog. Do you wanto to overwrite?");
  EXPECT_EQ(Shown[1].Text_Index, 2667);
  EXPECT_EQ(Shown[1].Kind, TMsgKind::Information);

  // Cancelled file dialog: nothing happens.
  Choose({});
  // An empty choice returns before any message.
  Window.Btn_AddDeviceClick();
  EXPECT_EQ(Shown.size(), 2u);
}

TEST_F(CatalogWindow, AddDeviceSaysWhyAFileIsRefused)
{
  Choose(Catalog_Data_Dir / "GSDML-V2.4-NoTexts-20240101.xml");
  // Refused with message 2666, which carries the parser's reason as Detail.
  Window.Btn_AddDeviceClick();
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Text_Index, 2666);
  EXPECT_EQ(Shown[0].Kind, TMsgKind::Error);
  EXPECT_NE(Shown[0].Detail.find("ExternalTextList"), std::string::npos) << Shown[0].Detail;
  // The file is appended to Refused_List, so the label counts two.
  EXPECT_EQ(Window.L_Refused->text(), "GSDML files not loaded: 2");
}
