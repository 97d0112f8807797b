// The network editor from the keyboard alone and through a screen reader: Tab reaches every
// control once and comes back, the device list is one stop, the buttons have access keys of
// their own in every language, no text is cut off, and a device selected the way a screen
// reader selects it is the one the properties show and the edits change.
#include <QAccessible>
#include <algorithm>
#include <optional>
#include <set>

#include "KeyboardChecks.h"
#include "NetworkEditorFixture.h"

namespace {

using namespace editor_test;
using namespace keyboard_test;

// Sorting lets two walks that reach the same controls in a different order compare equal.
// Duplicates stay in the list, so a control reached twice still makes the comparison fail.
std::vector<std::string> Names(const std::vector<QWidget*>& Controls)
{
  std::vector<std::string> Found;
  for (const QWidget* Control : Controls) Found.push_back(Name_Of(Control));
  std::sort(Found.begin(), Found.end());
  return Found;
}

// The first round has two devices saved by OK. The second round deletes the saved network file
// first, so the editor is shown with no device. The list still takes the focus and has a valid
// current index, the blank row, while Selected_Device reports -1.
TEST_F(NetworkEditor, TabWalksEveryControlOnceAndComesBack)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  Editor->Btn_OK->click();
  for (const bool With_Devices : {true, false}) {
    SCOPED_TRACE(With_Devices ? "two devices" : "no device");
    if (!With_Devices) fs::remove(Project.Path / Network_File_Name);
    Editor->show();
    QApplication::processEvents();
    ASSERT_EQ(Editor->focusWidget(), Editor->ACG_ListDevice);
    EXPECT_TRUE(Editor->ACG_ListDevice->currentIndex().isValid());
    EXPECT_EQ(Editor->Selected_Device(), With_Devices ? 0 : -1);

    // The log must stay empty through both walks, so tabbing off an edit may not raise any
    // message.
    TMessageLog Log;
    const std::vector<QWidget*> Forward = Tab_Walk(Editor.get(), true);
    EXPECT_EQ(Names(Forward), Names(Tab_Stops(Editor.get())));
    // The walk starts at the list, where the focus begins, so element 1 is the stop right after
    // it. With devices and a visible problem list that stop is the problem list; otherwise it is
    // the catalog button.
    ASSERT_GE(Forward.size(), 11u);
    EXPECT_EQ(Name_Of(Forward[1]),
              With_Devices && Editor->LB_Network_Problems->isVisible() ? "LB_Network_Problems" : "Btn_Add_Catalog");
    // Walking backward from the list reaches Btn_Cancel first and must visit as many stops as the
    // forward walk.
    const std::vector<QWidget*> Back = Tab_Walk(Editor.get(), false);
    EXPECT_EQ(Back.size(), Forward.size());
    EXPECT_EQ(Name_Of(Back[1]), "Btn_Cancel");
    EXPECT_TRUE(Log.Indexes().empty());
    // The arrows still move inside the list, and the selection with them.
    if (With_Devices) {
      // The Down key is sent to the list itself, not through the Tab chain. Row 0 becomes row 1,
      // and the name edit then shows device 1's station name.
      QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(Editor->ACG_ListDevice, &Down);
      EXPECT_EQ(Editor->Selected_Device(), 1);
      EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text().toStdString(), Device(1).NameOfStation);
    }
    // Closing with reject, which saves nothing, lets the next round's show start from the file as
    // it then stands.
    Editor->reject();
  }
}

// Return on the focused Delete button deletes one device, 2 becomes 1, and leaves the dialog open.
// The same key on the list accepts the dialog instead.
TEST_F(NetworkEditor, ReturnPressesTheFocusedButtonAndOKElsewhere)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  TMessageLog Log;
  Editor->Btn_Delete_Device->setFocus();
  QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(Editor->Btn_Delete_Device, &Return);
  EXPECT_EQ(Editor->List_PROFINET_Device.size(), 1u);
  EXPECT_TRUE(Editor->isVisible());

  Editor->ACG_ListDevice->setFocus();
  QApplication::sendEvent(Editor->ACG_ListDevice, &Return);
  EXPECT_FALSE(Editor->isVisible());
  EXPECT_EQ(Editor->result(), QDialog::Accepted);
}

TEST_F(NetworkEditor, NamesAccessKeysAndTextWidthsInEnglishAndItalian)
{
  Add(Sample_App_Leaf);
  // Sorted by name, as std::map orders Access_Keys' result. A button gained or lost in either
  // language therefore breaks the equality.
  const std::vector<std::string> English_Keys = {"Btn_Add_Catalog",   "Btn_Cancel",
                                                 "Btn_Delete_Device", "Btn_Duplicate_Device",
                                                 "Btn_Modules",       "Btn_OK",
                                                 "Btn_Redo",          "Btn_Refresh_Description",
                                                 "Btn_Undo",          "CB_Dev_DevProp_New_Session_SPI"};
  // Texts is emplaced only in the Italian round and destroyed when that round ends, before the
  // Set_Lang at the end of the test.
  for (const bool Italian : {false, true}) {
    SCOPED_TRACE(Italian ? "Italiano" : "English");
    std::optional<Italian_Texts> Texts;
    if (Italian) Texts.emplace();
    Editor->Set_Lang();
    QApplication::processEvents();
    EXPECT_EQ(Unnamed(Editor.get()), std::vector<std::string>{});
    EXPECT_EQ(Clipped(Editor.get()), std::vector<std::string>{});
    const std::map<std::string, QChar> Keys = Access_Keys(Editor.get());
    std::vector<std::string> Buttons;
    std::set<QChar> Distinct;
    for (const auto& [Button, Key] : Keys) {
      Buttons.push_back(Button);
      // A space counts as no access key at all.
      EXPECT_NE(Key, ' ') << Button;
      // insert returns false for a key already seen, which names the button that repeats it.
      EXPECT_TRUE(Distinct.insert(Key).second) << Button << " repeats " << QString(Key).toStdString();
    }
    EXPECT_EQ(Buttons, English_Keys);
    // No field covers its label, in a language with longer labels too.
    EXPECT_LE(Editor->L_Dev_CycTime_Update->geometry().right(), Editor->CB_Dev_CycTime_Update->x());
    EXPECT_LE(Editor->L_Dev_DevProp_NameStation->geometry().right(), Editor->E_Dev_DevProp_NameStation->x());
  }
  Editor->Set_Lang();
  EXPECT_EQ(Editor->Btn_Add_Catalog->text().toStdString(), "&Add From Catalog");
  EXPECT_EQ(Editor->Btn_Cancel->text().toStdString(), "&Cancel");
  // A screen reader reads the text without the marker.
  QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Editor->Btn_Add_Catalog);
  // The button text is "&Add From Catalog", but the accessible name must equal Lang_Text(1108)
  // without the '&' marker.
  EXPECT_EQ(Read->text(QAccessible::Name).toStdString(), Lang_Text(1108));
}

TEST_F(NetworkEditor, AScreenReadersSelectionMovesThePropertiesAndTheEdits)
{
  Add(Sample_App_Leaf);
  Add(Leuze_Leaf);
  // The device added last is the one typed into, so "first" lands on device 1. The ASSERT checks
  // that before row 0 is changed to "zero".
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "first");
  Editor->ACG_ListDevice->selectRow(0);
  Type(*Editor, Editor->E_Dev_DevProp_NameStation, "zero");
  ASSERT_EQ(Device(1).NameOfStation, "first");

  QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Editor->ACG_ListDevice);
  ASSERT_NE(Table, nullptr);
  ASSERT_NE(Table->tableInterface(), nullptr);
  const int Current = Editor->ACG_ListDevice->currentIndex().row();
  // Selecting through the accessibility table interface changes the selection but not the current
  // cell. The properties must follow the selection.
  ASSERT_TRUE(Table->tableInterface()->selectRow(1));
  EXPECT_EQ(Editor->ACG_ListDevice->currentIndex().row(), Current) << "selected without moving the current cell";
  EXPECT_EQ(Editor->Selected_Device(), 1);
  EXPECT_EQ(Editor->E_Dev_DevProp_NameStation->text().toStdString(), "first");
  EXPECT_EQ(Editor->CB_Dev_CycTime_Update->currentIndex(), Device(1).UpdateTime);
  // Edits now go to device 1. Device 0 keeps "zero", which shows the edit did not reach the row of
  // the unchanged current cell.
  EXPECT_TRUE(Type(*Editor, Editor->E_Dev_DevProp_NameStation, "second"));
  EXPECT_EQ(Device(1).NameOfStation, "second");
  EXPECT_EQ(Device(0).NameOfStation, "zero");
}

TEST_F(NetworkEditor, TheProblemListDescribesItselfToScreenReaders)
{
  Add(Sample_App_Leaf);
  // With one device, emptying its address gives problems that all belong to row 0.
  Type(*Editor, Editor->E_Dev_DevProp_IPAddress, "");
  ASSERT_FALSE(Listed_Problems().empty());
  std::string Lines;
  // Lines are joined with '\n' between them and no trailing newline, the form both descriptions
  // must match.
  for (const std::string& Line : Listed_Problems()) Lines += (Lines.empty() ? "" : "\n") + Line;
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Editor->LB_Network_Problems);
  EXPECT_EQ(List->text(QAccessible::Description).toStdString(), Lines);
  QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Editor->ACG_ListDevice);
  // The Number cell of row 0 describes the same problems as the list, so a screen reader hears
  // them on the row too.
  QAccessibleInterface* Cell = Table->tableInterface()->cellAt(0, TDevice_Table_Model::Column_Number);
  ASSERT_NE(Cell, nullptr);
  EXPECT_EQ(Cell->text(QAccessible::Description).toStdString(), Lines);
}

} // namespace
