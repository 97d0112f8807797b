/*
 * Builds the module editor window from a dialog frame, two table views over their models and the
 * record bytes panel, and sends every edit through Tables. Each handler that changes the working
 * copy runs inside the Rebuild of each model whose rows it changes, so the views never read rows
 * the change has replaced; where both tables change, the slot model is the outer Rebuild.
 * Selecting a slot row rebuilds the parameter table for that row, and the parameter table's
 * current row drives the bytes panel. After each edit, undo or redo the buttons are renamed. The
 * models and delegates read Tables by reference, so the destructor detaches the models from the
 * views first.
 */
#include "network/gui/TFPROFINET_Modules_Def.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "network/WorkingSlots.h"
#include "network/gui/ModulesDefModels.h"
#include "network/gui/RecordBytesPanel.h"
#include "text/ProjectTexts.h"
#include "ui/AccessKeys.h"
#include "ui/CellEditorDelegate.h"
#include "ui/Controls.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/UndoButtons.h"
#include "ui/WindowLook.h"

namespace {

constexpr int Client_Width = 1150;
constexpr int Client_Height = 589;

// Text-table indexes of this window.
constexpr TFrame_Texts Frame_Texts{
    .Caption = 1200, .Desc = 1201, .OK = 1202, .Cancel = 1204, .Hint_OK = 1203, .Hint_Cancel = 1205};
constexpr int Txt_Slot_Table = 2688;
constexpr int Txt_Param_Table = 2689;

// Header is a text-table index; Width is the least width of the column in pixels.
struct TColumn_Look {
  int Header;
  int Width;
};

// The n-th entry sets the header and width of the n-th slot table column.
constexpr TColumn_Look Slot_Columns[Slot_Column_Count] = {
    {1206, 50}, {1207, 60},  {1208, 150}, {1209, 200}, {1210, 200}, {1211, 70}, {1212, 70},  {1213, 70},
    {1214, 70}, {1215, 100}, {1224, 90},  {1225, 90},  {1222, 50},  {1223, 50}, {1216, 100},
};

constexpr TColumn_Look Param_Columns[Param_Column_Count] = {
    {1217, 250}, {1218, 250}, {1219, 150}, {1220, 150}, {1221, 250},
};

// The address and quantity columns are kept but not shown: the mapping is not set here.
constexpr int First_Hidden_Column = Col_Address_In;
// Every column from First_Hidden_Column to Last_Hidden_Column, both included, is hidden, so these
// columns must stay next to each other in the column order.
constexpr int Last_Hidden_Column = Col_Quantity_Out;

// Gives the panel a margin layout with the table as its first widget; Create_Tables later adds the
// bytes panel to the same layout, below the table.
QTableView* Make_Table(QWidget* Panel, const char* Name)
{
  QTableView* Table = Make_Table_View(Panel, Name, TTable_Cells::Editable);
  auto* Column = new QVBoxLayout(Panel);
  Column->setContentsMargins(Panel_Margin, Panel_Margin, Panel_Margin, Panel_Margin);
  Column->addWidget(Table);
  return Table;
}

// A column is at least as wide as its layout width and as its header needs.
template <size_t N> void Set_Columns(QTableView* Table, QStringList& Headers, const TColumn_Look (&Columns)[N])
{
  // The model's Headers are filled first, so the header's size hint measures the new texts.
  Headers.clear();
  for (const TColumn_Look& Column : Columns) Headers << Lang_QText(Column.Header);
  for (size_t I = 0; I < N; ++I) {
    const int Column = static_cast<int>(I);
    // For example, a layout width of 50 with a header that needs 80 pixels gives a column 80 wide.
    Table->setColumnWidth(Column, std::max(Columns[I].Width, Table->horizontalHeader()->sectionSizeHint(Column)));
  }
}

} // namespace

// The tables the models read are a member of this window and end before QDialog deletes the
// views, which still ask their models for rows while they go: the views go first.
TFPROFINET_Modules_Def::~TFPROFINET_Modules_Def()
{
  ASG_SlotModule->setModel(nullptr);
  ASG_ModProp->setModel(nullptr);
}

TFPROFINET_Modules_Def::TFPROFINET_Modules_Def()
{
  FormCreate();
}

void TFPROFINET_Modules_Def::FormCreate()
{
  setObjectName("FPROFINET_Modules_Def");
  // The frame builds the title, the texts and the buttons; the members below are only shortcuts to
  // its widgets.
  Frame = Build_Dialog_Frame(this);
  P_Title = Frame.P_Title;
  L_SW_Code = Frame.L_SW_Code;
  L_SW_Desc = Frame.L_SW_Desc;
  P_Button = Frame.P_Button;
  Btn_OK = Frame.Btn_OK;
  Btn_Cancel = Frame.Btn_Cancel;
  Make_OK_Default(Frame);
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Undo and Redo sit in the frame's button row next to OK and Cancel.
  Btn_Undo = Add_Frame_Button(Frame, "Btn_Undo");
  Btn_Redo = Add_Frame_Button(Frame, "Btn_Redo");
  connect(Btn_Undo, &QPushButton::clicked, this, &TFPROFINET_Modules_Def::Undo);
  connect(Btn_Redo, &QPushButton::clicked, this, &TFPROFINET_Modules_Def::Redo);
  Connect_Undo_Keys(this, Btn_Undo, Btn_Redo);

  // The tables come first, because Set_Lang names them and rewords the bytes panel. Init_Table
  // needs the models that Create_Tables makes.
  Create_Tables();
  resize(Client_Width, Client_Height);
  Set_Lang();
  Init_Table();
}

void TFPROFINET_Modules_Def::Create_Tables()
{
  Splitter1 = Make<QSplitter>(Frame.Client, "Splitter1");
  Splitter1->setOrientation(Qt::Vertical);
  // Neither pane can be dragged down to nothing.
  Splitter1->setChildrenCollapsible(false);
  PListModules = Make<QWidget>(Splitter1, "PListModules");
  ASG_SlotModule = Make_Table(PListModules, "ASG_SlotModule");
  PModuleProperties = Make<QWidget>(Splitter1, "PModuleProperties");
  ASG_ModProp = Make_Table(PModuleProperties, "ASG_ModProp");
  // The panel reads the same Tables as the models and sits in the parameter pane's layout, below
  // ASG_ModProp.
  Record_Bytes = new TRecord_Bytes_Panel(Tables, PModuleProperties);
  PModuleProperties->layout()->addWidget(Record_Bytes);
  Splitter1->addWidget(PListModules);
  Splitter1->addWidget(PModuleProperties);
  // Slots above, parameters with their bytes below: half the height each.
  Splitter1->setSizes({Client_Height, Client_Height});
  auto* Column = new QVBoxLayout(Frame.Client);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->addWidget(Splitter1);

  // A value picked in a slot table cell comes back through ASG_SlotModuleComboChange, which
  // rebuilds both tables.
  Slot_Model = new TSlot_Table_Model(
      Tables, [this](int Row, int Column, const std::string& Text) { ASG_SlotModuleComboChange(Row, Column, Text); },
      style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
  Param_Model = new TParam_Table_Model(Tables, this);
  // Each cell gets the editor Tables names for it. The parameter table also passes Shown_Slot_Row,
  // because its rows belong to the slot row now shown.
  Slot_Delegate = new TCell_Editor_Delegate(
      [this](const QModelIndex& Index) { return Tables.ASG_SlotModuleGetEditorType(Index.row(), Index.column()); },
      this);
  Param_Delegate = new TCell_Editor_Delegate(
      [this](const QModelIndex& Index) {
        return Tables.ASG_ModPropGetEditorType(Tables.Shown_Slot_Row, Index.row(), Index.column());
      },
      this);
  ASG_SlotModule->setModel(Slot_Model);
  ASG_SlotModule->setItemDelegate(Slot_Delegate);
  ASG_ModProp->setModel(Param_Model);
  ASG_ModProp->setItemDelegate(Param_Delegate);
  // The parameter table shows the selected row's subslot however the row was selected: a
  // click, the arrow keys or a screen reader, which selects without moving the current cell.
  connect(ASG_SlotModule->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList Rows = ASG_SlotModule->selectionModel()->selectedRows();
    // With nothing selected, -1 is passed, which leaves the parameter table without a subslot.
    ASG_SlotModuleClickCell(Rows.isEmpty() ? -1 : Rows.first().row());
  });
  // Spans belong to row positions, so they are set again after every reset of the parameter rows.
  connect(Param_Model, &QAbstractItemModel::modelReset, this, &TFPROFINET_Modules_Def::Merge_Record_Rows);
  // A parameter value changes the warning its subslot's row carries.
  connect(Param_Model, &QAbstractItemModel::dataChanged, Slot_Model, &TSlot_Table_Model::Values_Changed);
  // The bytes follow the selected row and every value typed or picked, at once.
  const auto Show_Bytes = [this] { Record_Bytes->Show_Row(ASG_ModProp->currentIndex().row()); };
  connect(ASG_ModProp->selectionModel(), &QItemSelectionModel::currentRowChanged, this, Show_Bytes);
  connect(Param_Model, &QAbstractItemModel::dataChanged, this, Show_Bytes);
  // Slots run in the order they were connected, so after a reset the spans are merged before the
  // bytes are shown.
  connect(Param_Model, &QAbstractItemModel::modelReset, this, Show_Bytes);
  // Every edit of a cell may have added a step.
  connect(Param_Model, &QAbstractItemModel::dataChanged, this, &TFPROFINET_Modules_Def::Show_Steps);
  connect(Slot_Model, &QAbstractItemModel::dataChanged, this, &TFPROFINET_Modules_Def::Show_Steps);

  // Tab goes from the slots to the parameters and the bytes, then through the buttons.
  setTabOrder(ASG_SlotModule, ASG_ModProp);
  setTabOrder(ASG_ModProp, Record_Bytes->E_Record_Bytes);
  setTabOrder(Record_Bytes->E_Record_Bytes, Btn_Undo);
  setTabOrder(Btn_Undo, Btn_Redo);
  setTabOrder(Btn_Redo, Btn_OK);
  setTabOrder(Btn_OK, Btn_Cancel);
}

void TFPROFINET_Modules_Def::Set_Lang()
{
  Set_Frame_Lang(this, Frame, Frame_Texts);
  Btn_Undo->setText(Lang_QText(Text_Undo));
  Btn_Redo->setText(Lang_QText(Text_Redo));
  Set_Access_Keys({Btn_OK, Btn_Cancel, Btn_Undo, Btn_Redo});
  // The undo names are shown in the new language as well.
  Show_Steps();
  ASG_SlotModule->setAccessibleName(Lang_QText(Txt_Slot_Table));
  ASG_ModProp->setAccessibleName(Lang_QText(Txt_Param_Table));
  Record_Bytes->Set_Lang();
}

void TFPROFINET_Modules_Def::Init_Table()
{
  // Headers and widths come from the tables above; this runs once, after the models exist.
  Set_Columns(ASG_SlotModule, Slot_Model->Headers, Slot_Columns);
  Set_Columns(ASG_ModProp, Param_Model->Headers, Param_Columns);
  for (int Column = First_Hidden_Column; Column <= Last_Hidden_Column; ++Column) {
    ASG_SlotModule->setColumnHidden(Column, true);
  }
}

void TFPROFINET_Modules_Def::showEvent(QShowEvent* Event)
{
  // Only shows the program asks for reload the tables; a window restored by the system
  // (spontaneous) keeps what it shows.
  if (!Event->spontaneous()) FormShow();
  QDialog::showEvent(Event);
}

void TFPROFINET_Modules_Def::FormShow()
{
  // The slot rows are compiled anew and the parameter table starts with no subslot until a slot
  // row is selected.
  Slot_Model->Rebuild([this] { Tables.Compile_Def_Val_Table(); });
  Param_Model->Rebuild([this] { Tables.Show_Submodule_Parameters(nullptr); });
  ASG_SlotModule->setFocus(Qt::OtherFocusReason);
}

void TFPROFINET_Modules_Def::Prepare_Temp_Data()
{
  // The rows refer to the working copy about to be replaced.
  Slot_Model->Rebuild([this] { Param_Model->Rebuild([this] { Tables.Prepare_Temp_Data(); }); });
  // Show_Steps runs after both rebuilds, so the buttons read the steps as Tables now holds them.
  Show_Steps();
}

void TFPROFINET_Modules_Def::ASG_SlotModuleComboChange(int Row, int Column, std::string_view Text)
{
  Slot_Model->Rebuild([&] { Param_Model->Rebuild([&] { Tables.ASG_SlotModuleComboChange(Row, Column, Text); }); });
  // The reset loses the current cell, so it is set again when the row still exists. For example,
  // row 7 is dropped if the change left 5 rows.
  if (Row >= 0 && Row < Slot_Model->rowCount()) ASG_SlotModule->setCurrentIndex(Slot_Model->index(Row, Column));
  Show_Steps();
}

void TFPROFINET_Modules_Def::Undo()
{
  // Taken before the rebuild, which resets the view and with it the current cell.
  const QModelIndex Current = ASG_SlotModule->currentIndex();
  Slot_Model->Rebuild([this] { Param_Model->Rebuild([this] { Tables.Undo(); }); });
  Keep_Current_Cell(Current.row(), Current.column());
  Show_Steps();
}

void TFPROFINET_Modules_Def::Redo()
{
  const QModelIndex Current = ASG_SlotModule->currentIndex();
  Slot_Model->Rebuild([this] { Param_Model->Rebuild([this] { Tables.Redo(); }); });
  Keep_Current_Cell(Current.row(), Current.column());
  Show_Steps();
}

void TFPROFINET_Modules_Def::Keep_Current_Cell(int Row, int Column)
{
  // A row that no longer exists leaves the view without a current cell.
  if (Row >= 0 && Row < Slot_Model->rowCount()) ASG_SlotModule->setCurrentIndex(Slot_Model->index(Row, Column));
}

void TFPROFINET_Modules_Def::Show_Steps()
{
  Show_Undo_Steps(Btn_Undo, Tables.Undo_Name(), Btn_Redo, Tables.Redo_Name());
}

void TFPROFINET_Modules_Def::ASG_SlotModuleClickCell(int Row)
{
  // Only the parameter rows change, so the slot table keeps its selection.
  Param_Model->Rebuild([&] { Tables.ASG_SlotModuleClickCell(Row); });
}

void TFPROFINET_Modules_Def::reject()
{
  // A hidden window closes without asking, and so does one where every step is undone.
  if (isVisible() && !Tables.Is_Clean() &&
      !Show_Message(Text_Discard_Module_Changes, TMsgKind::Confirmation, TMsgButtons::Yes_No))
    return;
  QDialog::reject();
}

void TFPROFINET_Modules_Def::Merge_Record_Rows()
{
  // Old spans are cleared first, so a span never stays on a row that is no longer a record row.
  ASG_ModProp->clearSpans();
  for (int Row = 0; Row < Param_Model->rowCount(); ++Row) {
    // A record row spans all Param_Column_Count columns.
    if (Tables.Is_Record_Row(Row)) ASG_ModProp->setSpan(Row, 0, 1, Param_Column_Count);
  }
}
