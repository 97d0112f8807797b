// The module editor's working copy and its two tables: module and submodule choices, the
// editors each cell gets, parameter values with named values, and what OK and Cancel leave
// in the device and in the network file. Devices come from the shared third-party files
// where they have the shape a case needs, and from the repository's test device otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GsdmlFixture.h"
#include "SlotTableRows.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkFile.h"
#include "records/ParameterValueCheck.h"
#include "text/TextRoutines.h"

namespace {

namespace fs = std::filesystem;

const fs::path Shared_Folder(VORLIX_SHARED_GSDML_DIR);
const std::string Pnet_File = "GSDML-V2.43-RT-Labs-P-Net-Sample-App-20230117.xml";
const std::string Pnet_Dap = "P-Net multi-module sample app";
const std::string Festo_File = "gsdml-v2.41-festo-cmmt-as-20230601.xml";
const std::string Festo_Dap = "CMMT-AS V1";
// The repository's test device, standing in where no shared file has the shape.
const std::string Fixture = "fixture";

bool Available(const std::string& File)
{
  return File == Fixture || fs::exists(Shared_Folder / File);
}

std::unique_ptr<TPROFINET_Device> Device_From(const std::string& File, const std::string& Dap)
{
  if (File == Fixture) return Build_Device(Decode_Fixture(), Fixture_Dap_1);
  auto Document = std::make_unique<TGSDML>();
  EXPECT_TRUE(Document->Decode_GSDML(Shared_Folder / File)) << Document->Failure_Reason();
  return Build_Device(std::move(Document), Dap);
}

// A device with the editor opened on it, as the network editor opens it.
struct TEditing {
  TEditing(const std::string& File, const std::string& Dap) : Device(Device_From(File, Dap)) { Open(); }

  void Open()
  {
    Editor.Device = Device.get();
    Editor.Prepare_Temp_Data();
    Editor.Compile_Def_Val_Table();
  }

  // The first row showing Slot and, when given, the subslot number Subslot; -1 when none.
  int Row(int Slot, int Subslot = -1) const { return Slot_Table_Row(Editor, Slot, Subslot); }

  // "subslot|module|submodule" for every row of Slot, "; " between rows.
  std::string Rows_Of(int Slot) const
  {
    std::string Text;
    for (int R = 0; R < static_cast<int>(Editor.Rows.size()); ++R) {
      if (Editor.Slot_Cell_Text(R, Col_Slot) != std::to_string(Slot)) continue;
      Text += (Text.empty() ? "" : "; ") + Editor.Slot_Cell_Text(R, Col_Subslot) + "|" +
              Editor.Slot_Cell_Text(R, Col_Module) + "|" + Editor.Slot_Cell_Text(R, Col_Submodule);
    }
    return Text;
  }

  // "record: parameter=shown value, ..." of the parameter table, "; " between records.
  std::string Parameters() const
  {
    std::string Text;
    for (int R = 0; R < static_cast<int>(Editor.Param_Rows.size()); ++R) {
      if (Editor.Is_Record_Row(R)) {
        Text += (Text.empty() ? "" : "; ") + Editor.Param_Cell_Text(R, Col_Param_Name) + ":";
      } else {
        // A "*" marks a value cell that shows the default: nothing is stored.
        Text += " " + Editor.Param_Cell_Text(R, Col_Param_Name) + "=" + Editor.Param_Cell_Text(R, Col_Param_Value) +
                (Editor.Param_Value_Is_Default(R) ? "*" : "");
      }
    }
    return Text;
  }

  std::unique_ptr<TPROFINET_Device> Device;
  TModules_Def_Tables Editor;
};

std::string Project_Network_File(const TPROFINET_Device& Device, const TTempFolder& Folder)
{
  TDevice_List List;
  List.push_back(nullptr);
  // The list only lends the device to the writer.
  List[0].reset(const_cast<TPROFINET_Device*>(&Device));
  const bool Saved = static_cast<bool>(Save_PROFINET_Netword_Project(List, Folder.Path));
  List[0].release();
  EXPECT_TRUE(Saved);
  return Read_File(Folder.Path / Network_File_Name);
}

TEST(ModulesDef, ModuleChoicesTurnASlotRowIntoItsSubslotRows)
{
  const struct {
    std::string File;
    std::string Dap;
    int Slot;
    const char* Before;
    const char* Chosen;
    const char* After;
    const char* Parameters; // of the first row of the slot after the choice
  } Cases[] = {
      // An empty slot is one row; the first module brings its fixed submodule.
      {Pnet_File, Pnet_Dap, 1, "||", "DI 8xLogicLevel", "1 - |DI 8xLogicLevel|DI 8xLogicLevel", ""},
      // The module's records come with it, values empty (the default stands).
      {Pnet_File, Pnet_Dap, 2, "||", "DIO 8xLogicLevel", "1 - |DIO 8xLogicLevel|DIO 8xLogicLevel",
       "Parameter 1: Demo 1=1*; Parameter 2: Demo 2=2*"},
      // Two allowed modules: the first gives a row per template subslot, the preselected
      // submodule in place.
      {Fixture, "", 2, "||", "Input module", "1 - Channel A|Input module|8 inputs; 2 - Channel B|Input module|", ""},
      {Fixture, "", 2, "||", "Output module", "1 - Head|Output module|Output module",
       "Output settings: Mode=On* Filter=0*"},
      // The empty entry, and a name no candidate has, empty the slot back to one row.
      {Fixture, "", 1, "1 - Channel A|Input module|8 inputs; 2 - Channel B|Input module|", "", "||", ""},
      {Fixture, "", 1, "1 - Channel A|Input module|8 inputs; 2 - Channel B|Input module|", "No such module", "||", ""},
      // A slot holding a fixed module and preselected submodules, emptied.
      {Festo_File, Festo_Dap, 1,
       "1 - |DO SERVO|Module Access Point; 2 - |DO SERVO|; 3 - |DO SERVO|Standard telegram 1, PZD-2/2; 4 - |DO "
       "SERVO|empty submodule; 5 - |DO SERVO|empty submodule",
       "", "||", ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File + " slot " + std::to_string(Case.Slot) + " <- \"" + Case.Chosen + "\"");
    if (!Available(Case.File)) continue;
    TEditing E(Case.File, Case.Dap);
    EXPECT_EQ(E.Rows_Of(Case.Slot), Case.Before);
    const size_t Rows_Before = E.Editor.Rows.size();
    const int Row = E.Row(Case.Slot);
    E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, Case.Chosen);
    EXPECT_EQ(E.Rows_Of(Case.Slot), Case.After);
    // Every other slot keeps its rows.
    const auto Count = [](std::string_view Rows) { return 1 + static_cast<size_t>(std::ranges::count(Rows, ';')); };
    EXPECT_EQ(E.Editor.Rows.size(), Rows_Before - Count(Case.Before) + Count(Case.After));
    // The parameter table shows the subslot of the chosen row.
    EXPECT_EQ(E.Parameters(), Case.Parameters);
  }
}

TEST(ModulesDef, SubmoduleChoiceCopiesTheCandidatesRecordsWithEmptyValues)
{
  const struct {
    std::string File;
    std::string Dap;
    int Slot;
    int Subslot;
    const char* Chosen;
    const char* Placed; // ID of the placed submodule, "-" for none
    const char* Parameters;
  } Cases[] = {
      {Fixture, "", 1, 2, "Parametrised I/O", "SUB_PAR", "Channel settings: Mode=Off* Limit=100*"},
      {Fixture, "", 1, 1, "Parametrised I/O", "SUB_PAR", "Channel settings: Mode=Off* Limit=100*"},
      {Fixture, "", 1, 1, "", "-", ""},
      {Fixture, "", 1, 1, "No such submodule", "-", ""},
      {Festo_File, Festo_Dap, 1, 3, "Standard telegram 2, PZD-4/4", "IDS_TELEGRAM_2", ""},
      {Festo_File, Festo_Dap, 1, 3, "", "-", ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File + " subslot " + std::to_string(Case.Subslot) + " <- \"" + Case.Chosen + "\"");
    if (!Available(Case.File)) continue;
    TEditing E(Case.File, Case.Dap);
    const int Row = E.Row(Case.Slot, Case.Subslot);
    E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, Case.Chosen);
    const TPROFINET_Subslot* Subslot = E.Editor.Row_Subslot(Row);
    ASSERT_NE(Subslot, nullptr);
    EXPECT_EQ(Subslot->Selected_SubModule ? Subslot->Selected_SubModule->ID : "-", Case.Placed);
    EXPECT_EQ(E.Parameters(), Case.Parameters);
  }
}

TEST(ModulesDef, ChoosingASubmoduleAgainStartsFromEmptyValues)
{
  TEditing E(Fixture, "");
  const int Row = E.Row(1, 2);
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, "Parametrised I/O");
  E.Editor.ASG_ModPropEditCellDone(Row, 2, Col_Param_Value, "7");
  EXPECT_EQ(E.Parameters(), "Channel settings: Mode=Off* Limit=7");
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, "8 inputs");
  EXPECT_EQ(E.Parameters(), "");
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, "Parametrised I/O");
  EXPECT_EQ(E.Parameters(), "Channel settings: Mode=Off* Limit=100*");
  // The submodule's own records never take a value.
  EXPECT_EQ(E.Device->Candidates->SubmoduleList[1]->ParametersList[0].Parameters_List[1].Value, "");
}

std::string Items_Of(const TCell_Editor_Type& Type)
{
  std::string Text;
  for (const std::string& Item : Type.Items) Text += "[" + Item + "]";
  return Text;
}

const char* Kind_Of(TCell_Editor Editor)
{
  switch (Editor) {
  case TCell_Editor::None: return "none";
  case TCell_Editor::Text: return "text";
  case TCell_Editor::Drop_Down: return "drop-down";
  case TCell_Editor::Check_Box: return "check box";
  }
  return "?";
}

TEST(ModulesDef, EachCellGetsTheEditorOfItsColumnAndRowKind)
{
  const struct {
    std::string File;
    std::string Dap;
    int Slot;
    int Subslot; // -1: the row of an empty slot
    int Column;
    const char* Kind;
    const char* Items; // the first entries, as many as given
  } Cases[] = {
      // The access point slot and its fixed submodules cannot change.
      {Pnet_File, Pnet_Dap, 0, 1, Col_Module, "none", ""},
      {Pnet_File, Pnet_Dap, 0, 32768, Col_Submodule, "none", ""},
      // An empty slot offers its modules after an empty entry, and nothing else.
      {Pnet_File, Pnet_Dap, 1, -1, Col_Module, "drop-down",
       "[][DI 8xLogicLevel][DO 8xLogicLevel][DIO 8xLogicLevel][Echo Module]"},
      {Pnet_File, Pnet_Dap, 1, -1, Col_Submodule, "none", ""},
      {Pnet_File, Pnet_Dap, 1, -1, Col_Map_Only_Data, "none", ""},
      {Pnet_File, Pnet_Dap, 1, -1, Col_Subslot_Mnemonic, "none", ""},
      // A slot of the physical list that only receives a fixed module offers no module.
      {Festo_File, Festo_Dap, 1, 3, Col_Module, "none", ""},
      {Festo_File, Festo_Dap, 1, 3, Col_Submodule, "drop-down", "[][empty submodule][Standard telegram 1, PZD-2/2]"},
      // A fixed module that made its own slot offers itself.
      {Fixture, "", 5, 1, Col_Module, "drop-down", "[][Fixed module]"},
      {Fixture, "", 1, 1, Col_Submodule, "drop-down", "[][8 inputs][Parametrised I/O]"},
      // A subslot with a submodule: flags, mnemonic and the hidden mapping are editable.
      {Fixture, "", 1, 1, Col_Map_Only_Data, "check box", ""},
      {Fixture, "", 1, 1, Col_Different_Word, "check box", ""},
      {Fixture, "", 1, 1, Col_Subslot_Mnemonic, "text", ""},
      {Fixture, "", 1, 1, Col_Address_In, "text", ""},
      {Fixture, "", 1, 1, Col_Slot, "none", ""},
      {Fixture, "", 1, 1, Col_Subslot, "none", ""},
      {Fixture, "", 1, 1, Col_Module_Desc, "none", ""},
      {Fixture, "", 1, 1, Col_Submodule_Desc, "none", ""},
      {Fixture, "", 1, 1, Col_Input, "none", ""},
      {Fixture, "", 1, 1, Col_Output, "none", ""},
      // Without a submodule only the choice and the mnemonic remain.
      {Fixture, "", 1, 2, Col_Map_Only_Data, "none", ""},
      {Fixture, "", 1, 2, Col_Quantity_Out, "none", ""},
      {Fixture, "", 1, 2, Col_Subslot_Mnemonic, "text", ""},
      {Fixture, "", 1, 2, Col_Submodule, "drop-down", "[][8 inputs][Parametrised I/O]"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File + " slot " + std::to_string(Case.Slot) + " subslot " + std::to_string(Case.Subslot) +
                 " column " + std::to_string(Case.Column));
    if (!Available(Case.File)) continue;
    const TEditing E(Case.File, Case.Dap);
    const int Row = E.Row(Case.Slot, Case.Subslot);
    ASSERT_GE(Row, 0);
    const TCell_Editor_Type Type = E.Editor.ASG_SlotModuleGetEditorType(Row, Case.Column);
    EXPECT_STREQ(Kind_Of(Type.Editor), Case.Kind);
    EXPECT_TRUE(Items_Of(Type).starts_with(Case.Items)) << Items_Of(Type);
  }
}

TEST(ModulesDef, ACellIsEditableExactlyWhenItHasAnEditor)
{
  for (const auto& [File, Dap] : {std::pair{Fixture, std::string()}, {Pnet_File, Pnet_Dap}, {Festo_File, Festo_Dap}}) {
    if (!Available(File)) continue;
    const TEditing E(File, Dap);
    for (int Row = 0; Row < static_cast<int>(E.Editor.Rows.size()); ++Row) {
      for (int Column = 0; Column < Slot_Column_Count; ++Column) {
        EXPECT_EQ(E.Editor.ASG_SlotModuleGetEditorType(Row, Column).Editor != TCell_Editor::None,
                  E.Editor.Slot_Cell_Editable(Row, Column))
            << File << " row " << Row << " column " << Column;
      }
    }
  }
}

TEST(ModulesDef, ANamedValueShowsItsTextAndStoresItsNumber)
{
  const struct {
    std::string File;
    std::string Dap;
    int Slot;
    const char* Module; // chosen first when not empty
    int Param_Row;
    const char* Shown_Empty; // while the default stands
    const char* Texts;
    const char* Picked;
    const char* Stored;
  } Cases[] = {
      {Festo_File, Festo_Dap, 0, "", 1, "Inactive", "[Inactive][Standard alarms (PROFIdrive)]",
       "Standard alarms (PROFIdrive)", "1"},
      {Fixture, "", 2, "Output module", 1, "On", "[Off][On][Auto]", "Off", "0"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File);
    if (!Available(Case.File)) continue;
    TEditing E(Case.File, Case.Dap);
    int Row = E.Row(Case.Slot);
    if (*Case.Module) E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, Case.Module);
    E.Editor.ASG_SlotModuleClickCell(Row);
    EXPECT_EQ(E.Editor.Param_Cell_Text(Case.Param_Row, Col_Param_Value), Case.Shown_Empty);
    const TCell_Editor_Type Type = E.Editor.ASG_ModPropGetEditorType(Row, Case.Param_Row, Col_Param_Value);
    EXPECT_EQ(Type.Editor, TCell_Editor::Drop_Down);
    EXPECT_EQ(Items_Of(Type), Case.Texts);
    E.Editor.ASG_ModPropComboChange(Row, Case.Param_Row, Col_Param_Value, Case.Picked);
    EXPECT_EQ(E.Editor.Shown_Param(Case.Param_Row)->Value, Case.Stored);
    // Typing into a named value changes nothing; the drop-down is its only editor.
    E.Editor.ASG_ModPropEditCellDone(Row, Case.Param_Row, Col_Param_Value, "77");
    EXPECT_EQ(E.Editor.Shown_Param(Case.Param_Row)->Value, Case.Stored);

    Apply_Working_Slots(*E.Device, E.Editor.SlotList);
    E.Open();
    Row = E.Row(Case.Slot);
    E.Editor.ASG_SlotModuleClickCell(Row);
    EXPECT_EQ(E.Editor.Param_Cell_Text(Case.Param_Row, Col_Param_Value), Case.Picked);
  }
}

TEST(ModulesDef, ATypedValueIsStoredExactlyAsTyped)
{
  const struct {
    std::string File;
    std::string Dap;
    int Slot;
    const char* Module;
    int Subslot;
    const char* Submodule;
    int Param_Row;
    const char* Typed;
  } Cases[] = {
      {Fixture, "", 1, "", 2, "Parametrised I/O", 2, " 1001 "},      // outside 0..1000, blanks kept
      {Fixture, "", 1, "", 2, "Parametrised I/O", 2, "abc"},         // not a number at all
      {Fixture, "", 2, "Output module", 1, "", 2, "5"},              // does not fit a 2-bit area
      {Pnet_File, Pnet_Dap, 1, "DIO 8xLogicLevel", 1, "", 1, "100"}, // outside 0..99
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File + " \"" + Case.Typed + "\"");
    if (!Available(Case.File)) continue;
    TEditing E(Case.File, Case.Dap);
    int Row = E.Row(Case.Slot);
    if (*Case.Module) E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, Case.Module);
    Row = E.Row(Case.Slot, Case.Subslot);
    if (*Case.Submodule) E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, Case.Submodule);
    E.Editor.ASG_SlotModuleClickCell(Row);
    E.Editor.ASG_ModPropEditCellDone(Row, Case.Param_Row, Col_Param_Value, Case.Typed);
    E.Editor.ASG_ModPropEditCellDone(Row, Case.Param_Row, Col_Param_Mnemonic, "set point");
    const TParam* Param = E.Editor.Shown_Param(Case.Param_Row);
    ASSERT_NE(Param, nullptr);
    EXPECT_EQ(Param->Value, Case.Typed);
    EXPECT_EQ(Param->Mnemonic, "set point");
    // The cell shows what the compile encodes: the value without the blanks around it.
    EXPECT_EQ(E.Editor.Param_Cell_Text(Case.Param_Row, Col_Param_Value), Trim_Text(Case.Typed));
    // Kept, but the check that marks the cell finds it does not fit.
    EXPECT_NE(Check_Parameter_Value(Param->Value, Param->DataType, Param->BitLength, Param->AllowedValues),
              TValue_Fault::None);
  }
}

// Every change the editor offers, made on a copy that is then dropped.
void Change_Everything(TEditing& E)
{
  for (int Row = 0; Row < static_cast<int>(E.Editor.Rows.size()); ++Row) {
    E.Editor.ASG_SlotModuleEditCellDone(Row, Col_Subslot_Mnemonic, "changed");
    E.Editor.ASG_SlotModuleCheckBoxChange(Row, Col_Map_Only_Data, true);
    E.Editor.ASG_SlotModuleCheckBoxChange(Row, Col_Different_Word, true);
    E.Editor.ASG_SlotModuleClickCell(Row);
    for (int P = 0; P < static_cast<int>(E.Editor.Param_Rows.size()); ++P) {
      E.Editor.ASG_ModPropEditCellDone(Row, P, Col_Param_Value, "9");
      E.Editor.ASG_ModPropEditCellDone(Row, P, Col_Param_Mnemonic, "changed");
    }
  }
  for (int Row = 0; Row < static_cast<int>(E.Editor.Rows.size()); ++Row) {
    const TCell_Editor_Type Modules = E.Editor.ASG_SlotModuleGetEditorType(Row, Col_Module);
    if (Modules.Items.size() > 1) E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, Modules.Items.back());
    const TCell_Editor_Type Submodules = E.Editor.ASG_SlotModuleGetEditorType(Row, Col_Submodule);
    if (Submodules.Items.size() > 1) E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, Submodules.Items.back());
  }
}

TEST(ModulesDef, CancelLeavesTheDeviceExactlyAsItWas)
{
  for (const auto& [File, Dap] : {std::pair{Fixture, std::string()}, {Pnet_File, Pnet_Dap}, {Festo_File, Festo_Dap}}) {
    SCOPED_TRACE(File);
    if (!Available(File)) continue;
    TEditing E(File, Dap);
    const TTempFolder Folder;
    const std::string Before = Project_Network_File(*E.Device, Folder);
    Change_Everything(E);
    EXPECT_EQ(Project_Network_File(*E.Device, Folder), Before);
    // The next opening starts from the device again.
    E.Open();
    EXPECT_EQ(Project_Network_File(*E.Device, Folder), Before);
  }
}

TEST(ModulesDef, OkStoresTheChosenModuleAndSubmoduleInTheDeviceAndTheNetworkFile)
{
  TEditing E(Fixture, "");
  int Row = E.Row(2);
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, "Input module");
  Row = E.Row(2, 2);
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, "Parametrised I/O");
  E.Editor.ASG_ModPropEditCellDone(Row, 2, Col_Param_Value, "500");
  E.Editor.ASG_SlotModuleEditCellDone(Row, Col_Subslot_Mnemonic, "tank");
  E.Editor.ASG_SlotModuleCheckBoxChange(Row, Col_Map_Only_Data, true);
  Apply_Working_Slots(*E.Device, E.Editor.SlotList);

  const TPROFINET_Slot& Slot = *E.Device->SlotList[2];
  EXPECT_EQ(Slot.Selected_Module, E.Device->Candidates->ModulesList[0].get());
  ASSERT_EQ(Slot.SubSlotList.size(), 2u);
  EXPECT_EQ(Slot.SubSlotList[1].Selected_SubModule, E.Device->Candidates->SubmoduleList[1].get());

  // The network editor's OK writes the device list; the next opening reads it back.
  TTempFolder Project;
  Project.Write("GSDML/" + Fixture_File, Read_File(Fixture_Folder / Fixture_File));
  TDevice_List List;
  List.push_back(std::move(E.Device));
  ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Project.Path));
  TDevice_List Loaded;
  ASSERT_TRUE(Load_PROFINET_Network_Project(Project.Path, Loaded).Ok());
  ASSERT_EQ(Loaded.size(), 1u);
  const TPROFINET_Slot& Stored = *Loaded[0]->SlotList[2];
  ASSERT_NE(Stored.Selected_Module, nullptr);
  EXPECT_EQ(Stored.Selected_Module->ID, "MOD_IN");
  ASSERT_EQ(Stored.SubSlotList.size(), 2u);
  const TPROFINET_Subslot& Subslot = Stored.SubSlotList[1];
  ASSERT_NE(Subslot.Selected_SubModule, nullptr);
  EXPECT_EQ(Subslot.Selected_SubModule->ID, "SUB_PAR");
  EXPECT_EQ(Subslot.ParametersList.at(0).Parameters_List.at(1).Value, "500");
  EXPECT_EQ(Subslot.Mnemonic, "tank");
  EXPECT_TRUE(Subslot.Status);
}

// Whether every module and submodule the device's slots refer to is one the device owns.
bool Refers_Only_To_Its_Own(const TPROFINET_Device& Device)
{
  std::set<const TPROFINET_Module*> Modules{Device.Candidates->AccessPointModule.get()};
  std::set<const TPROFINET_Submodule*> Submodules;
  for (const auto& Module : Device.Candidates->ModulesList) Modules.insert(Module.get());
  for (const auto& Submodule : Device.Candidates->SubmoduleList) Submodules.insert(Submodule.get());
  for (const TPROFINET_Module* Module : Modules) {
    for (const auto& Submodule : Module->Owned_Submodules) Submodules.insert(Submodule.get());
  }
  for (const auto& Slot : Device.SlotList) {
    if (Slot->Selected_Module && !Modules.contains(Slot->Selected_Module)) return false;
    for (const TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
      if (Subslot.Selected_SubModule && !Submodules.contains(Subslot.Selected_SubModule)) return false;
    }
  }
  return true;
}

// Run under AddressSanitizer as well: the second opening destroys the first working copy,
// whose modules a device slot must never have kept.
TEST(ModulesDef, OpeningTwiceWithOkInBetweenLeavesNoSlotOnADestroyedModule)
{
  TEditing E(Fixture, "");
  E.Editor.ASG_SlotModuleComboChange(E.Row(2), Col_Module, "Output module");
  E.Editor.ASG_SlotModuleComboChange(E.Row(1), Col_Module, "Output module");
  E.Editor.ASG_ModPropEditCellDone(E.Row(2), 2, Col_Param_Value, "2");
  Apply_Working_Slots(*E.Device, E.Editor.SlotList);
  EXPECT_TRUE(Refers_Only_To_Its_Own(*E.Device));

  E.Open();
  EXPECT_EQ(E.Rows_Of(2), "1 - Head|Output module|Output module");
  E.Editor.ASG_SlotModuleComboChange(E.Row(1), Col_Module, "Input module");
  Apply_Working_Slots(*E.Device, E.Editor.SlotList);
  E.Open();
  EXPECT_TRUE(Refers_Only_To_Its_Own(*E.Device));

  const TTempFolder Folder;
  const std::string File = Project_Network_File(*E.Device, Folder);
  EXPECT_NE(File.find(R"(<Slot Module_ID="MOD_OUT" ModuleIdentNumber="32" SlotNumber="2">)"), std::string::npos);
  EXPECT_NE(File.find(R"(<Slot Module_ID="MOD_IN" ModuleIdentNumber="16" SlotNumber="1">)"), std::string::npos);
  EXPECT_NE(File.find(R"(<Param Value="2" Mnemonic="" ByteOffset="1")"), std::string::npos);
}

TEST(ModulesDef, AModuleWithoutSubslotsKeepsARowSoItsSlotCanStillChange)
{
  TGsdml_Parts Parts;
  Parts.Modules = Module_Item("BARE", "", "");
  Parts.Dap_Children =
      R"(<UseableModules><ModuleItemRef ModuleItemTarget="BARE" AllowedInSlots="1" UsedInSlots="1"/></UseableModules>)";
  TEditing E(Fixture, "");
  E.Device = Build_Device(Parts);
  E.Open();
  EXPECT_EQ(E.Rows_Of(1), "|BARE|");
  const int Row = E.Row(1);
  EXPECT_EQ(Items_Of(E.Editor.ASG_SlotModuleGetEditorType(Row, Col_Module)), "[][BARE]");
  E.Editor.ASG_SlotModuleComboChange(Row, Col_Module, "");
  EXPECT_EQ(E.Rows_Of(1), "||");
}

TEST(ModulesDef, HandlersFindTheirObjectsFromTheNumbersARowShows)
{
  const struct {
    const char* Cell;
    const char* Number;
  } Cells[] = {{"3 - Channel A", "3"}, {"12", "12"}, {"", ""}, {"32768 - X1 P1", "32768"}};
  for (const auto& Cell : Cells) {
    EXPECT_EQ(TModules_Def_Tables::DeleteDescFromSubSlotIndex(Cell.Cell), Cell.Number) << Cell.Cell;
  }

  TEditing E(Fixture, "");
  EXPECT_EQ(E.Editor.GetSlotIndex(5), 3);
  EXPECT_EQ(E.Editor.GetSlotIndex(4), -1);
  EXPECT_EQ(TWorking_Slots::GetSubslotIndex(2, E.Editor.SlotList[1]->Selected_Module), 1);
  EXPECT_EQ(TWorking_Slots::GetSubslotIndex(3, E.Editor.SlotList[1]->Selected_Module), -1);
  EXPECT_EQ(TWorking_Slots::GetSubslotIndex(1, nullptr), -1);

  // A row that does not exist finds nothing, and every handler leaves the copy alone.
  const TTempFolder Folder;
  const int Past_End = static_cast<int>(E.Editor.Rows.size());
  EXPECT_EQ(E.Editor.Row_Subslot(Past_End), nullptr);
  E.Editor.ASG_SlotModuleComboChange(Past_End, Col_Module, "Input module");
  E.Editor.ASG_SlotModuleEditCellDone(-1, Col_Subslot_Mnemonic, "x");
  E.Editor.ASG_SlotModuleClickCell(Past_End);
  EXPECT_EQ(E.Editor.Shown_Subslot, nullptr);
  Apply_Working_Slots(*E.Device, E.Editor.SlotList);
  const std::string After = Project_Network_File(*E.Device, Folder);
  EXPECT_EQ(After.find("\"x\""), std::string::npos);

  // The first entry row takes its edits like every other row.
  E.Open();
  E.Editor.ASG_SlotModuleEditCellDone(0, Col_Subslot_Mnemonic, "head");
  EXPECT_EQ(E.Editor.SlotList[0]->SubSlotList[0].Mnemonic, "head");
}

} // namespace
