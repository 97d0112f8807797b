// vorlix-cli device: every access point of every shared device description builds, and the
// JSON shows the device as the network editor would build it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "gsdml/GSDML.h"
#include "gsdml/GsdmlLoadError.h"

namespace {

namespace fs = std::filesystem;

struct TRun {
  // Stays -1 when popen fails or the command ends without a normal exit; Out holds standard output
  // and standard error together.
  int Status = -1;
  std::string Out;
};

// Wraps Text in single quotes for the shell. Each ' inside becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& Text)
{
  std::string Result = "'";
  for (const char C : Text) Result += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Result + "'";
}

// Every argument is quoted. Stderr is merged into Out so that error texts can be searched, which
// also means a JSON run must print nothing else for the parse to succeed.
TRun Run_Cli(const std::vector<std::string>& Args)
{
  std::string Command = Quoted(VORLIX_CLI_PATH) + " device";
  for (const std::string& Arg : Args) Command += " " + Quoted(Arg);
  Command += " 2>&1";
  TRun Run;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return Run;
  char Buffer[4096];
  size_t Read = 0;
  while ((Read = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0) Run.Out.append(Buffer, Read);
  const int Raw = pclose(Pipe);
  Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return Run;
}

// The fixture description whose access points "Test Head 1" and "Test Head Lite" the tests build.
const fs::path Fixture = fs::path(VORLIX_TEST_DATA_DIR) / "network" / "GSDML-V2.4-Vorlix-TestDevice-20240101.xml";

TEST(DeviceCommand, PrintsTheDeviceAsJson)
{
  // Name and category together pick the access point.
  const TRun Run = Run_Cli({Fixture.string(), "--dap", "Test Head 1", "--category", "Heads", "--json"});
  ASSERT_EQ(Run.Status, 0) << Run.Out;
  const nlohmann::json Device = nlohmann::json::parse(Run.Out);
  EXPECT_EQ(Device["name_of_station"], "Test Head");
  EXPECT_EQ(Device["fixed_in_slots"], 0);
  EXPECT_EQ(Device["min_device_interval"], 8);
  EXPECT_EQ(Device["send_clocks"], nlohmann::json::parse("[8, 32]"));
  EXPECT_EQ(Device["reduction_ratios"], nlohmann::json::parse("[1, 2, 4]"));
  // Update times are strings, and the same time can appear twice.
  EXPECT_EQ(Device["update_times"], nlohmann::json::parse(R"(["0.25", "0.5", "1", "1", "2", "4"])"));
  ASSERT_EQ(Device["slots"].size(), 4u);
  const nlohmann::json& Slot = Device["slots"][2];
  EXPECT_EQ(Slot["slot"], 2);
  EXPECT_EQ(Slot["fixed"], false);
  EXPECT_TRUE(Slot["selected_module"].is_null());
  EXPECT_EQ(Slot["candidates"], nlohmann::json::parse(R"(["MOD_IN", "MOD_OUT"])"));
  EXPECT_EQ(Slot["module_names"], nlohmann::json::parse(R"(["Input module", "Output module"])"));
  EXPECT_EQ(Device["slots"][1]["subslots"][0]["selected_submodule"], "SUB_IN8");
  EXPECT_EQ(Device["slots"][1]["subslots"][1]["submodule_names"][1], "Parametrised I/O");

  const nlohmann::json& Module = Device["modules"][1];
  EXPECT_EQ(Module["id"], "MOD_OUT");
  EXPECT_EQ(Module["name"], "Output module");
  EXPECT_EQ(Module["info"], "16 output bits");
  EXPECT_EQ(Module["ident"], 32);
  const nlohmann::json& Subslot = Module["template_subslots"][0];
  EXPECT_EQ(Subslot["subslot"], 1);
  EXPECT_EQ(Subslot["name"], "Head");
  EXPECT_EQ(Subslot["fixed"], true);
  EXPECT_EQ(Subslot["candidates"], nlohmann::json::parse(R"(["VSM_OUT"])"));
  const nlohmann::json& Record = Subslot["records"][0];
  EXPECT_EQ(Record["name"], "Output settings");
  EXPECT_EQ(Record["index"], 100);
  EXPECT_EQ(Record["length"], 4);
  EXPECT_EQ(Record["const"], "0x01,0x02");
  EXPECT_EQ(Record["const_offset"], 2);
  // Each discrete pair is a value followed by its text; the record also reports its constant bytes
  // and their offset.
  EXPECT_EQ(Record["params"][0], nlohmann::json::parse(R"({"name": "Mode", "type": "Unsigned8", "byte_offset": 0,
      "bit_offset": 0, "bit_length": 0, "length": 0, "default": "1", "allowed": "0..2",
      "discrete": [[0, "Off"], [1, "On"], [0, "Auto"]]})"));
}

TEST(DeviceCommand, RefusesUnknownAccessPointsAndBadArguments)
{
  // A known name with the wrong category, an unknown name and a missing file each end with status
  // 1. A missing --dap, a --dap without its value and an unknown option end with status 2.
  TRun Run = Run_Cli({Fixture.string(), "--dap", "Test Head 1", "--category", "Other"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_NE(Run.Out.find("no access point"), std::string::npos) << Run.Out;
  EXPECT_EQ(Run_Cli({Fixture.string(), "--dap", "Nobody"}).Status, 1);
  EXPECT_EQ(Run_Cli({(Fixture.parent_path() / "missing.xml").string(), "--dap", "x"}).Status, 1);
  EXPECT_EQ(Run_Cli({Fixture.string()}).Status, 2);
  EXPECT_EQ(Run_Cli({Fixture.string(), "--dap"}).Status, 2);
  EXPECT_EQ(Run_Cli({Fixture.string(), "--dap", "x", "--verbose"}).Status, 2);

  Run = Run_Cli({Fixture.string(), "--dap", "Test Head Lite"});
  EXPECT_EQ(Run.Status, 0);
  // Without --json the device is printed as text, with one line per property such as the update
  // times.
  EXPECT_NE(Run.Out.find("update times [ms]: 2\n"), std::string::npos) << Run.Out;
}

TEST(DeviceCommand, BuildsEveryAccessPointOfEverySharedFile)
{
  const fs::path Shared(VORLIX_SHARED_GSDML_DIR);
  if (!fs::is_directory(Shared)) GTEST_SKIP() << "no shared GSDML folder";
  int Access_Points = 0;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Shared)) {
    // Only .xml files are read, and each must decode. Each access point is then run through the
    // command line tool with its own name, and with its category only when it has one.
    if (Entry.path().extension() != ".xml") continue;
    TGSDML Document;
    ASSERT_TRUE(Document.Decode_GSDML(Entry.path())) << Entry.path() << ": " << Document.Failure_Reason();
    for (const auto& Dap : Document.ProfileBody->ApplicationProcess->DeviceAccessPointList->DevAccPointItemList) {
      const std::string Name = Document.GetString_ExternalTextList(Dap->ModuleInfo->Name);
      const std::string Category = Document.GetString_ExternalTextList(Dap->ModuleInfo->CategoryRef);
      std::vector<std::string> Args = {Entry.path().string(), "--dap", Name, "--json"};
      if (!Category.empty()) Args.insert(Args.end(), {"--category", Category});
      const TRun Run = Run_Cli(Args);
      ASSERT_EQ(Run.Status, 0) << Entry.path() << " " << Name << "\n" << Run.Out;
      const nlohmann::json Device = nlohmann::json::parse(Run.Out);
      ASSERT_FALSE(Device["slots"].empty()) << Entry.path() << " " << Name;
      // Each built device must have slot 0 fixed and at least one update time.
      EXPECT_EQ(Device["slots"][0]["fixed"], true);
      EXPECT_FALSE(Device["update_times"].empty());
      ++Access_Points;
    }
  }
  // More than 20 access points must have been built across the folder.
  EXPECT_GT(Access_Points, 20);
}

} // namespace
