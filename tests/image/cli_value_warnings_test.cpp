// vorlix-cli compile with parameter values that do not fit their parameter: one warning line
// per value on standard error saying what the converter gets, exit 0, and the banks exactly
// as the values are encoded.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "image/ConfigurationProblems.h"
#include "image/ImageTestSupport.h"
#include "network/GsdmlFixture.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkFile.h"
#include "text/LangTexts.h"

namespace {

const char* Image_Gsdml = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

struct TRun {
  int Exit = -1;
  std::string Err;
};

TRun Compile(const std::filesystem::path& Dir)
{
  const std::filesystem::path Err_File = Dir / "stderr.txt";
  const std::string Command =
      std::string("'") + VORLIX_CLI_PATH + "' compile '" + Dir.string() + "' >/dev/null 2>'" + Err_File.string() + "'";
  const int Status = std::system(Command.c_str());
  TRun R;
  R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  const TBytes Err = Read_Bytes(Err_File);
  R.Err.assign(Err.begin(), Err.end());
  std::filesystem::remove(Err_File);
  return R;
}

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
  const size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  if (At != std::string::npos) Text.replace(At, From.size(), To);
  return Text;
}

// Three devices: the first two share a name and an address, the first holds an Integer16 of
// 40000, "abc" for an Unsigned8 and 5 in a two-bit BitArea; the third has a name the rules
// refuse and no address.
const char* Problem_Lines[] = {
    "Device #0 io-a: Another device has the same name of station",
    "Device #0 io-a: Another device has the same IP address",
    R"(Device #0 io-a: slot 1, subslot 1, record index 100, parameter "Gain": value "40000" lies outside the range of Integer16 (-32768..32767); the converter gets -25536)",
    R"(Device #0 io-a: slot 1, subslot 1, record index 100, parameter "Mode": value "abc" is not a number of type Unsigned8; nothing is written: the record keeps its constant bytes (or zero) there)",
    R"(Device #0 io-a: slot 1, subslot 1, record index 100, parameter "Span": value "5" does not fit the bits of the BitArea (0..3); byte 3 of the record gets the bits 00010100 OR-ed in (the field is 00001100))",
    "Device #1 io-a: Another device has the same name of station",
    "Device #1 io-a: Another device has the same IP address",
    R"(Device #2 IO_B: The name of station may hold only lower-case letters, digits, "-" and ".")",
    "Device #2 IO_B: The IP address is empty: the converter gets 0.0.0.0",
};

TEST(CliValueWarnings, TheProblemListOfAConfigurationSaysWhatTheConverterGets)
{
  TScratch_Config Config;
  Config.Copy_Fixture(std::string(Image_Gsdml), std::string("GSDML/") + Image_Gsdml);
  Config.Copy_Fixture("problems/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
  std::vector<std::string> Lines;
  std::vector<int> Devices;
  for (const TNetwork_Problem& Problem : Configuration_Problems(Config.Dir, Built_In_Texts())) {
    Lines.push_back(Problem.Line);
    Devices.push_back(Problem.Device);
  }
  EXPECT_EQ(Lines, std::vector<std::string>(std::begin(Problem_Lines), std::end(Problem_Lines)));
  EXPECT_EQ(Devices, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 2, 2}));

  const TRun Warned = Compile(Config.Dir);
  ASSERT_EQ(Warned.Exit, 0) << Warned.Err;
  std::string Expected;
  for (const char* Line : Problem_Lines) Expected += std::string("vorlix-cli compile: warning: ") + Line + "\n";
  EXPECT_EQ(Warned.Err, Expected);
  // The record holds what the lines say: 9C 40 (-25536), nothing at byte 2, and 0x14 in
  // byte 3 (bits 2 and 3 cleared, then 5 shifted by 2 OR-ed in).
  const TBytes Bank2 = Read_Bytes(Config.Dir / "bin" / "bank2.bin");
  std::string Hex_Text = Hex(Bank2);
  EXPECT_NE(Hex_Text.find("9c 40 00 14 "), std::string::npos);
}

TEST(CliValueWarnings, WarnsOnStandardErrorAndWritesTheBanksAsEncoded)
{
  TScratch_Config Config;
  Config.Copy_Fixture(std::string(Image_Gsdml), std::string("GSDML/") + Image_Gsdml);
  Config.Copy_Fixture("two_subslots/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
  const TRun Fitting = Compile(Config.Dir);
  ASSERT_EQ(Fitting.Exit, 0) << Fitting.Err;
  EXPECT_EQ(Fitting.Err, "");
  const TBytes Bank1 = Read_Bytes(Config.Dir / "bin" / "bank1.bin");
  const TBytes Bank2 = Read_Bytes(Config.Dir / "bin" / "bank2.bin");

  std::string Network = Read_File(Config.Dir / "PROFINET_Master_Network.xml");
  Network = Replaced(Network, R"(<Param Value="258")", R"(<Param Value="70000")");
  Network = Replaced(Network, R"(<Param Value="" Mnemonic="" ByteOffset="2")",
                     R"(<Param Value="abc" Mnemonic="" ByteOffset="2")");
  Network = Replaced(Network, R"(<Param Value="1" Mnemonic="" ByteOffset="3")",
                     R"(<Param Value="2" Mnemonic="" ByteOffset="3")");
  Config.Write("PROFINET_Master_Network.xml", Network);
  const TRun Warned = Compile(Config.Dir);
  ASSERT_EQ(Warned.Exit, 0) << Warned.Err;
  EXPECT_EQ(
      Warned.Err,
      R"(vorlix-cli compile: warning: Device #0 io-station-1: slot 1, subslot 1, record index 100, parameter "Filter": value "70000" lies outside the range of Unsigned16 (0..65535); the converter gets 4464
vorlix-cli compile: warning: Device #0 io-station-1: slot 1, subslot 1, record index 100, parameter "Mode": value "abc" is not a number of type Unsigned8; nothing is written: the record keeps its constant bytes (or zero) there
vorlix-cli compile: warning: Device #0 io-station-1: slot 1, subslot 1, record index 100, parameter "Enable": value "2" does not fit the bits of the Bit (0..1); byte 3 of the record gets the bits 00000100 OR-ed in (the field is 00000010)
)");

  // Only the record's four value bytes differ, and they hold the values as encoded.
  EXPECT_EQ(Read_Bytes(Config.Dir / "bin" / "bank1.bin"), Bank1);
  TBytes Expected = Bank2;
  constexpr size_t Record_Data = 1022; // section 2 at 960: 40 bytes of lists, 8 of device list, 14 of header
  ASSERT_TRUE(Bytes_At(Bank2, Record_Data, {0x01, 0x02, 0x07, 0x02}));
  Expected[Record_Data + 0] = 0x11; // 70000 cut to sixteen bits: 0x1170
  Expected[Record_Data + 1] = 0x70;
  Expected[Record_Data + 2] = 0x00; // no number: nothing written, not even the default
  Expected[Record_Data + 3] = 0x04; // 2 shifted to bit 1 spills into bit 2
  EXPECT_EQ(Read_Bytes(Config.Dir / "bin" / "bank2.bin"), Expected);
}

TEST(CliValueWarnings, AllowedValuesComeFromTheDeviceDescription)
{
  // Values set in the module editor, saved by the network editor's OK.
  TScratch_Config Config;
  Config.Write("GSDML/" + Fixture_File, Read_File(Fixture_Folder / Fixture_File));
  auto Document = std::make_unique<TGSDML>();
  ASSERT_TRUE(Document->Decode_GSDML(Config.Dir / "GSDML" / Fixture_File));
  TDevice_List List;
  List.push_back(Build_Device(std::move(Document), Fixture_Dap_1));
  List[0]->IPAddress = "192.168.0.10";
  List[0]->NameOfStation = "test-head";
  TModules_Def_Tables Editor;
  Editor.Device = List[0].get();
  Editor.Prepare_Temp_Data();
  Editor.Compile_Def_Val_Table();
  const auto Row_Of = [&Editor](const char* Slot, const char* Subslot) {
    for (int R = 0; R < static_cast<int>(Editor.Rows.size()); ++R) {
      if (Editor.Slot_Cell_Text(R, Col_Slot) == Slot && Editor.Slot_Cell_Text(R, Col_Subslot).starts_with(Subslot))
        return R;
    }
    return -1;
  };
  Editor.ASG_SlotModuleComboChange(Row_Of("1", "2 - "), Col_Submodule, "Parametrised I/O");
  Editor.ASG_ModPropComboChange(Row_Of("1", "2 - "), 1, Col_Param_Value, "On");
  Editor.ASG_ModPropEditCellDone(Row_Of("1", "2 - "), 2, Col_Param_Value, "1001");
  Editor.ASG_SlotModuleComboChange(Row_Of("2", ""), Col_Module, "Output module");
  Editor.ASG_ModPropEditCellDone(Row_Of("2", "1 - "), 2, Col_Param_Value, "3");
  Apply_Working_Slots(*List[0], Editor.SlotList);
  ASSERT_TRUE(Save_PROFINET_Netword_Project(List, Config.Dir));

  const TRun Warned = Compile(Config.Dir);
  ASSERT_EQ(Warned.Exit, 0) << Warned.Err;
  EXPECT_EQ(
      Warned.Err,
      R"(vorlix-cli compile: warning: Device #0 test-head: slot 1, subslot 2, record index 1, parameter "Limit": value "1001" lies outside the allowed values 0..1000; the converter gets 1001
)");
  EXPECT_EQ(Read_Bytes(Config.Dir / "bin" / "bank1.bin").size(), 2048u);
}

} // namespace
