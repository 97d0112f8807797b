// Warnings about names of station and addresses: the PROFINET name rules, devices sharing a
// name or an address, and the same warnings from "vorlix-cli compile".
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "GsdmlFixture.h"
#include "TempFolder.h"
#include "network/NetworkFile.h"
#include "network/StationNameCheck.h"

namespace {

using P = TStation_Problem;
using TProblems = std::vector<TStation_Problem>;

// Problems come back in a fixed order, Name_Characters before Name_Label_Length, and whole vectors
// are compared. A label may hold 63 characters but not 64. Four numeric labels under 1000 count as
// an address form, while 1000.0.0.1 and five labels do not. port-001 is refused alone or as a
// first label, while port-001-0002 passes.
TEST(StationNameCheck, NamesThatBreakThePROFINETRules)
{
  const struct {
    std::string Name;
    TProblems Expected;
  } Cases[] = {
      {"io-device-1", {}},
      {"line2.cell-4.robot", {}},
      {std::string(63, 'a') + ".b", {}},
      {"port-1", {}},
      {"port-12x", {}},
      {"myport-001", {}},
      {"1.2.3", {}},
      {"1.2.3.4.5", {}},
      {"1.2.3.a", {}},
      {"IO-Device", {P::Name_Characters}},
      {"io_device", {P::Name_Characters}},
      {"io device", {P::Name_Characters}},
      {"ger\xC3\xA4t", {P::Name_Characters}},
      {"", {P::Name_Label_Length}},
      {"a..b", {P::Name_Label_Length}},
      {".a", {P::Name_Label_Length}},
      {"a.", {P::Name_Label_Length}},
      {std::string(64, 'a'), {P::Name_Label_Length}},
      {"-io", {P::Name_Hyphen}},
      {"io.dev-", {P::Name_Hyphen}},
      {"port-001", {P::Name_Port_Form}},
      {"port-001-00002", {P::Name_Port_Form}},
      {"port-001.cell", {P::Name_Port_Form}},
      {"port-001-0002", {}},
      {"192.168.1.10", {P::Name_Address_Form}},
      {"999.0.0.1", {P::Name_Address_Form}},
      {"1000.0.0.1", {}},
      {"Port-001.", {P::Name_Characters, P::Name_Label_Length}},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Name_Of_Station_Problems(Case.Name), Case.Expected) << Case.Name;
}

TEST(StationNameCheck, DevicesSharingANameOrAnAddress)
{
  const std::vector<TStation> Stations = {
      {"robot", "192.168.1.10"},    {"robot", "192.168.1.11"},    {"press", "192.168.001.010"}, {"", ""}, {"", ""},
      {"feeder", "not an address"}, {"welder", "not an address"},
  };
  const std::vector<TProblems> Expected = {
      {P::Same_Name, P::Same_Address}, {P::Same_Name},    {P::Same_Address}, {P::Name_Label_Length},
      {P::Name_Label_Length},          {P::Same_Address}, {P::Same_Address},
  };
  EXPECT_EQ(Station_Problems(Stations), Expected);
}

TEST(StationNameCheck, EveryProblemHasItsOwnText)
{
  std::set<int> Texts;
  for (P Problem : {P::Same_Name, P::Same_Address, P::Name_Characters, P::Name_Label_Length, P::Name_Hyphen,
                    P::Name_Port_Form, P::Name_Address_Form}) {
    // Every problem maps into 2673..2679, and seven problems filling a set of size 7 show that no
    // two share a text.
    const int Text = Station_Problem_Text(Problem);
    EXPECT_GE(Text, 2673);
    EXPECT_LE(Text, 2679);
    Texts.insert(Text);
  }
  EXPECT_EQ(Texts.size(), 7u);
}

struct TRun {
  int Exit = -1;
  std::string Err;
};

// Runs the command-line tool through the shell with standard output discarded and standard error
// written to a file in the configuration folder; an exit by signal gives Exit -1.
TRun Compile(const std::filesystem::path& Config)
{
  const std::filesystem::path Err_File = Config / "stderr.txt";
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' compile '" + Config.string() +
                              "' >/dev/null 2>'" + Err_File.string() + "'";
  TRun R;
  const int Status = std::system(Command.c_str());
  R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  R.Err = Read_File(Err_File);
  return R;
}

TEST(StationNameCheck, CompileWarnsOnStandardErrorAndStillSucceeds)
{
  TTempFolder Config;
  std::filesystem::create_directories(Config.Path / "bin");
  Config.Write("GSDML/" + Fixture_File, Read_File(Fixture_Folder / Fixture_File));
  // Builds one Device element for the fixture's first access point with fixed timing attributes;
  // only the name and the address vary.
  const auto Device = [](const std::string& Name, const std::string& Address) {
    return "<Device GSDML_FileName=\"" + Fixture_File + "\" DeviceName=\"" + Fixture_Dap_1 + "\" NameOfStation=\"" +
           Name + "\" IPAddress=\"" + Address +
           R"(" UpdateTime="0" SendClock="32" ReductionRadio="2" AnswerTime="0"/>)";
  };
  // robot and Robot_2 differ, so there is no same-name warning; they share an address, and Robot_2
  // breaks the character rule. Warnings keep device order and, within a device, name before
  // address.
  Config.Write(Network_File_Name, "<PROFINET_Master_Network><Network>" + Device("robot", "192.168.1.10") +
                                      Device("Robot_2", "192.168.1.10") + Device("press", "192.168.1.12") +
                                      "</Network></PROFINET_Master_Network>");
  const TRun R = Compile(Config.Path);
  EXPECT_EQ(R.Exit, 0) << R.Err;
  EXPECT_EQ(R.Err,
            "vorlix-cli compile: warning: Device #0 robot: Another device has the same IP address\n"
            "vorlix-cli compile: warning: Device #1 Robot_2: The name of station may hold only lower-case letters, "
            "digits, \"-\" and \".\"\n"
            "vorlix-cli compile: warning: Device #1 Robot_2: Another device has the same IP address\n");
  // Warnings do not stop the compile: it exits 0 and writes the bank image into the bin folder
  // made beforehand.
  EXPECT_TRUE(std::filesystem::exists(Config.Path / "bin" / "bank2.bin"));
}

} // namespace
