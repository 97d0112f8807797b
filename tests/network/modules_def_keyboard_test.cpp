// The module editor from the keyboard alone and through a screen reader: Tab walks both
// tables and the buttons and comes back, the buttons have access keys of their own in every
// language, no text is cut off, and a check cell says which flag of which subslot it is and
// which values of that subslot do not fit.
#include <QAccessible>
#include <optional>
#include <set>

#include "GsdmlFixture.h"
#include "KeyboardChecks.h"
#include "SlotTableRows.h"
#include "network/gui/ModulesDefModels.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "text/ProjectTexts.h"

namespace {

using namespace keyboard_test;

class ModulesDefKeyboard : public testing::Test {
protected:
  ModulesDefKeyboard() : Device(Build_Device(Decode_Fixture(), Fixture_Dap_1)) {}

  static void SetUpTestSuite()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
  }

  // The window as the network editor opens it, built in the language now loaded.
  std::unique_ptr<TFPROFINET_Modules_Def> Open()
  {
    auto Window = std::make_unique<TFPROFINET_Modules_Def>();
    Window->Tables.Device = Device.get();
    Window->Prepare_Temp_Data();
    Window->show();
    QApplication::processEvents();
    return Window;
  }

  static int Row(const TFPROFINET_Modules_Def& Window, int Slot, int Subslot)
  {
    return Slot_Table_Row(Window.Tables, Slot, Subslot);
  }

  std::unique_ptr<TPROFINET_Device> Device;
};

TEST_F(ModulesDefKeyboard, TabWalksBothTablesAndTheButtonsAndComesBack)
{
  const auto Window = Open();
  ASSERT_EQ(Window->focusWidget(), Window->ASG_SlotModule);
  const std::vector<QWidget*> Forward = Tab_Walk(Window.get(), true);
  std::vector<std::string> Walked;
  for (const QWidget* Control : Forward) Walked.push_back(Name_Of(Control));
  EXPECT_EQ(Walked,
            (std::vector<std::string>{"ASG_SlotModule", "ASG_ModProp", "E_Record_Bytes", "Btn_OK", "Btn_Cancel"}));
  EXPECT_EQ(Forward.size(), Tab_Stops(Window.get()).size());
  const std::vector<QWidget*> Back = Tab_Walk(Window.get(), false);
  ASSERT_EQ(Back.size(), 5u);
  EXPECT_EQ(Name_Of(Back[1]), "Btn_Cancel");
  EXPECT_TRUE(Window->isVisible());
}

TEST_F(ModulesDefKeyboard, AScreenReadersSelectionShowsThatSubslotsParameters)
{
  const auto Window = Open();
  const int With = Row(*Window, 1, 2);
  Window->ASG_SlotModuleComboChange(With, Col_Submodule, "Parametrised I/O");
  Window->ASG_SlotModule->setCurrentIndex(Window->Slot_Model->index(Row(*Window, 0, 1), Col_Slot));
  ASSERT_EQ(Window->Param_Model->rowCount(), 0);

  QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Window->ASG_SlotModule);
  ASSERT_TRUE(Table->tableInterface()->selectRow(With));
  EXPECT_EQ(Window->Tables.Shown_Slot_Row, With);
  EXPECT_EQ(Window->Param_Model->rowCount(), 3);
  // An edit of the parameter table goes to the subslot it shows.
  ASSERT_TRUE(Window->Param_Model->setData(Window->Param_Model->index(2, Col_Param_Value), "7", Qt::EditRole));
  EXPECT_EQ(Window->Tables.Row_Subslot(With)->ParametersList[0].Parameters_List[1].Value, "7");
}

TEST_F(ModulesDefKeyboard, NamesAccessKeysAndTextWidthsInEnglishAndItalian)
{
  for (const bool Italian : {false, true}) {
    SCOPED_TRACE(Italian ? "Italiano" : "English");
    std::optional<Italian_Texts> Texts;
    if (Italian) Texts.emplace();
    const auto Window = Open();
    EXPECT_EQ(Unnamed(Window.get()), std::vector<std::string>{});
    EXPECT_EQ(Clipped(Window.get()), std::vector<std::string>{});
    const std::map<std::string, QChar> Keys = Access_Keys(Window.get());
    ASSERT_EQ(Keys.size(), 4u);
    std::set<QChar> Distinct;
    for (const auto& [Button, Key] : Keys) {
      EXPECT_NE(Key, ' ') << Button;
      EXPECT_TRUE(Distinct.insert(Key).second) << Button;
    }
    EXPECT_EQ(Keys.count("Btn_Undo") + Keys.count("Btn_Redo"), 2u);
    // A language change keeps one key per button.
    Window->Set_Lang();
    EXPECT_EQ(Access_Keys(Window.get()), Keys);
  }
}

TEST_F(ModulesDefKeyboard, CheckCellsNameTheirColumnAndRowAndTheSubslotsWarnings)
{
  const auto Window = Open();
  const int With = Row(*Window, 1, 2);
  Window->ASG_SlotModuleComboChange(With, Col_Submodule, "Parametrised I/O");
  Window->ASG_SlotModule->setCurrentIndex(Window->Slot_Model->index(With, Col_Slot));
  const std::string Subslot = Window->Tables.Slot_Cell_Text(With, Col_Subslot);

  QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Window->ASG_SlotModule);
  ASSERT_NE(Table, nullptr);
  ASSERT_NE(Table->tableInterface(), nullptr);
  const struct {
    int Column;
    std::string Name;
  } Cells[] = {{Col_Map_Only_Data, "Map Only Data, Slot 1, Subslot " + Subslot},
               {Col_Different_Word, "Different Word, Slot 1, Subslot " + Subslot}};
  for (const auto& Cell : Cells) {
    const QModelIndex Index = Window->Slot_Model->index(With, Cell.Column);
    EXPECT_EQ(Index.data(Qt::AccessibleTextRole).toString().toStdString(), Cell.Name);
    QAccessibleInterface* Read = Table->tableInterface()->cellAt(With, Cell.Column);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->text(QAccessible::Name).toStdString(), Cell.Name);
    EXPECT_TRUE(Index.data(Qt::AccessibleDescriptionRole).isNull());
  }
  // Text cells keep their text as their name.
  EXPECT_TRUE(Window->Slot_Model->index(With, Col_Submodule).data(Qt::AccessibleTextRole).isNull());

  // A value that does not fit marks the row: icon, tooltip and the description of every cell.
  const TParam* Limit = Window->Tables.Shown_Param(2);
  ASSERT_NE(Limit, nullptr);
  ASSERT_TRUE(Window->Param_Model->setData(Window->Param_Model->index(2, Col_Param_Value), "1001", Qt::EditRole));
  const std::string Warning = Limit->Name + ": " + Lang_Text(Txt_Value_Allowed) + "0..1000";
  const QModelIndex Flag = Window->Slot_Model->index(With, Col_Map_Only_Data);
  EXPECT_EQ(Flag.data(Qt::AccessibleDescriptionRole).toString().toStdString(), Warning);
  EXPECT_EQ(Table->tableInterface()->cellAt(With, Col_Map_Only_Data)->text(QAccessible::Description).toStdString(),
            Warning);
  EXPECT_EQ(Window->Slot_Model->index(With, Col_Slot).data(Qt::ToolTipRole).toString().toStdString(), Warning);
  EXPECT_FALSE(Window->Slot_Model->index(With, Col_Slot).data(Qt::DecorationRole).isNull());
  EXPECT_TRUE(Window->Slot_Model->index(Row(*Window, 1, 1), Col_Slot).data(Qt::DecorationRole).isNull());

  ASSERT_TRUE(Window->Param_Model->setData(Window->Param_Model->index(2, Col_Param_Value), "1000", Qt::EditRole));
  EXPECT_TRUE(Flag.data(Qt::AccessibleDescriptionRole).isNull());
  EXPECT_TRUE(Window->Slot_Model->index(With, Col_Slot).data(Qt::DecorationRole).isNull());
}

} // namespace
