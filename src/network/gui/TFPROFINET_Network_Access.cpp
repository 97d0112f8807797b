/*
 * Runs the network editor, which has a device grid over List_PROFINET_Device, a property panel for
 * the selected device and a problem list. Its buttons add, duplicate, delete, refresh and define
 * devices. Every change to the list goes through Edits, which keeps the undo steps. After each
 * step Show_Step_Done rebuilds the grid and its drift marks, picks a row that still exists and
 * renames the undo buttons. The panel follows the grid's selection. The event filter checks an
 * edit when it loses the focus, scrolls the property box with the wheel and turns a double click
 * below the rows into an add. Each show reloads the network from the project directory, and OK
 * copies pending descriptions before it writes the network file.
 */
#include "network/gui/TFPROFINET_Network_Access.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QWheelEvent>

#include "base/AtomicWrite.h"
#include "base/PathText.h"
#include "base/ShellState.h"
#include "catalog/Catalog.h"
#include "catalog/gui/TFPROFINETCatalog.h"
#include "gsdml/GSDML.h"
#include "network/DeviceEditing.h"
#include "network/DeviceFromCatalog.h"
#include "network/WorkingSlots.h"
#include "network/gui/DeviceTableModel.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "params/ParGenFile.h"
#include "text/DecimalSeparator.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"
#include "ui/MessageSeam.h"
#include "ui/QtText.h"
#include "ui/UndoButtons.h"

namespace {

constexpr int Txt_Device_Number = 1102;
constexpr int Txt_Name_Of_Station = 1115;
constexpr int Txt_Select_Before_Delete = 1128;
constexpr int Txt_Too_Many_Devices = 1129;
constexpr int Txt_Select_Before_Modules = 1130;
constexpr int Txt_Name_Too_Long = 1131;
constexpr int Txt_IP_Not_Valid = 1132;
constexpr int Txt_Update_Below_Minimum = 1133;
constexpr int Txt_Answer_After_Update = 1134;
constexpr int Txt_Answer_Too_Long = 1135;
constexpr int Txt_Devices_Left_Out = 2670;
constexpr int Txt_Network_Unreadable = 2671;
constexpr int Txt_Network_Not_Saved = 2672;

// The locale's decimal separator as a one-character string, passed to loading, duplicating and the
// time texts, so times are read and shown with the same separator.
std::string Separator()
{
  return std::string(1, Decimal_Separator());
}

// The focus goes back only to a control that can take it; a hidden or disabled one is left alone.
void Focus_Back(QWidget* Control)
{
  if (Control->isVisible() && Control->isEnabled()) Control->setFocus(Qt::OtherFocusReason);
}

// One line per device left out, naming it and why.
std::string Left_Out_Lines(const std::vector<TLeft_Out_Device>& Left_Out)
{
  // Each line reads as the quoted station name, the device name in brackets, a colon and the
  // reason; a line break comes between lines but none after the last.
  std::string Lines;
  for (const TLeft_Out_Device& Device : Left_Out) {
    if (!Lines.empty()) Lines += "\n";
    Lines += "\"" + Device.NameOfStation + "\" (" + Device.DeviceName + "): " + Device.Reason;
  }
  return Lines;
}

} // namespace

TFPROFINET_Network_Access::TFPROFINET_Network_Access()
{
  FormCreate();
}

TFPROFINET_Network_Access::~TFPROFINET_Network_Access() = default;

void TFPROFINET_Network_Access::FormCreate()
{
  setObjectName("FPROFINET_Network_Access");
  Build_Network_Access_Controls(this, *this);
  // The grid's model is built over List_PROFINET_Device and parented to the grid.
  Device_Table = new TDevice_Table_Model(List_PROFINET_Device, style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                         ACG_ListDevice);
  ACG_ListDevice->setModel(Device_Table);
  // The problem list gets its own string model, whose lines Show_Network_Problems replaces.
  LB_Network_Problems->setModel(new QStringListModel(LB_Network_Problems));
  Connect_Controls();
  // Set_Lang comes last, because it sets the model's texts and fits the columns.
  Set_Lang();
}

void TFPROFINET_Network_Access::Connect_Controls()
{
  connect(Btn_OK, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_OKClick);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The panel shows the selected device however the row was selected: a click, the arrow
  // keys or a screen reader, which selects without moving the current cell.
  connect(ACG_ListDevice->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Show_Data_Device(Selected_Device()); });
  // A click on the header counts as row 0, which ACG_ListDeviceClickCell handles by leaving every
  // device unselected.
  connect(ACG_ListDevice->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this] { ACG_ListDeviceClickCell(0); });
  // Rows are passed one-based, so -1 stays free for the double click below the rows that the event
  // filter reports.
  connect(ACG_ListDevice, &QTableView::doubleClicked, this,
          [this](const QModelIndex& Index) { ACG_ListDeviceDblClickCell(Index.row() + 1); });
  // A double click below the rows reaches no cell: the view reports it only to its viewport.
  ACG_ListDevice->viewport()->installEventFilter(this);
  // Every change of the devices reaches the grid's model, so the problem list follows it.
  connect(Device_Table, &QAbstractItemModel::modelReset, this, &TFPROFINET_Network_Access::Show_Network_Problems);
  connect(Device_Table, &QAbstractItemModel::dataChanged, this, &TFPROFINET_Network_Access::Show_Network_Problems);
  connect(Btn_Add_Catalog, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_Add_CatalogClick);
  connect(Btn_Delete_Device, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_Delete_DeviceClick);
  connect(Btn_Modules, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_ModulesClick);
  connect(Btn_Duplicate_Device, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Btn_Duplicate_DeviceClick);
  connect(Btn_Undo, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Undo);
  connect(Btn_Redo, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Redo);
  Connect_Undo_Keys(this, Btn_Undo, Btn_Redo);
  // Ctrl+D presses the duplicate button, so the key and the button run the same handler.
  auto* Duplicate_Key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
  connect(Duplicate_Key, &QShortcut::activated, Btn_Duplicate_Device, &QPushButton::click);
  connect(Btn_Refresh_Description, &QPushButton::clicked, this,
          &TFPROFINET_Network_Access::Btn_Refresh_DescriptionClick);

  connect(CB_Dev_DevProp_New_Session_SPI, &QCheckBox::clicked, this,
          &TFPROFINET_Network_Access::CB_Dev_DevProp_New_Session_SPIClick);
  // Only the user's choices count: showing a device sets the lists without a check.
  connect(CB_Dev_CycTime_Update, &QComboBox::activated, this, [this] { CB_Dev_Change(CB_Dev_CycTime_Update); });
  connect(CB_Dev_CycTime_Answer, &QComboBox::activated, this, [this] { CB_Dev_Change(CB_Dev_CycTime_Answer); });
  // Leaving an edit checks it; the wheel scrolls the box wherever the pointer is inside it,
  // also over a list, so a turn of the wheel never changes a device's timing.
  ScrollBox1->viewport()->installEventFilter(this);
  P_Device_Properties->installEventFilter(this);
  // Every child the panel has at this point is watched; this is how E_Dev_DevProp_Exit learns that
  // the name or address edit has lost the focus.
  for (QWidget* Control : P_Device_Properties->findChildren<QWidget*>()) Control->installEventFilter(this);
}

void TFPROFINET_Network_Access::Set_Lang()
{
  Set_Network_Access_Texts(this, *this);
  // The undo names and the column widths depend on the language, so both are redone with the
  // texts.
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
  Device_Table->Texts_Changed();
  Fit_Device_Columns(*this);
}

void TFPROFINET_Network_Access::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  // The base show runs first. FormShow then reloads only for shows the program asks for, not for a
  // window the system restores (spontaneous).
  if (!Event->spontaneous()) FormShow();
}

void TFPROFINET_Network_Access::FormShow()
{
  // The old devices and pending copies are dropped and the grid is reset before loading, so
  // nothing from the last session is shown or copied.
  List_PROFINET_Device.clear();
  Copies_At_Save.clear();
  Device_Table->Reset();
  const TNetwork_Load_Result Loaded = Load_PROFINET_Network_Project();
  Show_Device_List();
  Select_Row(0);
  ACG_ListDevice->setFocus(Qt::OtherFocusReason);
  // Edits starts after the load, so the loaded network is the state with nothing to undo.
  Edits.Start();
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
  // Problems with the file are reported once the window already shows the devices that were
  // loaded.
  Report_Load(Loaded);
}

TNetwork_Load_Result TFPROFINET_Network_Access::Load_PROFINET_Network_Project()
{
  const TNetwork_Load_Result Loaded = ::Load_PROFINET_Network_Project(Dir_Project, List_PROFINET_Device, Separator());
  // Remembered so the next save first runs Keep_Unreadable_File on the existing file.
  Network_File_Unreadable = !Loaded.Ok();
  return Loaded;
}

void TFPROFINET_Network_Access::Report_Load(const TNetwork_Load_Result& Loaded)
{
  if (!Loaded.Ok()) Show_Message(Txt_Network_Unreadable, TMsgKind::Error, TMsgButtons::Ok, Loaded.Error);
  if (!Loaded.Left_Out.empty())
    Show_Message(Txt_Devices_Left_Out, TMsgKind::Warning, TMsgButtons::Ok, Left_Out_Lines(Loaded.Left_Out));
}

bool TFPROFINET_Network_Access::Save_PROFINET_Netword_Project()
{
  const std::filesystem::path Network_File = Dir_Project / Network_File_Name;
  std::error_code Error;
  // Only the first save after an unreadable load does this, since the flag is cleared below. If
  // keeping the file fails, nothing is written and the window stays open.
  if (Network_File_Unreadable && std::filesystem::exists(Network_File, Error)) {
    if (const TWrite_Result Kept = Keep_Unreadable_File(Network_File); !Kept) {
      Show_Message(Txt_Network_Not_Saved, TMsgKind::Error, TMsgButtons::Ok,
                   With_Reason(Path_Text(Network_File) + Unreadable_Suffix, Kept));
      return false;
    }
  }
  Network_File_Unreadable = false;
  if (const TWrite_Result Saved = ::Save_PROFINET_Netword_Project(List_PROFINET_Device, Dir_Project); !Saved) {
    Show_Message(Txt_Network_Not_Saved, TMsgKind::Error, TMsgButtons::Ok, With_Reason(Path_Text(Network_File), Saved));
    return false;
  }
  return true;
}

void TFPROFINET_Network_Access::Show_Device_List()
{
  Check_Descriptions();
  Device_Table->Reset();
}

// The panel follows through the selection; an empty list gets its blank row as the current
// one, unselected, so the keyboard finds the list without a device being chosen.
void TFPROFINET_Network_Access::Select_Row(int Index)
{
  if (Index >= 0 && static_cast<size_t>(Index) < List_PROFINET_Device.size()) {
    ACG_ListDevice->setCurrentIndex(Device_Table->index(Index, 0));
    return;
  }
  ACG_ListDevice->clearSelection();
  // NoUpdate makes the blank row current without selecting it.
  ACG_ListDevice->selectionModel()->setCurrentIndex(Device_Table->index(0, 0), QItemSelectionModel::NoUpdate);
  Show_Data_Device(-1);
}

int TFPROFINET_Network_Access::Selected_Device() const
{
  const QModelIndexList Rows = ACG_ListDevice->selectionModel()->selectedRows();
  if (Rows.isEmpty()) return -1;
  const int Row = Rows.first().row();
  // The blank row of an empty list, or any row past the list, counts as no device.
  return static_cast<size_t>(Row) < List_PROFINET_Device.size() ? Row : -1;
}

void TFPROFINET_Network_Access::Show_Data_Device(int Index)
{
  if (Index >= 0 && static_cast<size_t>(Index) < List_PROFINET_Device.size()) {
    const TPROFINET_Device& Device = *List_PROFINET_Device[static_cast<size_t>(Index)];
    E_Dev_DevProp_NameStation->setText(Q(Device.NameOfStation));
    E_Dev_DevProp_IPAddress->setText(Q(Device.IPAddress));
    CB_Dev_DevProp_New_Session_SPI->setChecked(Device.NewSessionSPI);
    // The update list is refilled from the device's own choices before its index is set. Setting
    // an index sends no activated signal, so no change is checked.
    CB_Dev_CycTime_Update->clear();
    for (const std::string& Time : Device.UpdateTimeVal) CB_Dev_CycTime_Update->addItem(Q(Time));
    CB_Dev_CycTime_Update->setCurrentIndex(Device.UpdateTime);
    CB_Dev_CycTime_Answer->setCurrentIndex(Device.AnswerTime);
    long double Answer_Ms = 0;
    // CheckAnswerTime fills Answer_Ms for the answer index in use; its result is not needed here.
    Device.CheckAnswerTime(Device.AnswerTime, Answer_Ms);
    Show_Answer_Time(Answer_Ms);
  } else {
    E_Dev_DevProp_NameStation->clear();
    E_Dev_DevProp_IPAddress->clear();
    CB_Dev_DevProp_New_Session_SPI->setChecked(false);
    CB_Dev_CycTime_Update->clear();
    CB_Dev_CycTime_Answer->setCurrentIndex(-1);
    L_Dev_CycTime_Answer_Real->clear();
  }
  // Show_Drift also runs for -1, which clears the mark.
  Show_Drift(Index);
}

void TFPROFINET_Network_Access::Show_Answer_Time(long double Milliseconds)
{
  L_Dev_CycTime_Answer_Real->setText(Q(Time_Text(Milliseconds, Separator())));
}

void TFPROFINET_Network_Access::ACG_ListDeviceClickCell(int ARow)
{
  // The header row holds no device; were a device still selected, leaving an empty edit
  // would overwrite it.
  if (ARow == 0) {
    ACG_ListDevice->clearSelection();
    ACG_ListDevice->setCurrentIndex({});
    return;
  }
  // Grid row n holds device n-1, so ARow 1 selects the first device.
  Select_Row(ARow - 1);
}

void TFPROFINET_Network_Access::ACG_ListDeviceDblClickCell(int ARow)
{
  // -1 comes from a double click below the rows. A double click on a device row opens the modules
  // of the selected device.
  if (ARow == -1) {
    Add_Device();
  } else {
    Modules_Definition();
  }
}

void TFPROFINET_Network_Access::Btn_Add_CatalogClick()
{
  Add_Device();
}

void TFPROFINET_Network_Access::Btn_Delete_DeviceClick()
{
  Delete_Device();
}

void TFPROFINET_Network_Access::Btn_ModulesClick()
{
  Modules_Definition();
}

void TFPROFINET_Network_Access::Add_Device()
{
  // The limit is checked before the catalog opens, so a full network never shows it.
  if (List_PROFINET_Device.size() >= Max_Network_Devices) {
    Show_Message(Txt_Too_Many_Devices, TMsgKind::Error);
    return;
  }
  Select_Device_From_Catalog();
}

void TFPROFINET_Network_Access::Select_Device_From_Catalog()
{
  // Nothing happens when there is no catalog window, the user cancels, nothing was chosen, or no
  // device can be built from the choice.
  if (!FPROFINETCatalog || FPROFINETCatalog->exec() != QDialog::Accepted) return;
  const TCat_GSDML* Chosen = FPROFINETCatalog->Selected_GSDML;
  if (!Chosen) return;
  std::unique_ptr<TPROFINET_Device> Device =
      Device_From_Catalog(Chosen->File_Path(), Dir_Project, FPROFINETCatalog->Selected_Device,
                          FPROFINETCatalog->Selected_CategoryRef, List_PROFINET_Device, Separator());
  if (!Device) return;
  // Add_Device returns the new device's index, and that row is selected.
  Show_Step_Done(static_cast<int>(Edits.Add_Device(std::move(Device))));
}

void TFPROFINET_Network_Access::Btn_Duplicate_DeviceClick()
{
  Duplicate_Device();
}

void TFPROFINET_Network_Access::Duplicate_Device()
{
  const int Index = Selected_Device();
  if (Index < 0) return;
  if (List_PROFINET_Device.size() >= Max_Network_Devices) {
    Show_Message(Txt_Too_Many_Devices, TMsgKind::Error);
    return;
  }
  TParGen_Set Converter;
  // The parameter conversion set is loaded from the project for each duplicate. Duplicate_Device
  // returns the copy's index, or a negative number when no copy was made.
  Load_ParGen(Dir_Project / ParGen_File_Name, Converter);
  const int Copy = Edits.Duplicate_Device(static_cast<size_t>(Index), Converter, Separator());
  if (Copy >= 0) Show_Step_Done(Copy);
}

void TFPROFINET_Network_Access::Undo()
{
  Edits.Undo();
  // The selection is read after the step, and Show_Step_Done keeps it within the list that
  // remains.
  Show_Step_Done(Selected_Device());
}

void TFPROFINET_Network_Access::Redo()
{
  Edits.Redo();
  Show_Step_Done(Selected_Device());
}

void TFPROFINET_Network_Access::Show_Step_Done(int Index)
{
  Show_Device_List();
  const int Last = static_cast<int>(List_PROFINET_Device.size()) - 1;
  // For example, with three devices, deleting the one at row 2 leaves Last = 1, so row 1 is
  // selected. With no device left, Last is -1 and the blank row is made current.
  Select_Row(std::min(Index < 0 ? 0 : Index, Last));
  // A row that stays selected does not announce itself again.
  Show_Data_Device(Selected_Device());
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
}

void TFPROFINET_Network_Access::Delete_Device()
{
  const QModelIndexList Rows = ACG_ListDevice->selectionModel()->selectedRows();
  if (Rows.isEmpty()) {
    Show_Message(Txt_Select_Before_Delete, TMsgKind::Error);
    return;
  }
  const auto Row = static_cast<size_t>(Rows.first().row());
  // A selected row past the list, which is the blank row, deletes nothing.
  if (Row >= List_PROFINET_Device.size()) return;
  const TPROFINET_Device& Device = *List_PROFINET_Device[Row];
  // Only a device with modules needs confirming; the message names it by its row and its station
  // name.
  if (Device_Has_Modules(Device) &&
      !Show_Message(Text_Delete_Device_With_Modules, TMsgKind::Confirmation, TMsgButtons::Yes_No,
                    S(Lang_QText(Txt_Device_Number)) + " " + std::to_string(Row) + ", " +
                        S(Lang_QText(Txt_Name_Of_Station)) + " \"" + Device.NameOfStation + "\""))
    return;
  Edits.Delete_Device(Row);
  Show_Step_Done(static_cast<int>(Row));
}

void TFPROFINET_Network_Access::Modules_Definition()
{
  const int Index = Selected_Device();
  if (Index < 0) {
    Show_Message(Txt_Select_Before_Modules, TMsgKind::Error);
    return;
  }
  if (!FPROFINET_Modules_Def) return;
  TPROFINET_Device& Device = *List_PROFINET_Device[static_cast<size_t>(Index)];
  // The module window is pointed at the device and prepares its working copy before exec, so a
  // cancel leaves the device untouched.
  FPROFINET_Modules_Def->Tables.Device = &Device;
  FPROFINET_Modules_Def->Prepare_Temp_Data();
  if (FPROFINET_Modules_Def->exec() != QDialog::Accepted) return;
  // The accepted slots enter the device as one undoable step.
  Edits.Take_Modules(static_cast<size_t>(Index), FPROFINET_Modules_Def->Tables.SlotList);
  Device_Table->Devices_Changed();
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
}

void TFPROFINET_Network_Access::Show_Network_Problems()
{
  QStringList Lines;
  for (const TNetwork_Problem& Problem : Device_Table->Network_Problems()) Lines << Q(Problem.Line);
  // The model is the QStringListModel set in FormCreate, which the cast relies on.
  static_cast<QStringListModel*>(LB_Network_Problems->model())->setStringList(Lines);
  // Read out with the list as it takes the focus, without going through its lines.
  LB_Network_Problems->setAccessibleDescription(Lines.join('\n'));
  // The label and the list are hidden while there is no problem.
  L_Network_Problems->setVisible(!Lines.isEmpty());
  LB_Network_Problems->setVisible(!Lines.isEmpty());
}

// Returns false only when a name or address is refused; by then the message has been shown and the
// focus sent back. Any other control, or no selected device, returns true without a change.
bool TFPROFINET_Network_Access::E_Dev_DevProp_Exit(QObject* Sender)
{
  const int Index = Selected_Device();
  if (Index < 0) return true;
  TPROFINET_Device& Device = *List_PROFINET_Device[static_cast<size_t>(Index)];
  if (Sender == E_Dev_DevProp_NameStation) {
    const std::string Text = S(E_Dev_DevProp_NameStation->text());
    if (!Name_Of_Station_Fits(Text)) {
      Show_Message(Txt_Name_Too_Long, TMsgKind::Error);
      Focus_Back(E_Dev_DevProp_NameStation);
      return false;
    }
    Edits.Set_Name_Of_Station(static_cast<size_t>(Index), Text);
  } else if (Sender == E_Dev_DevProp_IPAddress) {
    const std::string Text = S(E_Dev_DevProp_IPAddress->text());
    if (!IP_Address_Valid(Text)) {
      Show_Message(Txt_IP_Not_Valid, TMsgKind::Error);
      Focus_Back(E_Dev_DevProp_IPAddress);
      return false;
    }
    Edits.Set_IP_Address(static_cast<size_t>(Index), IP_Text_Without_Blanks(Text));
    // The edit then shows the address as Edits stored it.
    E_Dev_DevProp_IPAddress->setText(Q(Device.IPAddress));
  } else {
    return true;
  }
  // Only an accepted name or address gets here; the grid shows it and the buttons name the new
  // step.
  Device_Table->Devices_Changed();
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
  return true;
}

void TFPROFINET_Network_Access::CB_Dev_DevProp_New_Session_SPIClick()
{
  const int Index = Selected_Device();
  if (Index < 0) return;
  Edits.Set_New_Session(static_cast<size_t>(Index), CB_Dev_DevProp_New_Session_SPI->isChecked());
  Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
}

void TFPROFINET_Network_Access::CB_Dev_Change(QObject* Sender)
{
  const int Index = Selected_Device();
  if (Index < 0) return;
  const TPROFINET_Device& Device = *List_PROFINET_Device[static_cast<size_t>(Index)];
  long double Answer_Ms = 0;
  if (Sender == CB_Dev_CycTime_Update) {
    const TUpdate_Time_Change Change =
        Edits.Change_Update_Time(static_cast<size_t>(Index), CB_Dev_CycTime_Update->currentIndex(), Answer_Ms);
    // The buttons are renamed before any message, since Change_Update_Time may have recorded a
    // step whatever its outcome.
    Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
    switch (Change) {
    case TUpdate_Time_Change::Below_Minimum:
      // The message carries the device's minimum update time as text.
      Show_Message(Txt_Update_Below_Minimum, TMsgKind::Error, TMsgButtons::Ok,
                   Time_Text(Min_Update_Time_Ms(Device), Separator()));
      Focus_Back(CB_Dev_CycTime_Update);
      return;
    case TUpdate_Time_Change::Answer_Too_Long:
      Show_Answer_Time(Answer_Ms);
      Show_Message(Txt_Answer_After_Update, TMsgKind::Error);
      // Here the answer list takes the focus, because the answer time is what no longer fits.
      Focus_Back(CB_Dev_CycTime_Answer);
      return;
    case TUpdate_Time_Change::Accepted: Show_Answer_Time(Answer_Ms); return;
    }
  } else if (Sender == CB_Dev_CycTime_Answer) {
    const bool Accepted =
        Edits.Change_Answer_Time(static_cast<size_t>(Index), CB_Dev_CycTime_Answer->currentIndex(), Answer_Ms);
    Show_Undo_Steps(Btn_Undo, Edits.Undo_Name(), Btn_Redo, Edits.Redo_Name());
    // A refused answer time still shows the time computed in Answer_Ms before the message.
    Show_Answer_Time(Answer_Ms);
    if (!Accepted) {
      Show_Message(Txt_Answer_Too_Long, TMsgKind::Error);
      Focus_Back(CB_Dev_CycTime_Answer);
    }
  }
}

void TFPROFINET_Network_Access::Btn_OKClick()
{
  QWidget* Focused = focusWidget();
  // An edit that still has the focus has sent no FocusOut, so it is checked here; a refused value
  // keeps the window open.
  if ((Focused == E_Dev_DevProp_NameStation || Focused == E_Dev_DevProp_IPAddress) && !E_Dev_DevProp_Exit(Focused))
    return;
  // The descriptions are copied before the network file is written, and either failure keeps the
  // window open.
  if (!Copy_Descriptions_At_Save() || !Save_PROFINET_Netword_Project()) return;
  accept();
}

bool TFPROFINET_Network_Access::Has_Changes() const
{
  if (!Edits.Is_Clean()) return true;
  const int Index = Selected_Device();
  if (Index < 0) return false;
  const TPROFINET_Device& Device = *List_PROFINET_Device[static_cast<size_t>(Index)];
  // Besides recorded steps, text typed into the name or address edit but not yet taken counts as a
  // change.
  return S(E_Dev_DevProp_NameStation->text()) != Device.NameOfStation ||
         S(E_Dev_DevProp_IPAddress->text()) != Device.IPAddress;
}

void TFPROFINET_Network_Access::reject()
{
  // A hidden window closes without asking.
  if (isVisible() && Has_Changes() &&
      !Show_Message(Text_Discard_Network_Changes, TMsgKind::Confirmation, TMsgButtons::Yes_No))
    return;
  QDialog::reject();
}

bool TFPROFINET_Network_Access::FormMouseWheel(int Wheel_Delta, const QPoint& Mouse_Pos)
{
  QWidget* Box = ScrollBox1->viewport();
  // Outside the box's viewport the wheel is not handled, and the event goes on as usual.
  if (!Box->rect().contains(Box->mapFromGlobal(Mouse_Pos))) return false;
  // A positive delta (wheel turned away) scrolls up. Each event moves by the system's wheel line
  // count, for example 3 single steps for a count of 3.
  const auto Step = Wheel_Delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
  for (int Line = 0; Line < QApplication::wheelScrollLines(); ++Line)
    ScrollBox1->verticalScrollBar()->triggerAction(Step);
  return true;
}

void TFPROFINET_Network_Access::P_Device_PropertiesResize()
{
  Fit_Property_Fields(*this);
}

bool TFPROFINET_Network_Access::eventFilter(QObject* Watched, QEvent* Event)
{
  switch (Event->type()) {
  case QEvent::FocusOut: {
    // Not when another window takes the focus (a message box, a menu): the user has not
    // left the edit.
    const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
    if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason) E_Dev_DevProp_Exit(Watched);
    break;
  }
  case QEvent::Wheel: {
    const auto* Wheel = static_cast<QWheelEvent*>(Event);
    // The device grid scrolls itself, and a wheel with only a horizontal part is left to the
    // control. Any other wheel event scrolls the property box and goes no further, so a list under
    // the pointer keeps its value.
    if (Watched != ACG_ListDevice->viewport() && Wheel->angleDelta().y() != 0)
      return FormMouseWheel(Wheel->angleDelta().y(), Wheel->globalPosition().toPoint());
    break;
  }
  case QEvent::Resize:
    // Resizing the panel refits its fields.
    if (Watched == P_Device_Properties) P_Device_PropertiesResize();
    break;
  case QEvent::MouseButtonDblClick:
    // Only a double click on no cell is taken here; a double click on a row reaches the grid's
    // doubleClicked signal.
    if (Watched == ACG_ListDevice->viewport() &&
        !ACG_ListDevice->indexAt(static_cast<QMouseEvent*>(Event)->position().toPoint()).isValid()) {
      ACG_ListDeviceDblClickCell(-1);
      return true;
    }
    break;
  default: break;
  }
  // Events not consumed above go on to their control.
  return QDialog::eventFilter(Watched, Event);
}
