// The module editor's record bytes: the core's encoding of a record being edited is the
// record data the compile writes into bank 2, and the selected parameter's bytes and bits
// are marked in the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "TempFolder.h"
#include "gsdml/GSDML.h"
#include "image/BankItems.h"
#include "image/ImageCompiler.h"
#include "image/ImageLayout.h"
#include "image/RecordBytesView.h"
#include "network/DeviceFromCatalog.h"
#include "network/ModulesDefTables.h"
#include "network/ProblemLines.h"
#include "records/ParameterRecords.h"
#include "text/LangTexts.h"
#include "text/TextRoutines.h"

namespace fs = std::filesystem;

namespace {

// The output is two-digit uppercase hex joined by single spaces, with none at the end: {0x0A,
// 0xFF} gives "0A FF", and an empty vector gives "". This is the form of a bank item's Value.
std::string Hex_Text(const std::vector<uint8_t>& Bytes)
{
  std::ostringstream S;
  for (size_t K = 0; K < Bytes.size(); ++K)
    S << (K ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(Bytes[K]);
  return S.str();
}

// The number is zero-padded to at least Digits after "0x": (1, 4) gives "0x0001". Wider values are
// not cut.
std::string Hex_Number(uint32_t Value, int Digits)
{
  std::ostringstream S;
  S << "0x" << std::uppercase << std::hex << std::setw(Digits) << std::setfill('0') << Value;
  return S.str();
}

// The RecordData item of bank 2 for a record of device 0, found by its place.
const TBank_Item* Record_Item(const TBank_Items& Bank, int32_t Slot, int32_t Subslot, int32_t Index)
{
  // Slot numbers are decimal, while the subslot and index are 4-digit hex. For example, slot 3,
  // subslot 1, index 100 gives "SlotNumber 3, SubslotNumber 0x0001, Index 0x0064 RecordData".
  const std::string Tail = "SlotNumber " + std::to_string(Slot) + ", SubslotNumber " +
                           Hex_Number(static_cast<uint32_t>(Subslot), 4) + ", Index " +
                           Hex_Number(static_cast<uint32_t>(Index), 4) + " RecordData";
  // The first item of device 0 whose name ends with that place is returned; nullptr means the
  // compile wrote no such record.
  for (const TBank_Item& Item : Bank.Items)
    if (Item.Name.starts_with("device 0 IODWriteReq") && Item.Name.ends_with(Tail)) return &Item;
  return nullptr;
}

// Every empty slot gets one of its modules, a different one from slot to slot, so that many
// modules and their records are placed.
void Place_Modules(TPROFINET_Device& Device)
{
  // The editor works on the device through a slot list of its own. The device is updated only by
  // Apply_Working_Slots at the end.
  TModules_Def_Tables Editor;
  Editor.Device = &Device;
  Editor.Prepare_Temp_Data();
  Editor.Compile_Def_Val_Table();
  for (size_t S = 0; S < Editor.SlotList.size(); ++S) {
    const TPROFINET_Slot& Slot = *Editor.SlotList[S];
    // Slots that already hold a module, or that offer none, are left as they are.
    if (Slot.Selected_Module || Slot.ModNameList.empty()) continue;
    for (int Row = 0; Row < static_cast<int>(Editor.Rows.size()); ++Row) {
      if (Editor.Row_Slot(Row) != &Slot) continue;
      // S modulo the list size varies the choice from slot to slot: slot position 5 with 3 modules
      // picks module 2.
      Editor.ASG_SlotModuleComboChange(Row, Col_Module, Slot.ModNameList[S % Slot.ModNameList.size()]);
      // Only the first row of the slot is changed.
      break;
    }
  }
  Apply_Working_Slots(Device, Editor.SlotList);
}

// A few values changed: the first parameter of every third record gets its default plus one
// (or, for named values, the last item), so edited values and defaults both reach the image.
int Change_Values(TPROFINET_Device& Device)
{
  int Changed = 0;
  int Seen = 0;
  for (auto& Slot : Device.SlotList) {
    for (TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
      for (TParametersGroup& Record : Subslot.ParametersList) {
        // Seen counts every record, empty ones included, so records 0, 3, 6, and so on are picked
        // by position. An empty picked record is skipped and not counted.
        if (Seen++ % 3 != 0 || Record.Parameters_List.empty()) continue;
        TParam& Param = Record.Parameters_List.front();
        if (!Param.DiscreteList.empty())
          Param.Value = std::to_string(Param.DiscreteList.back().Value);
        else
          Param.Value = std::to_string(Text_To_Int_Def(Param.DefaultValue, 0) + 1);
        ++Changed;
      }
    }
  }
  return Changed;
}

} // namespace

TEST(RecordBytesView, EveryRecordOfRealDevicesEqualsItsBytesInBank2)
{
  const fs::path Shared(VORLIX_SHARED_GSDML_DIR);
  // Without the shared folder the test is skipped. A single missing file is passed over without a
  // failure.
  if (!fs::is_directory(Shared)) GTEST_SKIP() << "no shared GSDML folder";
  const struct {
    std::string File;
    size_t Access_Point;
  } Cases[] = {{"GSDML-V2.25-Siemens-ET200S-20191007.xml", 2}, {"GSDML-V2.41-LEUZE-BCL248i-20211213.xml", 0}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.File);
    if (!fs::exists(Shared / Case.File)) continue;
    TGSDML Document;
    ASSERT_TRUE(Document.Decode_GSDML(Shared / Case.File));
    // at() throws if the file has fewer access points than Case.Access_Point.
    const auto& Access_Point =
        *Document.ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList.at(Case.Access_Point);
    TTempFolder Config;
    TDevice_List Network;
    Network.push_back(Device_From_Catalog(Shared / Case.File, Config.Path,
                                          Document.GetString_ExternalTextList(Access_Point.ModuleInfo->Name), "",
                                          Network, "."));
    ASSERT_TRUE(Network[0]);
    Place_Modules(*Network[0]);
    // More than two changed values make sure edited values, not only defaults, are compared.
    EXPECT_GT(Change_Values(*Network[0]), 2);
    ASSERT_TRUE(Save_PROFINET_Netword_Project(Network, Config.Path));
    TConfiguration_Image Image;
    const TImage_Result Compiled = Compile_Image(Config.Path, Image);
    ASSERT_TRUE(Compiled.Ok) << Compiled.Message;
    const TBank_Items Bank2 = Decode_Bank2(Image.Bank2, Network_Block_Base);
    ASSERT_EQ(Bank2.Problems, 0);

    size_t Compared = 0;
    for (const auto& Slot : Network[0]->SlotList) {
      // Only slots given a module are checked; their records are those the compile places.
      if (!Slot->Selected_Module) continue;
      for (const TPROFINET_Subslot& Subslot : Slot->SubSlotList) {
        for (const TParametersGroup& Record : Subslot.ParametersList) {
          const TBank_Item* Item = Record_Item(Bank2, Slot->SlotNum, Subslot.SubslotNum, Record.Ind);
          ASSERT_TRUE(Item) << "slot " << Slot->SlotNum << " subslot " << Subslot.SubslotNum << " index " << Record.Ind;
          // Encode_Record is the editor's encoding; Item->Value is what the compile wrote into
          // bank 2. Both go through Hex_Text form.
          EXPECT_EQ(Hex_Text(Encode_Record(Record)), Item->Value)
              << "slot " << Slot->SlotNum << " subslot " << Subslot.SubslotNum << " index " << Record.Ind;
          ++Compared;
        }
      }
    }
    // Each file must yield at least 11 records, so a compile that places almost nothing cannot
    // pass.
    EXPECT_GT(Compared, 10u);
  }
}

namespace {

TParam Param_Of(const std::string& Type, int32_t Byte, int32_t Bit, int32_t Bits, const std::string& Value)
{
  TParam Param;
  Param.Name = Type;
  Param.DataType = Type;
  Param.ByteOffset = Byte;
  Param.BitOffset = Bit;
  Param.BitLength = Bits;
  Param.Value = Value;
  return Param;
}

TParametersGroup Record_Of(int32_t Index, int32_t Length, std::vector<TParam> Params)
{
  TParametersGroup Record;
  Record.Ind = Index;
  Record.Length = Length;
  // The constant 0xAA lands at byte 0 before any parameter value is written.
  Record.DataConst = "0xAA";
  Record.Parameters_List = std::move(Params);
  return Record;
}

} // namespace

TEST(RecordBytesView, MarksTheBytesAndBitsOfTheSelectedParameter)
{
  // 20 bytes: the constant 0xAA at 0, a 3-bit field at bits 2..4 of byte 1, an Unsigned16 at
  // 2 and an Unsigned32 at 14 that runs across the line break after byte 15.
  const TParametersGroup Record = Record_Of(100, 20,
                                            {Param_Of("BitArea", 1, 2, 3, "5"), Param_Of("Unsigned16", 2, 0, 0, "258"),
                                             Param_Of("Unsigned32", 14, 0, 0, "0x11223344")});
  const std::vector<std::string>& Texts = Built_In_Texts();
  const std::string Header = "Record index 100, 20 bytes, as the converter gets them:\n";

  // Value 5 shifted to bit 2 is 0x14 at byte 1. The byte is drawn most significant bit first, so
  // 00010100 shows bits 4 to 2 as [101]. Unsigned16 258 is written big-endian as 01 02.
  const TRecord_Bytes_View Bits = Record_Bytes_View(Record, 0, {3, 1}, Texts);
  EXPECT_EQ(Bits.First, 1u);
  EXPECT_EQ(Bits.Count, 1u);
  EXPECT_EQ(Bits.Bit_Offset, 2);
  EXPECT_EQ(Bits.Bit_Length, 3);
  EXPECT_EQ(Bits.Text, Header + "0000  AA[14]01 02 00 00 00 00 00 00 00 00 00 00 11 22\n"
                                "0010  33 44 00 00\n"
                                "Selected parameter: bits 2 to 4 of byte 1 (in brackets): 000[101]00\n");

  const TRecord_Bytes_View Word = Record_Bytes_View(Record, 1, {3, 1}, Texts);
  EXPECT_EQ(Word.First, 2u);
  EXPECT_EQ(Word.Count, 2u);
  EXPECT_EQ(Word.Bit_Length, 0);
  EXPECT_EQ(Word.Text, Header + "0000  AA 14[01 02]00 00 00 00 00 00 00 00 00 00 11 22\n"
                                "0010  33 44 00 00\n"
                                "Selected parameter: bytes 2 to 3 (in brackets)\n");

  const TRecord_Bytes_View Across = Record_Bytes_View(Record, 2, {3, 1}, Texts);
  // Lines hold 16 bytes behind a 4-digit hex offset. The bracket takes the place of the space
  // before the first marked byte, so a selection crossing byte 15 is marked on both lines.
  EXPECT_EQ(Across.Text, Header + "0000  AA 14 01 02 00 00 00 00 00 00 00 00 00 00[11 22]\n"
                                  "0010 [33 44]00 00\n"
                                  "Selected parameter: bytes 14 to 17 (in brackets)\n");

  // Index -1 selects nothing: there are no brackets and no line naming the selected parameter.
  const TRecord_Bytes_View None = Record_Bytes_View(Record, -1, {3, 1}, Texts);
  EXPECT_EQ(None.Count, 0u);
  EXPECT_EQ(None.Text, Header + "0000  AA 14 01 02 00 00 00 00 00 00 00 00 00 00 11 22\n"
                                "0010  33 44 00 00\n");
}

TEST(RecordBytesView, AValueThatDoesNotFitShowsTheCompilesProblem)
{
  const std::vector<std::string>& Texts = Built_In_Texts();
  // 5 is 101 in binary, which needs 3 bits but gets 2. The view still encodes it: 0xAA with mask
  // 0x03 cleared is 0xA8, and OR 5 gives 0xAD.
  TParam Wide = Param_Of("BitArea", 0, 0, 2, "5");
  Wide.Name = "Mode";
  const TRecord_Bytes_View View = Record_Bytes_View(Record_Of(7, 1, {Wide}), 0, {2, 1}, Texts);
  // The expected problem is built by the same routine the compile uses and then given the view's
  // place, so the view's text has to match the compile's line word for word.
  TValue_Problem Problem = Value_Problem("5", "BitArea", 2, "");
  Problem.Slot = 2;
  Problem.Subslot = 1;
  Problem.Record_Index = 7;
  Problem.Parameter = "Mode";
  EXPECT_EQ(View.Problem, Value_Line(Problem, Texts));
  EXPECT_NE(View.Text.find(View.Problem), std::string::npos);
  // Encoded as the compile does: the value spills into the constant's neighbouring bits.
  EXPECT_EQ(View.Bytes, std::vector<uint8_t>{0xAD});

  // With length -1 no bytes are encoded, and the problem states the allowed range.
  const TRecord_Bytes_View Bad = Record_Bytes_View(Record_Of(7, -1, {}), -1, {2, 1}, Texts);
  EXPECT_TRUE(Bad.Bytes.empty());
  EXPECT_EQ(Bad.Problem, "The record length -1 is outside 0 to 262144: the configuration image cannot be compiled");
}
