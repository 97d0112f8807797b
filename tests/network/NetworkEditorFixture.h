// The network editor and the catalog window on a configuration folder of their own, with a
// catalog of real device descriptions from ../shared/gsdml. Devices are added as the user
// adds them: the catalog window opens, the access point is picked and OK is pressed.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "MessageLog.h"
#include "TempFolder.h"
#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "catalog/gui/TFPROFINETCatalog.h"
#include "gsdml/GSDML.h"
#include "network/WorkingSlots.h"
#include "network/gui/DeviceTableModel.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"

namespace editor_test {

namespace fs = std::filesystem;

inline const fs::path Shared_Dir(VORLIX_SHARED_GSDML_DIR);

// Send clock 32 with ratios 1 to 512 (1 ms upwards); the device takes 1 ms.
inline const std::string Sample_App = "GSDML-V2.43-RT-Labs-P-Net-Sample-App-20230117.xml";
inline const QString Sample_App_Leaf = "P-Net multi-module sample app";
// Send clocks 32, 64, 128 with ratios 1 to 512; the device needs at least 2 ms.
inline const std::string Leuze = "GSDML-V2.25-LEUZE-BCL348i-20120814.xml";
inline const QString Leuze_Leaf = "BCL348i";
// Send clocks 32, 64, 128; the device needs at least 8 ms.
inline const std::string Dataman = "gsdml-v2.31-cognex-dataman-20170215.xml";
inline const QString Dataman_Leaf = "DataMan 200";

// A modal window that a fault leaves open is closed after this long, so a test cannot hang.
constexpr int Modal_Deadline_Ms = 20000;

// Runs Action once Trigger has opened Window modally; false when it did not open.
inline bool While_Modal(QDialog& Window, const std::function<void()>& Trigger, const std::function<void()>& Action)
{
  bool Opened = false;
  QTimer Act;
  Act.setSingleShot(true);
  QObject::connect(&Act, &QTimer::timeout, &Window, [&] {
    if (!Window.isVisible()) return;
    Opened = true;
    Action();
  });
  QTimer Guard;
  Guard.setSingleShot(true);
  QObject::connect(&Guard, &QTimer::timeout, &Window, &QDialog::reject);
  Act.start(0);
  Guard.start(Modal_Deadline_Ms);
  Trigger();
  return Opened;
}

// Picks the access point whose leaf starts with Leaf in the catalog window that Trigger opens.
inline bool Pick_In_Catalog(TFPROFINETCatalog& Catalog, const QString& Leaf, const std::function<void()>& Trigger)
{
  return While_Modal(Catalog, Trigger, [&] {
    const QList<QTreeWidgetItem*> Items = Catalog.TW_Catalog->findItems(Leaf, Qt::MatchStartsWith | Qt::MatchRecursive);
    if (!Items.isEmpty()) Catalog.TW_Catalog->setCurrentItem(Items.first());
    Catalog.Btn_OK->click();
  });
}

// Types Text into Edit and leaves it.
inline bool Type(TFPROFINET_Network_Access& Editor, QLineEdit* Edit, const std::string& Text)
{
  Edit->setText(QString::fromStdString(Text));
  return Editor.E_Dev_DevProp_Exit(Edit);
}

// Chooses entry Position of one of the two timing lists.
inline void Choose(TFPROFINET_Network_Access& Editor, QComboBox* List, int Position)
{
  List->setCurrentIndex(Position);
  Editor.CB_Dev_Change(List);
}

inline std::string Cell(const TFPROFINET_Network_Access& Editor, int Row, int Column)
{
  return Editor.Device_Table->index(Row, Column).data().toString().toStdString();
}

class NetworkEditor : public testing::Test {
protected:
  void SetUp() override
  {
    if (!fs::is_directory(Shared_Dir)) GTEST_SKIP() << "no shared GSDML folder";
    Lang_Texts = Built_In_Texts();
    Project_Name = "Plant";
    Dir_Project = Project.Path;
    PN_Catalog = std::make_unique<TPROFINET_Catalog>();
    for (const std::string& File : {Sample_App, Leuze, Dataman}) {
      auto Document = std::make_unique<TGSDML>();
      ASSERT_TRUE(Document->Decode_GSDML(Shared_Dir / File)) << File;
      ASSERT_TRUE(PN_Catalog->Insert_in_Catalog(std::move(Document))) << File;
    }
    Catalog = std::make_unique<TFPROFINETCatalog>();
    Editor = std::make_unique<TFPROFINET_Network_Access>();
    Modules_Def = std::make_unique<TFPROFINET_Modules_Def>();
    Editor->FPROFINETCatalog = Catalog.get();
    Editor->FPROFINET_Modules_Def = Modules_Def.get();
    Editor->show();
  }

  void TearDown() override
  {
    Editor.reset();
    Modules_Def.reset();
    Catalog.reset();
    PN_Catalog.reset();
    Project_Name.clear();
    Dir_Project.clear();
  }

  // Closes the editor the way Cancel does and opens it again.
  void Reopen()
  {
    Editor->reject();
    Editor->show();
  }

  void Add(const QString& Leaf)
  {
    EXPECT_TRUE(Pick_In_Catalog(*Catalog, Leaf, [&] { Editor->Btn_Add_Catalog->click(); }))
        << "the catalog window did not open";
  }

  TPROFINET_Device& Device(size_t Position) { return *Editor->List_PROFINET_Device.at(Position); }

  // The lines of the problem list under the grid, as a screen reader reads its items.
  std::vector<std::string> Listed_Problems() const
  {
    std::vector<std::string> Lines;
    const QAbstractItemModel* Model = Editor->LB_Network_Problems->model();
    for (int Row = 0; Row < Model->rowCount(); ++Row)
      Lines.push_back(Model->index(Row, 0).data().toString().toStdString());
    return Lines;
  }

  TTempFolder Project;
  std::unique_ptr<TFPROFINETCatalog> Catalog;
  std::unique_ptr<TFPROFINET_Modules_Def> Modules_Def;
  std::unique_ptr<TFPROFINET_Network_Access> Editor;
};

} // namespace editor_test
