// vorlix-cli diff: the edits between two configurations with the bank items they change, and
// the items that differ between two bank files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "cli/RunCli.h"
#include "image/BankItems.h"
#include "image/ImageLayout.h"

namespace fs = std::filesystem;

namespace {

// The demo network file is read from the scripts folder one level above this resources folder, in
// SetUp below.
const fs::path Resources(VORLIX_RESOURCES_DIR);
const char* Demo_Gsdml = "GSDML-V2.4-Vorlix-DemoIO-20250101.xml";

// Reads the whole file in binary mode. A file that cannot be opened gives an empty string, not an
// error.
std::string Read(const fs::path& File)
{
  std::ifstream In(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Replaces only the first match. If From is absent, the EXPECT_NE records a failure and the text
// comes back unchanged, so replace is never called with npos.
std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
  const size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  if (At != std::string::npos) Text.replace(At, From.size(), To);
  return Text;
}

// Single quotes keep blanks in temporary paths together when Run_Cli hands the command line to the
// shell.
std::string Quoted(const fs::path& Path)
{
  return "'" + Path.string() + "'";
}

// Two demo configurations, A and B, as scripts/demo-configuration.sh puts one together;
// each case edits B's network file.
class CliDiff : public testing::Test {
protected:
  // Builds two identical configuration folders, A and B. Each gets the demo network file, an empty
  // bin folder and a GSDML folder holding a copy of the demo description. Network keeps the
  // original text so each case can derive B's variant from it.
  void SetUp() override
  {
    Network = Read(Resources / ".." / "scripts" / "demo-network.xml");
    for (const std::string Name : {"A", "B"}) {
      Folder.Write(Name + "/PROFINET_Master_Network.xml", Network);
      // The bin folders start empty, so IdenticalConfigurationsPrintNothing can check that diff
      // writes no compiled banks into them.
      fs::create_directories(Folder.Path / Name / "bin");
      fs::create_directories(Folder.Path / Name / "GSDML");
      fs::copy_file(Resources / "PROFINET_Catalog" / Demo_Gsdml, Folder.Path / Name / "GSDML" / Demo_Gsdml);
    }
  }
  fs::path A() const { return Folder.Path / "A"; }
  fs::path B() const { return Folder.Path / "B"; }
  // Only B's network file is ever rewritten, so A stays the baseline of every comparison.
  void Write_B_Network(const std::string& Text) const { Folder.Write("B/PROFINET_Master_Network.xml", Text); }
  // More is appended without a separator, so callers pass it with a leading blank, as in "
  // --json".
  TCli_Result Diff(const std::string& More = "") const
  {
    return Run_Cli("diff " + Quoted(A()) + " " + Quoted(B()) + More);
  }

  TTempFolder Folder;
  std::string Network;
};

// The start of the bank2 line for record index 0x0080 (128) of slot 3, subslot 1. The cases append
// the old and new bytes to it.
const std::string Filter_Record =
    "bank2 device 0 IODWriteReq API 0x00000000, SlotNumber 3, SubslotNumber 0x0001, Index 0x0080 RecordData: ";

} // namespace

TEST_F(CliDiff, IdenticalConfigurationsPrintNothing)
{
  const TCli_Result R = Diff();
  EXPECT_EQ(R.Status, 0) << R.Error;
  EXPECT_EQ(R.Output, "");
  // Nothing is compiled to disk.
  EXPECT_TRUE(fs::is_empty(A() / "bin"));
  EXPECT_TRUE(fs::is_empty(B() / "bin"));
}

// One parameter goes from 50 to 60. The diff prints one network line and the bank2 line whose last
// record byte changes from 0x32 (50) to 0x3C (60).
TEST_F(CliDiff, OneChangedValueGivesItsLineAndItsRecordBytes)
{
  Write_B_Network(Replaced(Network, R"(Param Value="50")", R"(Param Value="60")"));
  const TCli_Result R = Diff();
  // The tests here use status 1 when differences are found, 0 when there are none and 2 when the
  // inputs cannot be read or compared.
  EXPECT_EQ(R.Status, 1) << R.Error;
  EXPECT_EQ(R.Output,
            "device \"vorlix-demo-io\" slot 3 subslot 1 record 128 \"Filter time (ms)\" Value: \"50\" -> \"60\"\n" +
                Filter_Record + "02 00 00 32 -> 02 00 00 3C\n");
}

TEST_F(CliDiff, AnAddedDeviceAndWhatTheBanksGetOfIt)
{
  // From is the start of the first Device element and To is just past its closing tag. The copy
  // gets a new name and IP address and is inserted right after the original, so B holds two
  // devices.
  const size_t From = Network.find("<Device ");
  const size_t To = Network.find("</Device>") + std::string("</Device>").size();
  const std::string Second =
      Replaced(Replaced(Network.substr(From, To - From), "vorlix-demo-io", "io-2"), "192.168.0.20", "192.168.0.21");
  Write_B_Network(Network.substr(0, To) + "\n" + Second + Network.substr(To));
  const TCli_Result R = Diff();
  EXPECT_EQ(R.Status, 1) << R.Error;
  EXPECT_TRUE(R.Output.starts_with("device \"io-2\": added: GSDML_FileName \"" + std::string(Demo_Gsdml) + "\""))
      << R.Output;
  // Bank1 counts the devices, 1 before and 2 after. The added device is device 1 in bank2 because
  // the original one is device 0.
  EXPECT_NE(R.Output.find("\nbank1 0x280 network devices: 1 -> 2\n"), std::string::npos) << R.Output;
  EXPECT_NE(R.Output.find("\nbank2 device 1 station: added: IP address 192.168.0.21, NameOfStation \"io-2\"\n"),
            std::string::npos)
      << R.Output;
  // The device both have says nothing.
  EXPECT_EQ(R.Output.find("device \"vorlix-demo-io\""), std::string::npos) << R.Output;
}

// Both the name and the address of the only device change. Diff still reports changes to device 0
// instead of one device removed and one added, because devices are paired by their position in the
// list.
TEST_F(CliDiff, ARenamedAndReaddressedDeviceIsMatchedByPosition)
{
  Write_B_Network(Replaced(Replaced(Network, "vorlix-demo-io", "io-renamed"), "192.168.0.20", "192.168.0.30"));
  const TCli_Result R = Diff();
  EXPECT_EQ(R.Status, 1) << R.Error;
  const std::string Device = "device \"vorlix-demo-io\" -> \"io-renamed\"";
  EXPECT_EQ(R.Output, Device + " NameOfStation: \"vorlix-demo-io\" -> \"io-renamed\"\n" + Device +
                          " IPAddress: \"192.168.0.20\" -> \"192.168.0.30\"\n"
                          "bank2 device 0 station: IP address 192.168.0.20, NameOfStation \"vorlix-demo-io\" -> "
                          "IP address 192.168.0.30, NameOfStation \"io-renamed\"\n");
}

TEST_F(CliDiff, TwoBanksWithOneByteChanged)
{
  // Compiling A writes bin/bank1.bin and bin/bank2.bin, which the file-to-file comparison below
  // needs.
  ASSERT_EQ(Run_Cli("compile " + Quoted(A())).Status, 0);
  std::string Bank = Read(A() / "bin" / "bank2.bin");
  const std::vector<uint8_t> Image(Bank.begin(), Bank.end());
  size_t At = 0;
  // Finds the record data of index 0x0080. Offset + 3 is its fourth byte, the one the other cases
  // see change from 0x32. If several items match, the last one wins. If none match, At stays 0 and
  // the assertion below stops the test.
  for (const TBank_Item& Item : Decode_Bank2(Image, Network_Block_Base).Items)
    if (Item.Name.ends_with("Index 0x0080 RecordData")) At = Item.Offset + 3;
  ASSERT_GT(At, 0u);
  // Changing only this byte, 0x32 to 0x33, makes the expected output exactly one bank2 line.
  Bank[At] = 0x33;
  const fs::path Changed = Folder.Write("changed.bin", Bank);
  const TCli_Result R = Run_Cli("diff " + Quoted(A() / "bin" / "bank2.bin") + " " + Quoted(Changed));
  EXPECT_EQ(R.Status, 1) << R.Error;
  EXPECT_EQ(R.Output, Filter_Record + "02 00 00 32 -> 02 00 00 33\n");

  // A bank file compared with itself gives status 0 and no output.
  const TCli_Result Same =
      Run_Cli("diff " + Quoted(A() / "bin" / "bank1.bin") + " " + Quoted(A() / "bin" / "bank1.bin"));
  EXPECT_EQ(Same.Status, 0);
  EXPECT_EQ(Same.Output, "");
}

TEST_F(CliDiff, JsonListsTheSameDifferences)
{
  Write_B_Network(Replaced(Network, R"(Param Value="50")", R"(Param Value="60")"));
  const TCli_Result R = Diff(" --json");
  EXPECT_EQ(R.Status, 1) << R.Error;
  // The JSON form is an array with one object per text line. "part" names the source (network or
  // bank2), "name" is the line without its values, and "old" and "new" hold the values.
  const nlohmann::json Lines = nlohmann::json::parse(R.Output);
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0]["part"], "network");
  EXPECT_EQ(Lines[0]["name"], "device \"vorlix-demo-io\" slot 3 subslot 1 record 128 \"Filter time (ms)\" Value");
  EXPECT_EQ(Lines[0]["old"], "50");
  EXPECT_EQ(Lines[0]["new"], "60");
  EXPECT_EQ(Lines[1]["part"], "bank2");
  EXPECT_EQ(Lines[1]["new"], "02 00 00 3C");
  // Identical inputs give an empty JSON array, not empty output.
  EXPECT_EQ(nlohmann::json::parse(Run_Cli("diff " + Quoted(A()) + " " + Quoted(A()) + " --json").Output),
            nlohmann::json::array());
}

TEST_F(CliDiff, InputsThatCannotBeReadOrComparedGiveStatus2)
{
  // Compiling A first makes its bank files exist, so only the intended case fails.
  ASSERT_EQ(Run_Cli("compile " + Quoted(A())).Status, 0);
  const std::string Missing = Quoted(Folder.Path / "missing");
  // This makes B's ParGen.xml not well-formed. It is the only difference between A and B, so the
  // last case fails on reading B.
  Folder.Write("B/ParGen.xml", "<ParGen><PROFINET_Master_IP1>");
  // The cases are: a missing second input, a missing first input, banks of two different kinds, a
  // folder against a bank file, and a configuration that cannot be loaded.
  const struct {
    std::string Arguments;
  } Cases[] = {
      {Quoted(A()) + " " + Missing},
      {Missing + " " + Quoted(A() / "bin" / "bank1.bin")},
      {Quoted(A() / "bin" / "bank1.bin") + " " + Quoted(A() / "bin" / "bank2.bin")},
      {Quoted(A()) + " " + Quoted(A() / "bin" / "bank1.bin")},
      {Quoted(A()) + " " + Quoted(B())},
  };
  for (const auto& Case : Cases) {
    const TCli_Result R = Run_Cli("diff " + Case.Arguments);
    EXPECT_EQ(R.Status, 2) << Case.Arguments;
    // On status 2, standard output stays empty and the message goes only to standard error, under
    // the command's prefix.
    EXPECT_EQ(R.Output, "") << Case.Arguments;
    EXPECT_TRUE(R.Error.starts_with("vorlix-cli diff: ")) << Case.Arguments << ": " << R.Error;
  }
  // A single argument is a usage error and also gives status 2.
  EXPECT_EQ(Run_Cli("diff " + Quoted(A())).Status, 2);
}
