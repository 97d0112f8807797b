// The slot, module and parameter editor: which module sits in each slot of one device, which
// submodule in each subslot, the mapping flags and mnemonic of each subslot, and the values
// and mnemonics of the parameters of each placed submodule. The slot table lists the slots
// and subslots; the parameter table below it shows the records of the subslot selected.
//
// The network editor sets Tables.Device, calls Prepare_Temp_Data and shows the window with
// exec(); after OK it hands Tables.SlotList to Apply_Working_Slots. Everything here works on that working
// copy, so Cancel (or closing the window) leaves the device as it was, once the user has
// agreed to lose what was changed.
#pragma once

#include <QDialog>

#include "network/ModulesDefTables.h"
#include "ui/DialogFrame.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QWidget;
class TCell_Editor_Delegate;
class TParam_Table_Model;
class TRecord_Bytes_Panel;
class TSlot_Table_Model;

class TFPROFINET_Modules_Def : public QDialog {
  Q_OBJECT
public:
  TFPROFINET_Modules_Def();
  ~TFPROFINET_Modules_Def() override;

  void FormCreate();
  void FormShow();
  void Set_Lang();
  void Init_Table();

  // The core's handlers, each wrapped in the rebuild of the table rows it changes.
  void Prepare_Temp_Data();
  void ASG_SlotModuleComboChange(int Row, int Column, std::string_view Text);
  void ASG_SlotModuleClickCell(int Row);
  // Takes back the last step, or does again the last one taken back; the slot table keeps its
  // current cell.
  void Undo();
  void Redo();
  // The undo buttons name the steps as they now stand.
  void Show_Steps();

  // What the two tables show of the working copy and what each edit does.
  TModules_Def_Tables Tables;

  TDialog_Frame Frame;
  QWidget* P_Title;
  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QSplitter* Splitter1;
  QWidget* PListModules;
  QTableView* ASG_SlotModule;
  QWidget* PModuleProperties;
  QTableView* ASG_ModProp;
  TRecord_Bytes_Panel* Record_Bytes; // the selected record as bank 2 gets it
  QWidget* P_Button;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
  QPushButton* Btn_Undo;
  QPushButton* Btn_Redo;

  TSlot_Table_Model* Slot_Model;
  TParam_Table_Model* Param_Model;
  TCell_Editor_Delegate* Slot_Delegate;
  TCell_Editor_Delegate* Param_Delegate;

public slots:
  // Cancel, Escape and the close button: unless every step is undone, only after the user
  // agrees to lose the changes.
  void reject() override;

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void Create_Tables();
  void Merge_Record_Rows();
  void Keep_Current_Cell(int Row, int Column);
};
