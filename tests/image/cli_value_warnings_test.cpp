// vorlix-cli compile with parameter values that do not fit their parameter: one warning line
// per value on standard error, exit 0, and the banks exactly as the values are encoded.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "image/ImageTestSupport.h"
#include "network/GsdmlFixture.h"
#include "network/ModulesDefTables.h"
#include "network/NetworkFile.h"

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
      R"(vorlix-cli compile: warning: device 1 "io-station-1", slot 1, subslot 1, record index 100, parameter "Filter": value "70000" lies outside the range of Unsigned16 (0..65535); default "0"
vorlix-cli compile: warning: device 1 "io-station-1", slot 1, subslot 1, record index 100, parameter "Mode": value "abc" is not a number of type Unsigned8; default "7"
vorlix-cli compile: warning: device 1 "io-station-1", slot 1, subslot 1, record index 100, parameter "Enable": value "2" does not fit the bits of the Bit (0..1); default "0"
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
      R"(vorlix-cli compile: warning: device 1 "test-head", slot 1, subslot 2, record index 1, parameter "Limit": value "1001" lies outside the allowed values 0..1000; default "100"
)");
  EXPECT_EQ(Read_Bytes(Config.Dir / "bin" / "bank1.bin").size(), 2048u);
}

} // namespace
