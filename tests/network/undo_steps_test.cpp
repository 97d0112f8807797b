// Undo and redo of the network editor's and the module editor's steps, and the duplicate of
// a device: every step taken back gives the network file back byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GsdmlFixture.h"
#include "SlotTableRows.h"
#include "TempFolder.h"
#include "base/ConfigurationFiles.h"
#include "image/ImageCompiler.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkEdits.h"
#include "text/LangTexts.h"

namespace {

namespace fs = std::filesystem;

// A configuration folder holding its own GSDML copy of the test device, as the network
// editor leaves one, and the network being edited.
struct TNetwork {
  // Loads the built-in text table into Lang_Texts and copies the fixture description into the
  // folder, where every Device call decodes it.
  TNetwork()
  {
    Lang_Texts = Built_In_Texts();
    Folder.Write(std::string(Gsdml_Folder_Name) + "/" + Fixture_File, Read_File(Fixture_Folder / Fixture_File));
  }

  // Each call decodes the folder's copy afresh and builds a device for the fixture's first access
  // point, then names and addresses it.
  std::unique_ptr<TPROFINET_Device> Device(const std::string& Name, const std::string& Address) const
  {
    auto Document = std::make_unique<TGSDML>();
    EXPECT_TRUE(Document->Decode_GSDML(Folder.Path / Gsdml_Folder_Name / Fixture_File));
    auto Built = Build_Device(std::move(Document), Fixture_Dap_1);
    Built->NameOfStation = Name;
    Built->IPAddress = Address;
    return Built;
  }

  // Returns the network file text of the current devices, the measure every test compares before
  // and after a step.
  std::string File() const { return Network_File_Text(Devices); }

  TTempFolder Folder;
  TDevice_List Devices;
  // Devices is declared before Edits, so it is already constructed when Edits binds to it.
  TNetwork_Edits Edits{Devices};
};

// The module editor opened on a device.
struct TModules {
  // Points the editor at the device, builds its working data and then the default value table,
  // before any row is addressed.
  explicit TModules(TPROFINET_Device& Device)
  {
    Editor.Device = &Device;
    Editor.Prepare_Temp_Data();
    Editor.Compile_Def_Val_Table();
  }

  // A Subslot of -1 addresses the slot's own row, which the slot-level module choices use.
  int Row(int Slot, int Subslot = -1) const { return Slot_Table_Row(Editor, Slot, Subslot); }

  // Slot 1, subslot 2 holds the parametrised submodule with a value typed in.
  void Parametrise()
  {
    // The submodule is chosen before the value is typed, since row 2 of the parameter table
    // belongs to it; later tests expect that row to show 7.
    Editor.ASG_SlotModuleComboChange(Row(1, 2), Col_Submodule, "Parametrised I/O");
    Editor.ASG_ModPropEditCellDone(Row(1, 2), 2, Col_Param_Value, "7");
  }

  TModules_Def_Tables Editor;
};

// Two devices, the first with choices in its slots, and the steps starting from there.
void Fill(TNetwork& N)
{
  N.Devices.push_back(N.Device("first", "192.168.1.10"));
  N.Devices.push_back(N.Device("second", "192.168.1.11"));
  TModules M(*N.Devices[0]);
  M.Parametrise();
  // The slots go straight into the device, outside the edit history. Start then marks this state
  // as the clean starting point of every test, with nothing to undo.
  N.Devices[0]->Take_Working_Slots(M.Editor.SlotList);
  N.Edits.Start();
}

// Opens the module editor on one device, runs Edit on it and hands the working slots to the edit
// history as one step; a hand-over that changes nothing stored records no step.
void Take_Modules(TNetwork& N, size_t Index, const std::function<void(TModules&)>& Edit)
{
  TModules M(*N.Devices[Index]);
  Edit(M);
  N.Edits.Take_Modules(Index, M.Editor.SlotList);
}

} // namespace

// Each case starts from a fresh network, so one step is checked alone. It must change the file,
// carry its own undo name, undo to the saved bytes and clean state, redo to the same bytes and
// undo again. Ms is shared by reference with the two time steps.
TEST(UndoSteps, EveryNetworkStepUndoesAndRedoesToTheSameFile)
{
  long double Ms = 0;
  const struct {
    const char* Name;
    std::function<void(TNetwork&)> Step;
  } Cases[] = {
      {"add Device #2", [](TNetwork& N) { N.Edits.Add_Device(N.Device("third", "192.168.1.12")); }},
      {"delete Device #0", [](TNetwork& N) { N.Edits.Delete_Device(0); }},
      {"duplicate Device #0", [](TNetwork& N) { N.Edits.Duplicate_Device(0, TParGen_Set(), "."); }},
      {"set name of station of Device #1", [](TNetwork& N) { N.Edits.Set_Name_Of_Station(1, "renamed"); }},
      {"set IP address of Device #1", [](TNetwork& N) { N.Edits.Set_IP_Address(1, "10.0.0.1"); }},
      {"set automatic new session of Device #0", [](TNetwork& N) { N.Edits.Set_New_Session(0, true); }},
      {"set update time of Device #0", [&](TNetwork& N) { N.Edits.Change_Update_Time(0, 5, Ms); }},
      {"set answer time-out of Device #0", [&](TNetwork& N) { N.Edits.Change_Answer_Time(0, 10, Ms); }},
      {"change modules of Device #0",
       [](TNetwork& N) {
         // An empty module name clears the module chosen in slot 1.
         Take_Modules(N, 0, [](TModules& M) { M.Editor.ASG_SlotModuleComboChange(M.Row(1, 1), Col_Module, ""); });
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TNetwork N;
    Fill(N);
    const std::string Before = N.File();
    EXPECT_FALSE(N.Edits.Can_Undo());
    Case.Step(N);
    const std::string After = N.File();
    ASSERT_NE(After, Before);
    EXPECT_EQ(N.Edits.Undo_Name(), Case.Name);
    EXPECT_FALSE(N.Edits.Is_Clean());
    N.Edits.Undo();
    EXPECT_EQ(N.File(), Before);
    EXPECT_TRUE(N.Edits.Is_Clean());
    EXPECT_EQ(N.Edits.Redo_Name(), Case.Name);
    N.Edits.Redo();
    EXPECT_EQ(N.File(), After);
    N.Edits.Undo();
    EXPECT_EQ(N.File(), Before);
  }
}

// Setting a value a device already has, or taking the module editor back unchanged, records no
// step and keeps the history clean.
TEST(UndoSteps, AStepThatChangesNothingStoredIsNoStep)
{
  TNetwork N;
  Fill(N);
  N.Edits.Set_Name_Of_Station(0, "first");
  N.Edits.Set_IP_Address(1, "192.168.1.11");
  Take_Modules(N, 0, [](TModules&) {});
  EXPECT_FALSE(N.Edits.Can_Undo());
  EXPECT_TRUE(N.Edits.Is_Clean());
}

// The slot steps are checked on the editor's own history. After the last undo, the working copy is
// taken into the device to show that it leaves the network file as saved.
TEST(UndoSteps, EveryModuleEditorStepUndoesAndRedoesToTheSameSlots)
{
  const struct {
    const char* Name;
    std::function<void(TModules&)> Step;
  } Cases[] = {
      {"choose module of slot 2",
       [](TModules& M) { M.Editor.ASG_SlotModuleComboChange(M.Row(2), Col_Module, "Output module"); }},
      // Emptying the slot drops its subslots with the value typed in; undo brings them back.
      {"choose module of slot 1", [](TModules& M) { M.Editor.ASG_SlotModuleComboChange(M.Row(1), Col_Module, ""); }},
      {"choose submodule of slot 1, subslot 2",
       [](TModules& M) { M.Editor.ASG_SlotModuleComboChange(M.Row(1, 2), Col_Submodule, "8 inputs"); }},
      {"set Map Only Data of slot 1, subslot 1",
       [](TModules& M) { M.Editor.ASG_SlotModuleCheckBoxChange(M.Row(1, 1), Col_Map_Only_Data, true); }},
      {"set Different Word of slot 1, subslot 1",
       [](TModules& M) { M.Editor.ASG_SlotModuleCheckBoxChange(M.Row(1, 1), Col_Different_Word, true); }},
      {"set mnemonic of slot 1, subslot 1",
       [](TModules& M) { M.Editor.ASG_SlotModuleEditCellDone(M.Row(1, 1), Col_Subslot_Mnemonic, "in"); }},
      {"set value of parameter \"Limit\"",
       [](TModules& M) { M.Editor.ASG_ModPropEditCellDone(M.Row(1, 2), 2, Col_Param_Value, "8"); }},
      {"set value of parameter \"Mode\"",
       [](TModules& M) { M.Editor.ASG_ModPropComboChange(M.Row(1, 2), 1, Col_Param_Value, "On"); }},
      {"set mnemonic of parameter \"Limit\"",
       [](TModules& M) { M.Editor.ASG_ModPropEditCellDone(M.Row(1, 2), 2, Col_Param_Mnemonic, "lim"); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TNetwork N;
    Fill(N);
    TModules M(*N.Devices[0]);
    // The working copy is what OK hands to the device, so its file form is the device's.
    const auto File = [&] { return Slots_File_Text(M.Editor.SlotList); };
    const std::string Before = File();
    EXPECT_TRUE(M.Editor.Is_Clean());
    Case.Step(M);
    const std::string After = File();
    ASSERT_NE(After, Before);
    EXPECT_EQ(M.Editor.Undo_Name(), Case.Name);
    M.Editor.Undo();
    EXPECT_EQ(File(), Before);
    EXPECT_TRUE(M.Editor.Is_Clean());
    M.Editor.Redo();
    EXPECT_EQ(File(), After);
    EXPECT_FALSE(M.Editor.Is_Clean());
    M.Editor.Undo();
    // Taken into the device, the undone copy leaves the network file as it was saved.
    const std::string Saved = N.File();
    N.Devices[0]->Take_Working_Slots(M.Editor.SlotList);
    EXPECT_EQ(N.File(), Saved);
  }
}

// 8 inputs leaves the parameter table empty. Undoing the choice must rebuild the table as well as
// the slots: three rows, with Fill's 7 back in row 2.
TEST(UndoSteps, TheParameterTableFollowsAnUndoneSubmoduleChoice)
{
  TNetwork N;
  Fill(N);
  TModules M(*N.Devices[0]);
  const int Row = M.Row(1, 2);
  M.Editor.ASG_SlotModuleComboChange(Row, Col_Submodule, "8 inputs");
  EXPECT_TRUE(M.Editor.Param_Rows.empty());
  M.Editor.Undo();
  ASSERT_EQ(M.Editor.Param_Rows.size(), 3u);
  EXPECT_EQ(M.Editor.Param_Cell_Text(2, Col_Param_Value), "7");
}

TEST(UndoSteps, TwentyMixedStepsUndoneGiveBackTheSavedFile)
{
  TNetwork N;
  Fill(N);
  const std::string Saved = N.File();
  long double Ms = 0;
  // Indices are positions at the time of each step: the duplicate of device 0 is appended at index
  // 2, which the next two steps rename and edit.
  const std::function<void()> Steps[] = {
      [&] { N.Edits.Set_IP_Address(0, "192.168.1.50"); },
      [&] { N.Edits.Duplicate_Device(0, TParGen_Set(), "."); },
      [&] { N.Edits.Set_Name_Of_Station(2, "copy"); },
      [&] {
        Take_Modules(N, 2, [](TModules& M) { M.Editor.ASG_ModPropEditCellDone(M.Row(1, 2), 2, Col_Param_Value, "9"); });
      },
      [&] { N.Edits.Delete_Device(1); },
      [&] { N.Edits.Set_New_Session(1, true); },
      [&] { N.Edits.Change_Update_Time(1, 4, Ms); },
      [&] { N.Edits.Change_Answer_Time(1, 20, Ms); },
      [&] { N.Edits.Add_Device(N.Device("fourth", "192.168.1.13")); },
      [&] {
        Take_Modules(N, 2,
                     [](TModules& M) { M.Editor.ASG_SlotModuleComboChange(M.Row(2), Col_Module, "Input module"); });
      },
      [&] { N.Edits.Delete_Device(0); },
      [&] { N.Edits.Set_IP_Address(0, "192.168.1.60"); },
      [&] {
        Take_Modules(N, 0, [](TModules& M) {
          M.Editor.ASG_SlotModuleCheckBoxChange(M.Row(1, 1), Col_Map_Only_Data, true);
          M.Editor.ASG_SlotModuleEditCellDone(M.Row(1, 1), Col_Subslot_Mnemonic, "m");
        });
      },
      [&] { N.Edits.Duplicate_Device(1, TParGen_Set(), "."); },
      [&] { N.Edits.Set_Name_Of_Station(2, "again"); },
      [&] { N.Edits.Change_Answer_Time(2, 5, Ms); },
      [&] { N.Edits.Delete_Device(1); },
      [&] { N.Edits.Set_New_Session(0, false); },
      [&] { N.Edits.Add_Device(N.Device("fifth", "192.168.1.14")); },
      [&] { N.Edits.Set_Name_Of_Station(0, "last"); },
  };
  // Files[0] is the saved file and Files[K] the file after step K, so the redo loop can check each
  // step in turn.
  std::vector<std::string> Files{Saved};
  for (const auto& Step : Steps) {
    Step();
    Files.push_back(N.File());
  }
  size_t Undone = 0;
  while (N.Edits.Can_Undo()) {
    N.Edits.Undo();
    ++Undone;
  }
  // Undoing exactly as many times as there are steps shows that each step was recorded once,
  // including those whose indices shifted after a delete or duplicate.
  EXPECT_EQ(Undone, std::size(Steps));
  EXPECT_EQ(N.File(), Saved);
  EXPECT_TRUE(N.Edits.Is_Clean());
  // Redone one by one, each step gives back the file it left.
  for (size_t K = 1; N.Edits.Can_Redo(); ++K) {
    N.Edits.Redo();
    EXPECT_EQ(N.File(), Files[K]) << "step " << K;
  }
}

TEST(UndoSteps, ANewStepAfterAnUndoDropsTheUndoneOnesAndTheCleanPointStaysBehind)
{
  TNetwork N;
  Fill(N);
  N.Edits.Set_Name_Of_Station(0, "a");
  N.Edits.Undo();
  N.Edits.Set_Name_Of_Station(0, "b");
  // The new step discards the undone one, so nothing is left to redo. The clean point stays at the
  // start, so undoing b alone brings back the clean state and the name first.
  EXPECT_FALSE(N.Edits.Can_Redo());
  EXPECT_FALSE(N.Edits.Is_Clean());
  N.Edits.Undo();
  EXPECT_TRUE(N.Edits.Is_Clean());
  EXPECT_EQ(N.Devices[0]->NameOfStation, "first");
}

TEST(DuplicateDevice, TakesTheNextFreeNameAndAddressAndEveryChoice)
{
  TNetwork N;
  Fill(N);
  N.Devices[0]->NewSessionSPI = true;
  TParGen_Set Converter;
  // With two devices, the copy is appended at index 2; it takes the next free name first-2 and an
  // address used by neither device.
  ASSERT_EQ(N.Edits.Duplicate_Device(0, Converter, "."), 2);
  const TPROFINET_Device& Copy = *N.Devices[2];
  EXPECT_EQ(Copy.NameOfStation, "first-2");
  EXPECT_NE(Copy.IPAddress, N.Devices[0]->IPAddress);
  EXPECT_NE(Copy.IPAddress, N.Devices[1]->IPAddress);
  EXPECT_FALSE(Copy.IPAddress.empty());
  EXPECT_TRUE(Copy.NewSessionSPI);
  EXPECT_EQ(Copy.GSDML->GSDML_FileName(), N.Devices[0]->GSDML->GSDML_FileName());
  const std::string Copy_Text = Device_File_Text(Copy);
  // The copy refers to nothing of the original, which may go first.
  N.Devices.erase(N.Devices.begin());
  EXPECT_EQ(Device_File_Text(*N.Devices[1]), Copy_Text);
}

TEST(DuplicateDevice, RefusedWhenTheNetworkIsFull)
{
  TNetwork N;
  for (size_t K = 0; K < Max_Network_Devices; ++K)
    N.Devices.push_back(N.Device("d" + std::to_string(K), "192.168.1." + std::to_string(20 + K)));
  N.Edits.Start();
  // With Max_Network_Devices devices already present, the duplicate is refused with -1 and records
  // no step.
  EXPECT_EQ(N.Edits.Duplicate_Device(0, TParGen_Set(), "."), -1);
  EXPECT_FALSE(N.Edits.Can_Undo());
}

// The copy, given back the original's name and address, compiles into the same bank images:
// only name, address and position tell them apart.
TEST(DuplicateDevice, CompilesIntoTheOriginalsBytes)
{
  TNetwork N;
  Fill(N);
  ASSERT_EQ(N.Edits.Duplicate_Device(0, TParGen_Set(), "."), 2);
  N.Devices[2]->NameOfStation = N.Devices[0]->NameOfStation;
  N.Devices[2]->IPAddress = N.Devices[0]->IPAddress;
  // Moves the device into a one-device list for the save and straight back, so N.Devices stays
  // whole for the next call, then compiles the fresh folder and returns both banks.
  const auto Compiled = [&](size_t Index) {
    TTempFolder Config;
    Config.Write(std::string(Gsdml_Folder_Name) + "/" + Fixture_File,
                 Read_File(N.Folder.Path / Gsdml_Folder_Name / Fixture_File));
    TDevice_List One;
    One.push_back(std::move(N.Devices[Index]));
    EXPECT_TRUE(static_cast<bool>(Save_PROFINET_Netword_Project(One, Config.Path)));
    N.Devices[Index] = std::move(One[0]);
    TConfiguration_Image Image;
    const TImage_Result Result = Compile_Image(Config.Path, Image);
    EXPECT_TRUE(Result.Ok) << Result.Message;
    return std::pair{Image.Bank1, Image.Bank2};
  };
  const auto Original = Compiled(0);
  // A non-empty second bank makes the equality below meaningful rather than two empty images
  // matching.
  EXPECT_FALSE(Original.second.empty());
  EXPECT_EQ(Compiled(2), Original);
}
