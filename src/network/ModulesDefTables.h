// What the module editor's two tables show of the working copy, and what each edit does to
// it. The slot table has one row per working subslot of a slot with a module and one row per
// empty slot; the parameter table shows the records of one subslot, a merged row per record
// followed by a row per parameter. Rows are counted from 0 here (the table's header is not
// a row). Handlers find their slot and subslot again from the slot and subslot numbers the
// row shows, as the user sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CellEditorType.h"
#include "network/EditHistory.h"
#include "network/SlotChoices.h"
#include "network/WorkingSlots.h"

enum TSlot_Column {
  Col_Slot,
  Col_Subslot,
  Col_Module,
  Col_Module_Desc,
  Col_Submodule,
  Col_Submodule_Desc,
  Col_Address_In,
  Col_Quantity_In,
  Col_Address_Out,
  Col_Quantity_Out,
  Col_Map_Only_Data,
  Col_Different_Word,
  Col_Input,
  Col_Output,
  Col_Subslot_Mnemonic,
  Slot_Column_Count
};

enum TParam_Column {
  Col_Param_Name,
  Col_Param_Value,
  Col_Param_Allowed,
  Col_Param_Default,
  Col_Param_Mnemonic,
  Param_Column_Count
};

// One row of the slot table: a slot and the position of one of its working subslots, or -1
// for the single row of a slot without subslots.
struct TSlot_Row {
  size_t Slot = 0;
  int32_t Subslot = -1;
};

// One row of the parameter table: a record, and one of its parameters or -1 for the
// record's own row.
struct TParam_Row {
  size_t Record = 0;
  int32_t Param = -1;
};

// Every edit of a cell is a named step of the working copy that undo takes back and redo
// does again; an edit that changes nothing stored is no step.
class TModules_Def_Tables : public TWorking_Slots {
public:
  // Also empties both tables: their rows would refer to the dropped copy. The copy as built
  // is the start and the clean point of the steps.
  void Prepare_Temp_Data() override;

  bool Can_Undo() const { return History.Can_Undo(); }
  bool Can_Redo() const { return History.Can_Redo(); }
  std::string Undo_Name() const { return History.Undo_Name(); }
  std::string Redo_Name() const { return History.Redo_Name(); }
  // Both put the working copy back as it stood and rebuild the slot table; the parameter
  // table shows the subslot of the row it showed, if that row still has one.
  void Undo();
  void Redo();
  // True when the working copy stands as it was built.
  bool Is_Clean() const;

  // Fills Rows from the working slots.
  void Compile_Def_Val_Table();
  // Shows the records of SubSlot in the parameter table; none clears it.
  void Show_Submodule_Parameters(TPROFINET_Subslot* SubSlot);
  // The subslot number in the text of a subslot cell ("3 - Channel" gives "3").
  static std::string DeleteDescFromSubSlotIndex(std::string_view SubSlotCell);

  // Slot table cells.
  std::string Slot_Cell_Text(int Row, int Column) const;
  // The state a check-box cell shows.
  bool Slot_Cell_Checked(int Row, int Column) const;
  bool Slot_Cell_Editable(int Row, int Column) const;
  // The working slot and subslot of a row, found from the numbers it shows; null when the
  // row has none.
  TPROFINET_Slot* Row_Slot(int Row) const;
  TPROFINET_Subslot* Row_Subslot(int Row) const;

  TCell_Editor_Type ASG_SlotModuleGetEditorType(int Row, int Column) const;
  // The choice of a drop-down; both tables are rebuilt and the parameter table then shows
  // the subslot now in Row (nothing when the row has none).
  void ASG_SlotModuleComboChange(int Row, int Column, std::string_view Text);
  void ASG_SlotModuleCheckBoxChange(int Row, int Column, bool State);
  void ASG_SlotModuleEditCellDone(int Row, int Column, std::string_view Text);
  // A row was selected: the parameter table shows its subslot.
  void ASG_SlotModuleClickCell(int Row);

  // Parameter table cells. A value cell shows what the compile encodes: while nothing is
  // typed or picked, the default value (for named values, the default's name).
  std::string Param_Cell_Text(int Row, int Column) const;
  // True when Row's value cell shows the default because nothing is typed or picked.
  bool Param_Value_Is_Default(int Row) const;
  bool Param_Cell_Editable(int Row, int Column) const;
  bool Is_Record_Row(int Row) const;
  // The parameter shown in Row, or null (a record row, no such row).
  const TParam* Shown_Param(int Row) const;

  // The parameter handlers find the parameter through the row selected in the slot table,
  // Slot_Row, and the rows of its subslot's records.
  TCell_Editor_Type ASG_ModPropGetEditorType(int Slot_Row, int Row, int Column) const;
  void ASG_ModPropComboChange(int Slot_Row, int Row, int Column, std::string_view Text);
  void ASG_ModPropEditCellDone(int Slot_Row, int Row, int Column, std::string_view Text);

  std::vector<TSlot_Row> Rows;
  TPROFINET_Subslot* Shown_Subslot = nullptr;
  // The slot-table row whose subslot the parameter table shows, as the last choice or
  // click named it; -1 when none.
  int Shown_Slot_Row = -1;
  std::vector<TParam_Row> Param_Rows;

private:
  const TSlot_Row* Row_At(int Row) const;
  // Records the working copy as it now stands as a step named Name.
  void Record(std::string Name);
  void Restore(const TSlot_Choices& Choices);
  TParam* Param_Of(int Slot_Row, int Row) const;

  TEdit_History<TSlot_Choices> History;
};
