/*
 * Derives the module editor's two tables from the working slots and turns each cell edit into a
 * change of the working copy plus a named history step. Compile_Def_Val_Table flattens SlotList
 * into Rows, and Show_Submodule_Parameters flattens one subslot's records into Param_Rows. Cell
 * readers index those rows directly. Handlers instead find their slot and subslot again from the
 * numbers a row's cells show. A module or submodule choice can change how many subslots a slot
 * has, so it rebuilds both tables afterwards; undo and redo do the same while keeping the row the
 * parameter table follows.
 */
#include "network/ModulesDefTables.h"

#include "network/NetworkFile.h"
#include "network/StepNames.h"
#include "records/ParameterValueText.h"
#include "text/ProjectTexts.h"
#include "text/TextRoutines.h"

namespace {

// A cell number that stands for no object.
constexpr int32_t No_Number = -1;

// Builds a drop-down list with an empty entry in front: {"A", "B"} gives {"", "A", "B"}. TName
// only has to be convertible to std::string.
template <class TName> std::vector<std::string> With_Empty_First(const std::vector<TName>& Names)
{
  std::vector<std::string> Items{std::string()};
  Items.insert(Items.end(), Names.begin(), Names.end());
  return Items;
}

bool Is_Mapping_Column(int Column)
{
  // Relies on the enum order: Address_In, Quantity_In, Address_Out and Quantity_Out are
  // consecutive, so inserting a column between them would make it a mapping column.
  return Column >= Col_Address_In && Column <= Col_Quantity_Out;
}

bool Is_Check_Column(int Column)
{
  return Column == Col_Map_Only_Data || Column == Col_Different_Word;
}

} // namespace

void TModules_Def_Tables::Prepare_Temp_Data()
{
  // Rows and the parameter table are emptied before the base class rebuilds the copy, so neither
  // keeps indexes or a pointer into the dropped slots.
  Rows.clear();
  Show_Submodule_Parameters(nullptr);
  Shown_Slot_Row = -1;
  TWorking_Slots::Prepare_Temp_Data();
  // The history starts only after the working copy is rebuilt, so its first state and clean point
  // are the copy as built.
  History.Start(Slot_Choices_Of(SlotList), Slots_File_Text(SlotList));
}

void TModules_Def_Tables::Record(std::string Name)
{
  // Snapshots the slot choices together with the slots' file text. The text is what Is_Clean
  // compares, and by the class's rule an edit that leaves it unchanged is no step.
  History.Push(std::move(Name), Slot_Choices_Of(SlotList), Slots_File_Text(SlotList));
}

void TModules_Def_Tables::Restore(const TSlot_Choices& Choices)
{
  // Saved first because Compile_Def_Val_Table resets Shown_Slot_Row to -1.
  const int Row = Shown_Slot_Row;
  Restore_Slot_Choices(SlotList, Choices);
  Compile_Def_Val_Table();
  // Row_Subslot reads the rebuilt Rows. If that row now shows a slot without subslots, the
  // parameter table is cleared.
  Show_Submodule_Parameters(Row_Subslot(Row));
  Shown_Slot_Row = Row;
}

bool TModules_Def_Tables::Is_Clean() const
{
  return History.Is_Clean(Slots_File_Text(SlotList));
}

void TModules_Def_Tables::Undo()
{
  // Nothing happens at the oldest step; Restore gets the choices History hands back.
  if (Can_Undo()) Restore(History.Undo());
}

void TModules_Def_Tables::Redo()
{
  if (Can_Redo()) Restore(History.Redo());
}

void TModules_Def_Tables::Compile_Def_Val_Table()
{
  Rows.clear();
  // The old row index may now name another slot, so no row is taken as shown until a caller sets
  // one.
  Shown_Slot_Row = -1;
  // Example: slot 0 has a module with two subslots and slot 1 is empty. Rows becomes {0,0}, {0,1},
  // {1,-1}, so table row 2 is slot 1.
  for (size_t S = 0; S < SlotList.size(); ++S) {
    const TPROFINET_Slot& Slot = *SlotList[S];
    // A module without subslots keeps one row, so its slot can still be changed.
    if (!Slot.Selected_Module || Slot.SubSlotList.empty()) {
      Rows.push_back({S, -1});
      continue;
    }
    for (size_t J = 0; J < Slot.SubSlotList.size(); ++J) Rows.push_back({S, static_cast<int32_t>(J)});
  }
}

void TModules_Def_Tables::Show_Submodule_Parameters(TPROFINET_Subslot* SubSlot)
{
  // The pointer is kept as given; callers pass Row_Subslot results, which point into a slot's
  // SubSlotList.
  Shown_Subslot = SubSlot;
  Param_Rows.clear();
  if (!SubSlot) return;
  // Each record gets its own row, followed by one row per parameter. Records holding 2 and 0
  // parameters give {0,-1}, {0,0}, {0,1}, {1,-1}.
  for (size_t G = 0; G < SubSlot->ParametersList.size(); ++G) {
    Param_Rows.push_back({G, -1});
    const size_t Count = SubSlot->ParametersList[G].Parameters_List.size();
    for (size_t P = 0; P < Count; ++P) Param_Rows.push_back({G, static_cast<int32_t>(P)});
  }
}

std::string TModules_Def_Tables::DeleteDescFromSubSlotIndex(std::string_view SubSlotCell)
{
  // Cuts at the first blank and trims the rest; text without a blank is trimmed whole.
  const size_t Blank = SubSlotCell.find(' ');
  return Trim_Text(Blank == std::string_view::npos ? SubSlotCell : SubSlotCell.substr(0, Blank));
}

const TSlot_Row* TModules_Def_Tables::Row_At(int Row) const
{
  // A negative or past-the-end row gives null, which every cell reader turns into an empty or
  // false cell.
  if (Row < 0 || static_cast<size_t>(Row) >= Rows.size()) return nullptr;
  return &Rows[static_cast<size_t>(Row)];
}

std::string TModules_Def_Tables::Slot_Cell_Text(int Row, int Column) const
{
  const TSlot_Row* At = Row_At(Row);
  if (!At) return {};
  const TPROFINET_Slot& Slot = *SlotList[At->Slot];
  const TPROFINET_Subslot* Sub = At->Subslot < 0 ? nullptr : &Slot.SubSlotList[static_cast<size_t>(At->Subslot)];
  const TPROFINET_Submodule* Submodule = Sub ? Sub->Selected_SubModule : nullptr;
  const TPROFINET_Module* Module = Slot.Selected_Module;
  // These columns exist for every row, so an empty slot still shows its number and a slot-only row
  // leaves the subslot columns blank.
  switch (Column) {
  case Col_Slot: return std::to_string(Slot.SlotNum);
  case Col_Subslot: return Sub ? std::to_string(Sub->SubslotNum) + " - " + Sub->SubSlotName : std::string();
  case Col_Module: return Module ? Module->Name : std::string();
  case Col_Module_Desc: return Module ? Module->Info : std::string();
  case Col_Subslot_Mnemonic: return Sub ? Sub->Mnemonic : std::string();
  default: break;
  }
  // Columns from here on belong to a placed submodule, so rows without one show them blank. Sub is
  // set whenever Submodule is, because Submodule is read from it.
  if (!Submodule) return {};
  switch (Column) {
  case Col_Submodule: return Submodule->Name;
  case Col_Submodule_Desc: return Submodule->Info;
  case Col_Address_In: return std::to_string(Sub->StartAddIn);
  case Col_Quantity_In: return std::to_string(Sub->QuantityIn);
  case Col_Address_Out: return std::to_string(Sub->StartAddOut);
  case Col_Quantity_Out: return std::to_string(Sub->QuantityOut);
  // Input and Output are the submodule's data lengths; the four mapping columns above come from
  // the subslot.
  case Col_Input: return std::to_string(Submodule->DataLenIn);
  case Col_Output: return std::to_string(Submodule->DataLenOut);
  default: return {};
  }
}

bool TModules_Def_Tables::Slot_Cell_Checked(int Row, int Column) const
{
  const TSlot_Row* At = Row_At(Row);
  // Slot-only rows and subslots without a submodule show both flags cleared, matching
  // Slot_Cell_Editable.
  if (!At || At->Subslot < 0) return false;
  const TPROFINET_Subslot& Sub = SlotList[At->Slot]->SubSlotList[static_cast<size_t>(At->Subslot)];
  if (!Sub.Selected_SubModule) return false;
  if (Column == Col_Map_Only_Data) return Sub.Status;
  if (Column == Col_Different_Word) return Sub.Word_Pos;
  return false;
}

bool TModules_Def_Tables::Slot_Cell_Editable(int Row, int Column) const
{
  const TSlot_Row* At = Row_At(Row);
  if (!At) return false;
  const TPROFINET_Slot& Slot = *SlotList[At->Slot];
  // Checked before the subslot test so that the single row of an empty slot can still get a
  // module.
  if (Column == Col_Module) return !Slot.Fixed && !Slot.ModNameList.empty();
  if (At->Subslot < 0) return false;
  const TPROFINET_Subslot& Sub = Slot.SubSlotList[static_cast<size_t>(At->Subslot)];
  if (Column == Col_Submodule) return !Sub.Fixed;
  // The mnemonic stays editable even while the subslot has no submodule.
  if (Column == Col_Subslot_Mnemonic) return true;
  // The flags and the mapping belong to a placed submodule: a row without one shows them
  // cleared and keeps them so.
  if (Is_Mapping_Column(Column) || Is_Check_Column(Column)) return Sub.Selected_SubModule != nullptr;
  return false;
}

TPROFINET_Slot* TModules_Def_Tables::Row_Slot(int Row) const
{
  // Goes through the number shown in the slot cell. Text that is not a number, including the empty
  // text of a row past the end, becomes No_Number, and a negative index from GetSlotIndex means no
  // slot.
  const int32_t Index = GetSlotIndex(Text_To_Int_Def(Slot_Cell_Text(Row, Col_Slot), No_Number));
  return Index < 0 ? nullptr : SlotList[static_cast<size_t>(Index)].get();
}

TPROFINET_Subslot* TModules_Def_Tables::Row_Subslot(int Row) const
{
  TPROFINET_Slot* Slot = Row_Slot(Row);
  if (!Slot) return nullptr;
  // "3 - Channel" gives 3. The empty subslot cell of a slot-only row gives No_Number.
  const int32_t Number = Text_To_Int_Def(DeleteDescFromSubSlotIndex(Slot_Cell_Text(Row, Col_Subslot)), No_Number);
  const int32_t Index = GetSubslotIndex(Number, Slot->Selected_Module);
  // The index from GetSubslotIndex is checked against SubSlotList before it is used.
  if (Index < 0 || static_cast<size_t>(Index) >= Slot->SubSlotList.size()) return nullptr;
  return &Slot->SubSlotList[static_cast<size_t>(Index)];
}

TCell_Editor_Type TModules_Def_Tables::ASG_SlotModuleGetEditorType(int Row, int Column) const
{
  // Editability decides everything: a cell that is not editable gets the default (empty) editor
  // type.
  if (!Slot_Cell_Editable(Row, Column)) return {};
  if (Column == Col_Module) {
    const TPROFINET_Slot* Slot = Row_Slot(Row);
    if (!Slot || Slot->ModNameList.empty()) return {};
    // The module list gets an empty first entry.
    return {TCell_Editor::Drop_Down, With_Empty_First(Slot->ModNameList)};
  }
  if (Column == Col_Submodule) {
    const TPROFINET_Subslot* Sub = Row_Subslot(Row);
    return {TCell_Editor::Drop_Down,
            Sub ? With_Empty_First(Sub->SubModNameList) : With_Empty_First(std::vector<std::string>())};
  }
  if (Is_Check_Column(Column)) return {TCell_Editor::Check_Box, {}};
  // What is left here is the mnemonic and the mapping columns.
  return {TCell_Editor::Text, {}};
}

void TModules_Def_Tables::ASG_SlotModuleComboChange(int Row, int Column, std::string_view Text)
{
  if (Column == Col_Module) {
    // Row_Slot reads the rows as they stood before the choice; the tables are rebuilt only below.
    if (TPROFINET_Slot* Slot = Row_Slot(Row)) {
      Choose_Module(*Slot, Text);
      Record(Step_Name(Text_Step_Module, {std::to_string(Slot->SlotNum)}));
    }
  } else if (Column == Col_Submodule) {
    const TPROFINET_Slot* Slot = Row_Slot(Row);
    if (TPROFINET_Subslot* Sub = Row_Subslot(Row); Slot && Sub) {
      Choose_Submodule(*Sub, Text);
      Record(Step_Name(Text_Step_Submodule, {std::to_string(Slot->SlotNum), std::to_string(Sub->SubslotNum)}));
    }
  }
  // Runs even when nothing was chosen, because a module choice can change the number of subslots
  // and with it the rows.
  Compile_Def_Val_Table();
  Show_Submodule_Parameters(Row_Subslot(Row));
  // Example: choosing a module with two subslots in row 1 turns that row into its first subslot,
  // and the parameter table shows that subslot.
  Shown_Slot_Row = Row;
}

void TModules_Def_Tables::ASG_SlotModuleCheckBoxChange(int Row, int Column, bool State)
{
  const TPROFINET_Slot* Slot = Row_Slot(Row);
  TPROFINET_Subslot* Sub = Row_Subslot(Row);
  // The flags do not change the layout of the rows, so unlike a drop-down choice nothing is
  // rebuilt.
  if (!Slot || !Sub || !Is_Check_Column(Column)) return;
  if (Column == Col_Map_Only_Data) Sub->Status = State;
  if (Column == Col_Different_Word) Sub->Word_Pos = State;
  Record(Step_Name(Column == Col_Map_Only_Data ? Text_Step_Map_Only_Data : Text_Step_Different_Word,
                   {std::to_string(Slot->SlotNum), std::to_string(Sub->SubslotNum)}));
}

void TModules_Def_Tables::ASG_SlotModuleEditCellDone(int Row, int Column, std::string_view Text)
{
  const TPROFINET_Slot* Slot = Row_Slot(Row);
  TPROFINET_Subslot* Sub = Row_Subslot(Row);
  if (!Slot || !Sub) return;
  // The mapping columns are hidden: only the mnemonic is edited in use, so only it is a step.
  switch (Column) {
  case Col_Subslot_Mnemonic:
    Sub->Mnemonic = Text;
    Record(Step_Name(Text_Step_Subslot_Mnemonic, {std::to_string(Slot->SlotNum), std::to_string(Sub->SubslotNum)}));
    break;
  // Text that does not read as a number is stored as 0 ("abc" gives 0). These four columns change
  // the working copy without recording a step.
  case Col_Address_In: Sub->StartAddIn = Text_To_Int_Def(Text, 0); break;
  case Col_Quantity_In: Sub->QuantityIn = Text_To_Int_Def(Text, 0); break;
  case Col_Address_Out: Sub->StartAddOut = Text_To_Int_Def(Text, 0); break;
  case Col_Quantity_Out: Sub->QuantityOut = Text_To_Int_Def(Text, 0); break;
  default: break;
  }
}

void TModules_Def_Tables::ASG_SlotModuleClickCell(int Row)
{
  Show_Submodule_Parameters(Row_Subslot(Row));
  Shown_Slot_Row = Row;
}

bool TModules_Def_Tables::Is_Record_Row(int Row) const
{
  // A record row is one whose Param is -1.
  return Row >= 0 && static_cast<size_t>(Row) < Param_Rows.size() && Param_Rows[static_cast<size_t>(Row)].Param < 0;
}

const TParam* TModules_Def_Tables::Shown_Param(int Row) const
{
  // Null when no subslot is shown, when the row is out of range, or when the row is a record row.
  if (!Shown_Subslot || Row < 0 || static_cast<size_t>(Row) >= Param_Rows.size()) return nullptr;
  const TParam_Row& At = Param_Rows[static_cast<size_t>(Row)];
  if (At.Param < 0) return nullptr;
  return &Shown_Subslot->ParametersList[At.Record].Parameters_List[static_cast<size_t>(At.Param)];
}

std::string TModules_Def_Tables::Param_Cell_Text(int Row, int Column) const
{
  if (Is_Record_Row(Row)) {
    if (Column != Col_Param_Name) return {};
    // Record rows show the group name in the name column only. Param_Rows is filled only together
    // with Shown_Subslot.
    return Shown_Subslot->ParametersList[Param_Rows[static_cast<size_t>(Row)].Record].GroupName;
  }
  const TParam* Param = Shown_Param(Row);
  if (!Param) return {};
  switch (Column) {
  case Col_Param_Name: return Param->Name;
  case Col_Param_Value: return Shown_Value(*Param);
  case Col_Param_Allowed: return Param->AllowedValues;
  case Col_Param_Default: return Param->DefaultValue;
  case Col_Param_Mnemonic: return Param->Mnemonic;
  default: return {};
  }
}

bool TModules_Def_Tables::Param_Value_Is_Default(int Row) const
{
  const TParam* Param = Shown_Param(Row);
  // False for record rows and missing rows.
  return Param && Default_Stands(Param->Value);
}

bool TModules_Def_Tables::Param_Cell_Editable(int Row, int Column) const
{
  return Shown_Param(Row) && (Column == Col_Param_Value || Column == Col_Param_Mnemonic);
}

// Counts rows the way Show_Submodule_Parameters lays them out, but for Slot_Row's subslot rather
// than Shown_Subslot. With records of 2 and 1 parameters, rows 1, 2 and 4 are parameters, while 0,
// 3 and anything from 5 on give null.
TParam* TModules_Def_Tables::Param_Of(int Slot_Row, int Row) const
{
  TPROFINET_Subslot* Sub = Row_Subslot(Slot_Row);
  if (!Sub) return nullptr;
  int Counted = 0;
  for (TParametersGroup& Group : Sub->ParametersList) {
    // The comparison uses the count before it is incremented, so Counted is the table row of the
    // entry being looked at.
    if (Counted++ == Row) return nullptr; // the record's own row
    for (TParam& Param : Group.Parameters_List) {
      if (Counted++ == Row) return &Param;
    }
  }
  return nullptr;
}

TCell_Editor_Type TModules_Def_Tables::ASG_ModPropGetEditorType(int Slot_Row, int Row, int Column) const
{
  const TParam* Param = Param_Of(Slot_Row, Row);
  if (!Param) return {};
  // A parameter with named values edits its value through a drop-down of DiscreteSL; any other
  // parameter edits it as text.
  if (Column == Col_Param_Value && !Param->DiscreteList.empty()) return {TCell_Editor::Drop_Down, Param->DiscreteSL};
  if (Column == Col_Param_Value || Column == Col_Param_Mnemonic) return {TCell_Editor::Text, {}};
  return {};
}

void TModules_Def_Tables::ASG_ModPropComboChange(int Slot_Row, int Row, int Column, std::string_view Text)
{
  TParam* Param = Param_Of(Slot_Row, Row);
  if (!Param || Column != Col_Param_Value) return;
  // Stores the number that GetValueByDiscrete gives for the chosen name, written as text, not the
  // name itself.
  Param->Value = std::to_string(Param->GetValueByDiscrete(Text));
  Record(Step_Name(Text_Step_Param_Value, {Param->Name}));
}

void TModules_Def_Tables::ASG_ModPropEditCellDone(int Slot_Row, int Row, int Column, std::string_view Text)
{
  TParam* Param = Param_Of(Slot_Row, Row);
  if (!Param) return;
  // A mnemonic edit is a step for any parameter, whether or not it has named values.
  if (Column == Col_Param_Mnemonic) {
    Param->Mnemonic = Text;
    Record(Step_Name(Text_Step_Param_Mnemonic, {Param->Name}));
  }
  // A parameter with named values takes its value from the drop-down only.
  if (Column == Col_Param_Value && Param->DiscreteList.empty()) {
    Param->Value = Text;
    Record(Step_Name(Text_Step_Param_Value, {Param->Name}));
  }
}
