// Nothing the user changed in the network editor or the module editor is dropped without a
// question: Cancel, Escape and the close button ask when something would be lost (No keeps
// the window and the changes), and deleting a device that holds modules asks, naming it.
#include <QApplication>
#include <QKeyEvent>

#include "NetworkEditorFixture.h"
#include "network/NetworkFile.h"
#include "network/gui/ModulesDefModels.h"

namespace {

using namespace editor_test;

void Press_Escape(QWidget* Target)
{
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Target, &Press);
  QApplication::processEvents();
}

// The first row of the module editor's slot table showing slot Slot.
int Row_Of_Slot(const TFPROFINET_Modules_Def& Window, int Slot)
{
  for (int Row = 0; Row < Window.Slot_Model->rowCount(); ++Row) {
    if (Window.Tables.Slot_Cell_Text(Row, Col_Slot) == std::to_string(Slot)) return Row;
  }
  return -1;
}

// The three ways a user leaves a window without OK.
struct TWay_Out {
  const char* What;
  std::function<void(QDialog& Window, QPushButton* Cancel, QWidget* Focus)> Leave;
};

const TWay_Out Ways_Out[] = {
    {"Cancel", [](QDialog&, QPushButton* Cancel, QWidget*) { Cancel->click(); }},
    {"Escape", [](QDialog&, QPushButton*, QWidget* Focus) { Press_Escape(Focus); }},
    {"close button", [](QDialog& Window, QPushButton*, QWidget*) { Window.close(); }},
};

class EditorQuestions : public NetworkEditor {
protected:
  void Leave(const TWay_Out& Way) { Way.Leave(*Editor, Editor->Btn_Cancel, Editor->ACG_ListDevice); }

  // Saves a network of one device and opens the editor on it again.
  void Open_Saved_Network()
  {
    Add(Sample_App_Leaf);
    Editor->Btn_OK->click();
    ASSERT_EQ(Editor->result(), QDialog::Accepted);
    Saved = Read_File(Project.Path / Network_File_Name);
    Editor->show();
  }

  std::string Saved;
};

TEST_F(EditorQuestions, TheNetworkEditorAsksBeforeItDropsChanges)
{
  Open_Saved_Network();
  for (const TWay_Out& Way : Ways_Out) {
    {
      // Only looking: clicking the rows and the module editor left with OK change nothing.
      TMessageLog Log;
      Editor->ACG_ListDeviceClickCell(0);
      Editor->ACG_ListDevice->selectRow(0);
      EXPECT_TRUE(While_Modal(
          *Modules_Def, [&] { Editor->Btn_Modules->click(); }, [&] { Modules_Def->Btn_OK->click(); }));
      Leave(Way);
      EXPECT_EQ(Log.Indexes(), std::vector<int>{}) << Way.What;
      EXPECT_FALSE(Editor->isVisible()) << Way.What;
    }
    Editor->show();
    {
      TMessageLog Log(false);
      Type(*Editor, Editor->E_Dev_DevProp_NameStation, "io-changed");
      Leave(Way);
      EXPECT_EQ(Log.Indexes(), std::vector<int>{1140}) << Way.What;
      EXPECT_EQ(Log.Shown.at(0).Buttons, TMsgButtons::Yes_No) << Way.What;
      EXPECT_TRUE(Editor->isVisible()) << Way.What << ": No keeps the window";
      EXPECT_EQ(Device(0).NameOfStation, "io-changed") << Way.What << ": and the change";

      Log.Answer = true;
      Leave(Way);
      EXPECT_FALSE(Editor->isVisible()) << Way.What;
      EXPECT_EQ(Editor->result(), QDialog::Rejected) << Way.What;
      EXPECT_EQ(Read_File(Project.Path / Network_File_Name), Saved) << Way.What << ": nothing saved";
    }
    Editor->show();
    EXPECT_EQ(Device(0).NameOfStation, "device") << Way.What;
  }
}

// Text typed into an edit but not yet taken (the edit not left) would be lost as well.
TEST_F(EditorQuestions, TextStillInAnEditCountsAsAChange)
{
  Open_Saved_Network();
  TMessageLog Log(false);
  Editor->E_Dev_DevProp_IPAddress->setText("10.0.0.7");
  Editor->Btn_Cancel->click();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1140});
  EXPECT_TRUE(Editor->isVisible());
  Editor->E_Dev_DevProp_IPAddress->setText(QString::fromStdString(Device(0).IPAddress));
  Editor->Btn_Cancel->click();
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1140});
  EXPECT_FALSE(Editor->isVisible());
}

TEST_F(EditorQuestions, TheModuleEditorAsksBeforeItDropsChanges)
{
  Add(Sample_App_Leaf);
  for (const TWay_Out& Way : Ways_Out) {
    const auto Leave_Modules = [&] { Way.Leave(*Modules_Def, Modules_Def->Btn_Cancel, Modules_Def->ASG_SlotModule); };
    // Without changes it closes at once.
    {
      TMessageLog Log;
      EXPECT_TRUE(While_Modal(
          *Modules_Def, [&] { Editor->Btn_Modules->click(); }, Leave_Modules));
      EXPECT_TRUE(Log.Indexes().empty()) << Way.What;
      EXPECT_FALSE(Modules_Def->isVisible()) << Way.What;
    }
    TMessageLog Log(false);
    EXPECT_TRUE(While_Modal(
        *Modules_Def, [&] { Editor->Btn_Modules->click(); },
        [&] {
          Modules_Def->ASG_SlotModuleComboChange(Row_Of_Slot(*Modules_Def, 1), Col_Module, "DIO 8xLogicLevel");
          Leave_Modules();
          EXPECT_EQ(Log.Indexes(), std::vector<int>{1141}) << Way.What;
          EXPECT_TRUE(Modules_Def->isVisible()) << Way.What << ": No keeps the window";
          EXPECT_NE(Modules_Def->Tables.SlotList.at(1)->Selected_Module, nullptr) << Way.What << ": and the change";
          Log.Answer = true;
          Leave_Modules();
          EXPECT_FALSE(Modules_Def->isVisible()) << Way.What;
        }));
    EXPECT_EQ(Modules_Def->result(), QDialog::Rejected) << Way.What;
    EXPECT_EQ(Device(0).SlotList.at(1)->Selected_Module, nullptr) << Way.What << ": the device is as it was";
  }
}

TEST_F(EditorQuestions, DeletingADeviceWithModulesAsksNamingIt)
{
  Add(Sample_App_Leaf);
  Add(Sample_App_Leaf);
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "io-right");
  EXPECT_TRUE(While_Modal(
      *Modules_Def, [&] { Editor->Btn_Modules->click(); },
      [&] {
        TWorking_Slots::Choose_Module(*Modules_Def->Tables.SlotList.at(1), "DIO 8xLogicLevel");
        Modules_Def->Btn_OK->click();
      }));

  TMessageLog Log(false);
  Editor->Btn_Delete_Device->click();
  ASSERT_EQ(Log.Indexes(), std::vector<int>{1142});
  EXPECT_EQ(Log.Shown[0].Buttons, TMsgButtons::Yes_No);
  EXPECT_EQ(Log.Shown[0].Detail, "Device # 1, Name of Station \"io-right\"");
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 2u) << "No keeps it";
  EXPECT_EQ(Device(1).NameOfStation, "io-right");

  Log.Answer = true;
  Editor->Btn_Delete_Device->click();
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  // Its neighbour holds only the access point: no question.
  Editor->Btn_Delete_Device->click();
  EXPECT_EQ(Log.Indexes(), (std::vector<int>{1142, 1142}));
  EXPECT_TRUE(Editor->List_PROFINET_Device.empty());
}

} // namespace
