// The module editor window: which editor each cell opens, read-only cells, merged record
// rows, the marking of a value that does not fit, and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "GsdmlFixture.h"
#include "MessageLog.h"
#include "SlotTableRows.h"
#include "image/RecordBytesView.h"
#include "network/gui/ModulesDefModels.h"
#include "network/gui/RecordBytesPanel.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "text/LangTexts.h"
#include "text/ProjectTexts.h"
#include "ui/CellEditorDelegate.h"
#include "ui/QtText.h"

namespace {

// The window as the network editor opens it on the test device.
class ModulesDefWindow : public testing::Test {
protected:
  ModulesDefWindow() : Device(Build_Device(Decode_Fixture(), Fixture_Dap_1))
  {
    Window.Tables.Device = Device.get();
    Window.Prepare_Temp_Data();
    Window.show();
  }

  static void SetUpTestSuite()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
  }

  // The first row of the slot table showing Slot (and subslot Subslot when given).
  int Row(int Slot, int Subslot = -1) const { return Slot_Table_Row(Window.Tables, Slot, Subslot); }

  QModelIndex Slot_Cell(int Row, int Column) const { return Window.Slot_Model->index(Row, Column); }

  // The editor the slot table's delegate opens on a cell; null for none.
  QWidget* Editor_Of(QTableView* Table, const QModelIndex& Index)
  {
    QStyleOptionViewItem Option;
    Option.initFrom(Table);
    Created.reset(Table->itemDelegate()->createEditor(Table->viewport(), Option, Index));
    return Created.get();
  }

  static QStringList Items(QWidget* Editor)
  {
    QStringList Texts;
    if (auto* Box = qobject_cast<QComboBox*>(Editor)) {
      for (int I = 0; I < Box->count(); ++I) Texts << Box->itemText(I);
    }
    return Texts;
  }

  static void Press(QWidget* Target, int Key, const QString& Text = {})
  {
    QKeyEvent Down(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Down);
    QApplication::processEvents();
  }

  // The editor open on the current cell of a table, if any.
  template <typename T> static T* Open_Editor(QTableView* Table)
  {
    return qobject_cast<T*>(Table->indexWidget(Table->currentIndex()));
  }

  // Opens the editor of a slot-table cell with F2, as the keyboard does; null when it opens none.
  QComboBox* Open_Slot_Drop_Down(int Row, int Column)
  {
    QTableView* Table = Window.ASG_SlotModule;
    Table->setFocus();
    Table->setCurrentIndex(Slot_Cell(Row, Column));
    Press(Table, Qt::Key_F2);
    return Open_Editor<QComboBox>(Table);
  }

  std::unique_ptr<TPROFINET_Device> Device;
  TFPROFINET_Modules_Def Window;
  std::unique_ptr<QWidget> Created;
};

TEST_F(ModulesDefWindow, EachColumnAndRowKindOpensItsEditor)
{
  // Slot 0: the access point (fixed); slot 1: a module with a submodule in subslot 1 and none
  // in subslot 2; slot 2: empty.
  const int Head = Row(0, 1);
  const int With = Row(1, 1);
  const int Without = Row(1, 2);
  const int Empty = Row(2);
  const struct {
    int Row;
    int Column;
    const char* Editor; // "combo", "line", "none"
    QStringList Items;
  } Cases[] = {
      {Head, Col_Module, "none", {}},
      {Head, Col_Submodule, "none", {}},
      {Head, Col_Subslot_Mnemonic, "line", {}},
      {With, Col_Module, "combo", {"", "Input module", "Output module"}},
      {With, Col_Submodule, "combo", {"", "8 inputs", "Parametrised I/O"}},
      {With, Col_Module_Desc, "none", {}},
      {With, Col_Input, "none", {}},
      {With, Col_Subslot_Mnemonic, "line", {}},
      {Without, Col_Submodule, "combo", {"", "8 inputs", "Parametrised I/O"}},
      {Empty, Col_Module, "combo", {"", "Input module", "Output module"}},
      {Empty, Col_Submodule, "none", {}},
      {Empty, Col_Subslot_Mnemonic, "none", {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE("row " + std::to_string(Case.Row) + " column " + std::to_string(Case.Column));
    QWidget* Editor = Editor_Of(Window.ASG_SlotModule, Slot_Cell(Case.Row, Case.Column));
    const std::string Kind = qobject_cast<QComboBox*>(Editor)   ? "combo"
                             : qobject_cast<QLineEdit*>(Editor) ? "line"
                                                                : "none";
    EXPECT_EQ(Kind, Case.Editor);
    EXPECT_EQ(Items(Editor), Case.Items);
    // A cell without an editor cannot be edited by any means: the view asks the flags.
    const bool Editable = Window.Slot_Model->flags(Slot_Cell(Case.Row, Case.Column)) & Qt::ItemIsEditable;
    EXPECT_EQ(Editable, Kind != "none");
  }
  // The flags toggle only where a submodule is placed; they are check boxes, never editors.
  for (const int Column : {Col_Map_Only_Data, Col_Different_Word}) {
    EXPECT_EQ(Editor_Of(Window.ASG_SlotModule, Slot_Cell(With, Column)), nullptr);
    EXPECT_TRUE(Window.Slot_Model->flags(Slot_Cell(With, Column)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Window.Slot_Model->flags(Slot_Cell(Without, Column)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Window.Slot_Model->flags(Slot_Cell(Empty, Column)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Slot_Cell(Empty, Column).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  }
}

TEST_F(ModulesDefWindow, ReadOnlyCellsRefuseTheKeyboardAndTheMouse)
{
  QTableView* Table = Window.ASG_SlotModule;
  Table->setFocus();
  for (const int Column : {Col_Slot, Col_Subslot, Col_Module, Col_Submodule_Desc, Col_Input}) {
    Table->setCurrentIndex(Slot_Cell(Row(0, 1), Column));
    Press(Table, Qt::Key_F2);
    Press(Table, Qt::Key_A, "a");
    EXPECT_EQ(Table->indexWidget(Table->currentIndex()), nullptr) << Column;
    // Through the model as well: a paste or a stray setData changes nothing.
    EXPECT_FALSE(Window.Slot_Model->setData(Slot_Cell(Row(0, 1), Column), "x", Qt::EditRole));
  }
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(0, 1), Col_Module), "Test Head 1");
}

TEST_F(ModulesDefWindow, TheKeyboardMovesEditsCommitsAndDrops)
{
  QTableView* Table = Window.ASG_SlotModule;
  Table->setFocus();
  Table->setCurrentIndex(Slot_Cell(0, Col_Subslot_Mnemonic));
  Press(Table, Qt::Key_Down);
  EXPECT_EQ(Table->currentIndex().row(), 1);
  Press(Table, Qt::Key_Up);
  EXPECT_EQ(Table->currentIndex().row(), 0);

  // Typing opens the editor with the typed text; Enter commits.
  Press(Table, Qt::Key_H, "h");
  QLineEdit* Edit = Open_Editor<QLineEdit>(Table);
  ASSERT_NE(Edit, nullptr);
  Press(Edit, Qt::Key_I, "i");
  Press(Edit, Qt::Key_Return);
  EXPECT_EQ(Window.Tables.SlotList[0]->SubSlotList[0].Mnemonic, "hi");
  EXPECT_FALSE(Window.isHidden()) << "Enter in an editor must not press OK";

  // F2 opens it again; Escape drops the change.
  Press(Table, Qt::Key_F2);
  Edit = Open_Editor<QLineEdit>(Table);
  ASSERT_NE(Edit, nullptr);
  Edit->setText("dropped");
  Press(Edit, Qt::Key_Escape);
  EXPECT_EQ(Window.Tables.SlotList[0]->SubSlotList[0].Mnemonic, "hi");
  EXPECT_FALSE(Window.isHidden()) << "Escape in an editor must not cancel the window";

  // A drop-down: F2 opens it, the arrow picks, Enter commits and the rows follow.
  const int Empty = Row(2);
  QComboBox* Box = Open_Slot_Drop_Down(Empty, Col_Module);
  ASSERT_NE(Box, nullptr);
  Box->setCurrentIndex(1);
  Press(Box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2, 1), Col_Submodule), "8 inputs");
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2, 2), Col_Module), "Input module");
  EXPECT_EQ(Table->currentIndex().row(), Empty);

  // Space toggles a flag.
  Table->setCurrentIndex(Slot_Cell(Row(1, 1), Col_Map_Only_Data));
  Press(Table, Qt::Key_Space);
  EXPECT_TRUE(Window.Tables.SlotList[1]->SubSlotList[0].Status);

  // Without an open editor, Return is OK and Escape is Cancel.
  Press(Table, Qt::Key_Return);
  EXPECT_TRUE(Window.isHidden());
  EXPECT_EQ(Window.result(), QDialog::Accepted);
  Window.show();
  Table->setFocus();
  // The working copy still differs from the device, so Escape asks before it drops it.
  TMessageLog Log;
  Press(Table, Qt::Key_Escape);
  EXPECT_EQ(Log.Indexes(), std::vector<int>{1141});
  EXPECT_TRUE(Window.isHidden());
  EXPECT_EQ(Window.result(), QDialog::Rejected);
}

TEST_F(ModulesDefWindow, RecordsShowAsMergedYellowRowsAboveTheirParameters)
{
  const int Row_Of_Slot = Row(1, 2);
  Window.ASG_SlotModuleComboChange(Row_Of_Slot, Col_Submodule, "Parametrised I/O");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row_Of_Slot, Col_Slot));
  QTableView* Table = Window.ASG_ModProp;
  ASSERT_EQ(Window.Param_Model->rowCount(), 3);
  EXPECT_EQ(Table->columnSpan(0, 0), Param_Column_Count);
  EXPECT_EQ(Table->model()->index(0, 0).data().toString(), "Channel settings");
  EXPECT_EQ(Table->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Record_Row_Colour));
  EXPECT_FALSE(Table->model()->flags(Table->model()->index(0, 0)) & Qt::ItemIsEditable);
  for (const int Param_Row : {1, 2}) {
    EXPECT_EQ(Table->columnSpan(Param_Row, 0), 1);
    EXPECT_EQ(Table->model()->index(Param_Row, Col_Param_Name).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Plain_Colour));
    EXPECT_FALSE(Table->model()->flags(Table->model()->index(Param_Row, Col_Param_Name)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Table->model()->flags(Table->model()->index(Param_Row, Col_Param_Allowed)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Table->model()->flags(Table->model()->index(Param_Row, Col_Param_Value)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Table->model()->flags(Table->model()->index(Param_Row, Col_Param_Mnemonic)) & Qt::ItemIsEditable);
  }
  // A named value opens a drop-down of its texts only; a plain value a line.
  EXPECT_EQ(Items(Editor_Of(Table, Table->model()->index(1, Col_Param_Value))), QStringList({"Off", "On", "Auto"}));
  EXPECT_NE(qobject_cast<QLineEdit*>(Editor_Of(Table, Table->model()->index(2, Col_Param_Value))), nullptr);

  // Another subslot without records empties the table and its spans.
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row(0, 1), Col_Slot));
  EXPECT_EQ(Window.Param_Model->rowCount(), 0);
}

TEST_F(ModulesDefWindow, AValueThatDoesNotFitIsKeptAndMarked)
{
  const int Row_Of_Slot = Row(1, 2);
  Window.ASG_SlotModuleComboChange(Row_Of_Slot, Col_Submodule, "Parametrised I/O");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row_Of_Slot, Col_Slot));
  QAbstractItemModel* Model = Window.ASG_ModProp->model();
  const QModelIndex Limit = Model->index(2, Col_Param_Value);
  ASSERT_TRUE(Model->setData(Limit, "1001", Qt::EditRole));
  EXPECT_EQ(Window.Tables.Shown_Param(2)->Value, "1001");
  EXPECT_EQ(Limit.data(Qt::BackgroundRole).value<QColor>(), QColor(Marked_Value_Colour));
  EXPECT_EQ(Limit.data(Qt::ToolTipRole).toString(), "Allowed values: 0..1000\nDefault value: 100");
  ASSERT_TRUE(Model->setData(Limit, "1000", Qt::EditRole));
  EXPECT_EQ(Limit.data(Qt::BackgroundRole).value<QColor>(), QColor(Plain_Colour));
  EXPECT_FALSE(Limit.data(Qt::ToolTipRole).isValid());
}

TEST_F(ModulesDefWindow, AnUntouchedValueShowsItsDefaultMarkedAsTheDefault)
{
  const int Row_Of_Slot = Row(1, 2);
  Window.ASG_SlotModuleComboChange(Row_Of_Slot, Col_Submodule, "Parametrised I/O");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row_Of_Slot, Col_Slot));
  QAbstractItemModel* Model = Window.ASG_ModProp->model();
  const QString Said = QString::fromStdString(Lang_Texts[Text_Param_Default_Shown]);
  const struct {
    int Row;
    const char* Shown;
  } Defaults[] = {{1, "Off"}, {2, "100"}};
  for (const auto& Case : Defaults) {
    const QModelIndex Value = Model->index(Case.Row, Col_Param_Value);
    EXPECT_EQ(Value.data().toString(), Case.Shown);
    EXPECT_TRUE(Value.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(Value.data(Qt::ForegroundRole).value<QColor>(), QColor(Default_Value_Colour));
    EXPECT_EQ(Value.data(Qt::ToolTipRole).toString(), Said);
    EXPECT_EQ(Value.data(Qt::AccessibleDescriptionRole).toString(), Said);
  }
  // A typed value is the user's own: no longer marked.
  ASSERT_TRUE(Model->setData(Model->index(2, Col_Param_Value), "100", Qt::EditRole));
  EXPECT_FALSE(Model->index(2, Col_Param_Value).data(Qt::FontRole).isValid());
  EXPECT_FALSE(Model->index(2, Col_Param_Value).data(Qt::ToolTipRole).isValid());
}

TEST_F(ModulesDefWindow, LookingAtADropDownIsNotChoosingAndAPickIsStoredAtOnce)
{
  const int Row_Of_Slot = Row(1, 2);
  Window.ASG_SlotModuleComboChange(Row_Of_Slot, Col_Submodule, "Parametrised I/O");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row_Of_Slot, Col_Slot));
  QTableView* Table = Window.ASG_ModProp;
  const TParam* Mode = Window.Tables.Shown_Param(1);
  ASSERT_NE(Mode, nullptr);
  const auto Open = [&] {
    Table->setFocus();
    Table->setCurrentIndex(Table->model()->index(1, Col_Param_Value));
    Press(Table, Qt::Key_F2);
    return Open_Editor<QComboBox>(Table);
  };

  // Opened on the default, then left by Tab, by Escape or by a click elsewhere: nothing is stored.
  QComboBox* Box = Open();
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->currentText(), "Off");
  Press(Box, Qt::Key_Tab);
  EXPECT_EQ(Mode->Value, "");
  Box = Open();
  ASSERT_NE(Box, nullptr);
  Box->setCurrentIndex(2); // the entry under the pointer, never chosen
  Press(Box, Qt::Key_Escape);
  EXPECT_EQ(Mode->Value, "");
  Box = Open();
  ASSERT_NE(Box, nullptr);
  Window.ASG_SlotModule->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Mode->Value, "");
  EXPECT_EQ(Table->model()->index(1, Col_Param_Value).data().toString(), "Off");

  // Return on the entry shown picks it, also when it is the default: its number is stored.
  Box = Open();
  ASSERT_NE(Box, nullptr);
  Press(Box, Qt::Key_Return);
  EXPECT_EQ(Mode->Value, std::to_string(Mode->GetValueByDiscrete("Off")));
  EXPECT_FALSE(Table->model()->index(1, Col_Param_Value).data(Qt::FontRole).isValid());

  // An arrow key picks the next entry: stored at once, the drop-down closes.
  Box = Open();
  ASSERT_NE(Box, nullptr);
  Press(Box, Qt::Key_Down);
  EXPECT_EQ(Mode->Value, std::to_string(Mode->GetValueByDiscrete("On")));
  EXPECT_EQ(Table->indexWidget(Table->currentIndex()), nullptr);
}

TEST_F(ModulesDefWindow, AModulePickChangesTheRowsAtOnce)
{
  QComboBox* Box = Open_Slot_Drop_Down(Row(2), Col_Module);
  ASSERT_NE(Box, nullptr);
  // Looking and leaving keeps the slot empty.
  Box->setCurrentIndex(1);
  Press(Box, Qt::Key_Escape);
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2), Col_Module), "");

  Box = Open_Slot_Drop_Down(Row(2), Col_Module);
  ASSERT_NE(Box, nullptr);
  Press(Box, Qt::Key_Down); // picks "Input module"
  QApplication::processEvents();
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2, 1), Col_Module), "Input module");
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2, 1), Col_Submodule), "8 inputs");
  EXPECT_EQ(Window.ASG_SlotModule->currentIndex().row(), Row(2, 1));
}

TEST_F(ModulesDefWindow, TableLayoutTextsAndButtons)
{
  EXPECT_EQ(Window.windowTitle(), "PROFINET Modules/Submodules Definition");
  QHeaderView* Header = Window.ASG_SlotModule->horizontalHeader();
  const QStringList Expected = {"Slot",           "Subslot",        "Module",      "Module Desc", "Submodule",
                                "Submodule Desc", "Address In",     "Quantity In", "Address Out", "Quantity Out",
                                "Map Only Data",  "Different Word", "Input",       "Output",      "Mnemonic"};
  for (int Column = 0; Column < Slot_Column_Count; ++Column) {
    EXPECT_EQ(Window.Slot_Model->headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString(), Expected[Column]);
    EXPECT_EQ(Header->isSectionHidden(Column), Column >= Col_Address_In && Column <= Col_Quantity_Out) << Column;
  }
  EXPECT_EQ(Window.ASG_SlotModule->columnWidth(Col_Module_Desc), 200);
  EXPECT_EQ(Slot_Cell(0, Col_Slot).data(Qt::BackgroundRole).value<QColor>(), QColor(Slot_Key_Colour));
  EXPECT_EQ(Slot_Cell(0, Col_Input).data(Qt::BackgroundRole).value<QColor>(), QColor(Data_Length_Colour));
  EXPECT_FALSE(Window.ASG_SlotModule->accessibleName().isEmpty());
  EXPECT_FALSE(Window.ASG_ModProp->accessibleName().isEmpty());
  EXPECT_TRUE(Window.Btn_OK->isDefault());

  Window.Btn_Cancel->click();
  EXPECT_EQ(Window.result(), QDialog::Rejected);
  Window.show();
  Window.Btn_OK->click();
  EXPECT_EQ(Window.result(), QDialog::Accepted);
}

TEST_F(ModulesDefWindow, ShowingAgainStartsFromTheDeviceAndAnEmptyParameterTable)
{
  Window.ASG_SlotModuleComboChange(Row(2), Col_Module, "Output module");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row(2, 1), Col_Slot));
  EXPECT_GT(Window.Param_Model->rowCount(), 0);
  Window.hide();
  Window.Prepare_Temp_Data();
  Window.show();
  EXPECT_EQ(Window.Tables.Slot_Cell_Text(Row(2), Col_Module), "");
  EXPECT_EQ(Window.Param_Model->rowCount(), 0);
}

} // namespace

// The record bytes follow the selected parameter and every value at once, as the core words
// them, in a read-only control named after its label.
TEST_F(ModulesDefWindow, TheSelectedRecordsBytesFollowTheValue)
{
  QPlainTextEdit* Bytes = Window.Record_Bytes->E_Record_Bytes;
  EXPECT_TRUE(Bytes->isReadOnly());
  EXPECT_EQ(Bytes->accessibleName(), "Record Bytes");
  EXPECT_EQ(Bytes->toPlainText(), Q(Lang_Text(Text_Record_Bytes_None)));

  const int Row_Of_Slot = Row(1, 2);
  Window.ASG_SlotModuleComboChange(Row_Of_Slot, Col_Submodule, "Parametrised I/O");
  Window.ASG_SlotModule->setCurrentIndex(Slot_Cell(Row_Of_Slot, Col_Slot));
  QAbstractItemModel* Model = Window.ASG_ModProp->model();
  Window.ASG_ModProp->setCurrentIndex(Model->index(2, Col_Param_Value));
  const TPROFINET_Subslot& Subslot = *Window.Tables.Shown_Subslot;
  const TParam_Row At = Window.Tables.Param_Rows[2];
  const auto Expected = [&] {
    return Q(Record_Bytes_View(Subslot.ParametersList[At.Record], At.Param, {1, Subslot.SubslotNum}, Lang_Texts).Text);
  };
  EXPECT_EQ(Bytes->toPlainText(), Expected());
  EXPECT_TRUE(Bytes->toPlainText().contains('[')) << S(Bytes->toPlainText());

  ASSERT_TRUE(Model->setData(Model->index(2, Col_Param_Value), "1001", Qt::EditRole));
  EXPECT_EQ(Bytes->toPlainText(), Expected());
  EXPECT_TRUE(Bytes->toPlainText().contains("1001")) << S(Bytes->toPlainText());
}
