// The undo keys and buttons of the network editor and the module editor, and Ctrl+D, pressed
// as the user presses them.
#include <QApplication>
#include <QTest>

#include "MessageLog.h"
#include "NetworkEditorFixture.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkFile.h"
#include "network/gui/ModulesDefModels.h"

namespace {

using namespace editor_test;

// Activates the window and flushes events before and after the click, so the shortcut reaches the
// focused widget as a real key press would. It falls back to the window when nothing has focus,
// and the modifier defaults to Ctrl, so Qt::Key_Z alone means Ctrl+Z.
void Press(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::ControlModifier)
{
  Window->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(Window->focusWidget() ? Window->focusWidget() : Window, Key, Modifiers);
  QApplication::processEvents();
}

// Finds the row by the text of the slot column instead of assuming that the row equals the slot,
// so slot 1 matches "1"; it returns -1 when no row shows the slot.
int Row_Of_Slot(const TFPROFINET_Modules_Def& Window, int Slot)
{
  for (int Row = 0; Row < Window.Slot_Model->rowCount(); ++Row) {
    if (Window.Tables.Slot_Cell_Text(Row, Col_Slot) == std::to_string(Slot)) return Row;
  }
  return -1;
}

// The accessible name of the undo and redo buttons carries the description of the step they would
// act on.
std::string Named(const QWidget* Button)
{
  return Button->accessibleName().toStdString();
}

class UndoWindow : public NetworkEditor {
protected:
  // Saves a network of Count devices and opens the editor on it again.
  void Open_Saved_Network(int Count)
  {
    for (int K = 0; K < Count; ++K) Add(Sample_App_Leaf);
    // OK writes the network file and accepts the dialog. The file text read back becomes Saved,
    // the baseline for the checks that follow.
    Editor->Btn_OK->click();
    ASSERT_EQ(Editor->result(), QDialog::Accepted);
    Saved = Read_File(Project.Path / Network_File_Name);
    Editor->show();
  }

  // The network file text as it would be written from the editor's current device list, to compare
  // against a snapshot.
  std::string Now() const { return Network_File_Text(Editor->List_PROFINET_Device); }

  std::string Saved;
};

TEST_F(UndoWindow, CtrlZTakesBackAModuleChoiceWithWhatItReplaced)
{
  Open_Saved_Network(1);
  TMessageLog Log;
  EXPECT_TRUE(While_Modal(
      *Modules_Def, [&] { Editor->Btn_Modules->click(); },
      [&] {
        EXPECT_FALSE(Modules_Def->Btn_Undo->isEnabled());
        const int Row = Row_Of_Slot(*Modules_Def, 1);
        const std::string Before = Slots_File_Text(Modules_Def->Tables.SlotList);
        // Chooses the module through the combo handler for the slot's row, without opening the
        // combo.
        Modules_Def->ASG_SlotModuleComboChange(Row, Col_Module, "DIO 8xLogicLevel");
        const std::string After = Slots_File_Text(Modules_Def->Tables.SlotList);
        ASSERT_NE(After, Before);
        EXPECT_TRUE(Modules_Def->Btn_Undo->isEnabled());
        EXPECT_EQ(Named(Modules_Def->Btn_Undo), "Undo choose module of slot 1");
        EXPECT_EQ(Modules_Def->Btn_Undo->toolTip().toStdString(), "Undo choose module of slot 1");

        Press(Modules_Def.get(), Qt::Key_Z);
        EXPECT_EQ(Slots_File_Text(Modules_Def->Tables.SlotList), Before);
        // After the undo, slot 1 shows no module, so the step restored what the choice replaced.
        EXPECT_EQ(Modules_Def->Tables.Slot_Cell_Text(Row_Of_Slot(*Modules_Def, 1), Col_Module), "");
        EXPECT_EQ(Named(Modules_Def->Btn_Redo), "Redo choose module of slot 1");
        Press(Modules_Def.get(), Qt::Key_Y);
        EXPECT_EQ(Slots_File_Text(Modules_Def->Tables.SlotList), After);
        Press(Modules_Def.get(), Qt::Key_Z);
        // Ctrl+Shift+Z redoes just as Ctrl+Y does: after Z and then Shift+Z, the slots are back at
        // After.
        Press(Modules_Def.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Slots_File_Text(Modules_Def->Tables.SlotList), After);
        Modules_Def->Btn_Undo->click();
        // Back at the copy as it opened, Cancel has nothing to ask.
        Modules_Def->Btn_Cancel->click();
        EXPECT_FALSE(Modules_Def->isVisible());
      }));
  // No message was shown during the whole modal session, Cancel included.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{});
}

TEST_F(UndoWindow, CtrlZBringsBackADeletedDeviceInItsPlace)
{
  Open_Saved_Network(2);
  TMessageLog Log;
  // The first device gets a name so that the undo is shown to bring back its data, not just the
  // count.
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "first");
  const std::string Before = Now();
  Editor->ACG_ListDevice->selectRow(0);
  Editor->Btn_Delete_Device->click();
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  EXPECT_EQ(Named(Editor->Btn_Undo), "Undo delete Device #0");
  // Press sends to the focused widget, so the list gets Ctrl+Z here.
  Editor->ACG_ListDevice->setFocus();
  Press(Editor.get(), Qt::Key_Z);
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 2u);
  EXPECT_EQ(Now(), Before);
  EXPECT_EQ(Cell(*Editor, 0, 4), "first");
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text().toStdString(), "first");
  // The undo of the delete pushes no step of its own: the next step to undo is the name typed
  // before it.
  EXPECT_EQ(Named(Editor->Btn_Undo), "Undo set name of station of Device #0");
}

TEST_F(UndoWindow, CtrlDCopiesTheSelectedDeviceAfterTheLast)
{
  Open_Saved_Network(1);
  TMessageLog Log;
  Editor->ACG_ListDevice->selectRow(0);
  Editor->ACG_ListDevice->setFocus();
  // With row 0 selected, Ctrl+D appends a copy at index 1 and selects it. The copy keeps the
  // device name but gets its own name of station and IP address.
  Press(Editor.get(), Qt::Key_D);
  ASSERT_EQ(Editor->List_PROFINET_Device.size(), 2u);
  EXPECT_EQ(Device(1).DeviceName, Device(0).DeviceName);
  EXPECT_NE(Device(1).NameOfStation, Device(0).NameOfStation);
  EXPECT_NE(Device(1).IPAddress, Device(0).IPAddress);
  EXPECT_EQ(Editor->Selected_Device(), 1);
  EXPECT_EQ(Named(Editor->Btn_Undo), "Undo duplicate Device #0");

  // Up to ten devices; the eleventh is refused as an added one is.
  for (int K = 2; K < 10; ++K) Editor->Btn_Duplicate_Device->click();
  EXPECT_EQ(Editor->List_PROFINET_Device.size(), 10u);
  EXPECT_TRUE(Log.Indexes().empty());
  Press(Editor.get(), Qt::Key_D);
  EXPECT_EQ(Editor->List_PROFINET_Device.size(), 10u);
  // The eleventh device is refused with message 1129 and the count stays at 10.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1129});
}

TEST_F(UndoWindow, NoQuestionOnceEveryStepIsUndone)
{
  Open_Saved_Network(1);
  TMessageLog Log(false);
  Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "192.168.1.77");
  Editor->CB_Dev_DevProp_New_Session_SPI->click();
  // Two undos take back the check box and then the IP address, leaving nothing to undo; the redo
  // button now names the IP step.
  Editor->Btn_Undo->click();
  Editor->Btn_Undo->click();
  EXPECT_FALSE(Editor->Btn_Undo->isEnabled());
  EXPECT_EQ(Named(Editor->Btn_Redo), "Redo set IP address of Device #0");
  // The edit shows device 0's stored address again, the value from before typing.
  EXPECT_EQ(Editor->E_Dev_DevProp_IPAddress->text().toStdString(), Device(0).IPAddress);
  Editor->Btn_Cancel->click();
  EXPECT_TRUE(Log.Indexes().empty());
  EXPECT_FALSE(Editor->isVisible());
  // Cancel closed without a question and the file still equals the saved text.
  EXPECT_EQ(Read_File(Project.Path / Network_File_Name), Saved);

  // One step left standing is asked about.
  Editor->show();
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "other");
  Editor->Btn_Cancel->click();
  // The one change left makes Cancel show message 1140.
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1140});
}

} // namespace
