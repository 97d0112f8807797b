// `vorlix-cli gsdml`: the JSON summary of a small device and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"

namespace {

// The same fixture is decoded directly in the document tests, so the counts checked here match
// theirs.
const std::string Test_Device = std::string(VORLIX_TEST_DATA_DIR) + "/gsdml/TestDevice.xml";

} // namespace

// Checks the summary keys of the fixture device, its first access point with its interface and
// ports, its first module, and the full list of submodules.
TEST(GsdmlCommand, JsonSummaryOfADevice)
{
  const TCli_Result Run = Run_Cli("gsdml '" + Test_Device + "' --json");
  ASSERT_EQ(Run.Status, 0);
  // parse throws on output that is not JSON, which fails the test with the exception.
  const nlohmann::json Summary = nlohmann::json::parse(Run.Output);
  EXPECT_EQ(Summary["decoded"], true);
  EXPECT_EQ(Summary["error"], "");
  // Numbers come out as JSON numbers, not as the hex text of the description. The 0x105 here is
  // compared with a decimal 261.
  EXPECT_EQ(Summary["vendor_id"], 42);
  EXPECT_EQ(Summary["device_id"], 0x105);
  EXPECT_EQ(Summary["vendor_name"], "Bench Instruments");
  EXPECT_EQ(Summary["main_family"], "I/O");
  EXPECT_EQ(Summary["product_family"], "Bench Boxes");
  EXPECT_EQ(Summary["parameter_records"], 2);
  // The lists this device lacks are still present, each with a count of 0.
  for (const char* Key : {"channel_diag_items", "channel_process_alarm_items", "unit_diag_types", "logbook_entries",
                          "graphics", "categories"})
    EXPECT_EQ(Summary[Key], 0) << Key;

  const nlohmann::json& Dap = Summary["access_points"].at(0);
  EXPECT_EQ(Dap["id"], "DAP_A");
  EXPECT_EQ(Dap["name"], "Bench Box");
  EXPECT_EQ(Dap["category"], "Head stations");
  EXPECT_EQ(Dap["module_ident_number"], 0x100);
  // Slot ranges keep the text form of the attribute, such as "0..8", instead of being expanded
  // into a list.
  EXPECT_EQ(Dap["fixed_in_slots"], "0");
  EXPECT_EQ(Dap["physical_slots"], "0..8");
  EXPECT_EQ(Dap["min_device_interval"], 32);
  EXPECT_EQ(Dap["virtual_submodules"].at(0),
            nlohmann::json::parse(R"({"id": "VS_Head", "ident": 1, "api": 0, "fixed_in_subslots": "1",
                                       "input_length": 0, "output_length": 0})"));
  // Subslot and ident numbers are decimal in JSON: 32768 is 0x8000 and the port's 32769 is 0x8001.
  // Send clocks and reduction ratios stay blank-separated text.
  EXPECT_EQ(Dap["interface"], nlohmann::json::parse(R"({"id": "IS_1", "subslot": 32768, "ident": 32768,
                                                         "send_clock": "8 16 32 64", "reduction_ratio": "1 2 4 8 16"})"));
  EXPECT_EQ(Dap["ports"], nlohmann::json::parse(R"([{"id": "PS_1", "subslot": 32769, "ident": 32769}])"));
  EXPECT_EQ(Dap["useable_modules"], 2);
  EXPECT_EQ(Dap["useable_submodules"], 1);
  // The second access point has no interface, and its "interface" key is expected to hold null.
  EXPECT_TRUE(Summary["access_points"].at(1)["interface"].is_null());

  const nlohmann::json& Module = Summary["modules"].at(0);
  EXPECT_EQ(Module["id"], "M_In");
  EXPECT_EQ(Module["name"], "Input module");
  EXPECT_EQ(Module["ident"], 0x30);
  // The module's submodule has API 0x3A00, which shows that APIs are read per submodule and not
  // fixed at 0.
  EXPECT_EQ(Module["virtual_submodules"].at(0)["api"], 0x3A00);
  EXPECT_EQ(Module["virtual_submodules"].at(0)["input_length"], 12);
  EXPECT_EQ(Module["useable_submodules"], 0);

  // Pluggable submodules and ports share one list and are told apart by "kind". Here 1280 is
  // 0x500, 20480 is 0x5000 and 32770 is 0x8002.
  EXPECT_EQ(Summary["submodules"], nlohmann::json::parse(R"([
              {"id": "S_Analog", "kind": "submodule", "ident": 1280, "api": 20480, "input_length": 4,
               "output_length": 4, "records": 1},
              {"id": "S_Port2", "kind": "port", "ident": 32770, "api": 0, "input_length": 0,
               "output_length": 0, "records": 0}])"));
}

// A file that parses but breaks a structure rule gives status 1, and the JSON is still printed
// with "decoded" false and the reason. A file that is not well-formed, a missing file, or no file
// argument gives status 2. A good file gives 0.
TEST(GsdmlCommand, ExitStatuses)
{
  const std::filesystem::path Folder = testing::TempDir();
  // refused.xml is well-formed but has no ProfileBody. broken.xml leaves ProfileHeader unclosed,
  // so it is not well-formed.
  std::ofstream(Folder / "refused.xml") << "<ISO15745Profile><ProfileHeader/></ISO15745Profile>";
  std::ofstream(Folder / "broken.xml") << "<ISO15745Profile><ProfileHeader></ISO15745Profile>";

  const TCli_Result Refused = Run_Cli("gsdml '" + (Folder / "refused.xml").string() + "' --json");
  EXPECT_EQ(Refused.Status, 1);
  const nlohmann::json Summary = nlohmann::json::parse(Refused.Output);
  EXPECT_EQ(Summary["decoded"], false);
  EXPECT_EQ(Summary["error"], "ISO15745Profile: ProfileBody missing");

  EXPECT_EQ(Run_Cli("gsdml '" + (Folder / "broken.xml").string() + "'").Status, 2);
  EXPECT_EQ(Run_Cli("gsdml '" + (Folder / "missing.xml").string() + "'").Status, 2);
  EXPECT_EQ(Run_Cli("gsdml").Status, 2);

  // Without --json the command prints a text report, where the count follows a label padded to a
  // fixed column.
  const TCli_Result Text = Run_Cli("gsdml '" + Test_Device + "'");
  EXPECT_EQ(Text.Status, 0);
  EXPECT_NE(Text.Output.find("Access points:     2"), std::string::npos) << Text.Output;
}
