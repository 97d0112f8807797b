// vorlix-cli given what an unlucky user or a careless script hands it: bytes that are not
// UTF-8, folders in place of files, files that parse but do not decode, damaged images. Every
// command answers with a line on standard error and an exit status, never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "cli/RunCli.h"

namespace {

const std::filesystem::path Device_Fixture =
    std::filesystem::path(VORLIX_TEST_DATA_DIR) / "network" / "GSDML-V2.4-Vorlix-TestDevice-20240101.xml";
const std::string Replacement_Character = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
  Text.replace(Text.find(From), From.size(), To);
  return Text;
}

std::string Quoted(const std::filesystem::path& Path)
{
  return "'" + Path.string() + "'";
}

// A scratch folder with the files the cases below name.
struct TBad_Files {
  TBad_Files()
  {
    const std::string Device = Read_File(Device_Fixture);
    // One byte that is not UTF-8 in the vendor name and in a module name.
    Dir.Write("latin.xml", Replaced(Replaced(Device, "Vorlix Test Works", "Vorlix \xFFTest Works"), "Input module",
                                    "Input \xFFmodule"));
    Dir.Write("dev\xFF.xml", Device);
    Dir.Write("incomplete.xml", "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");
    std::string Bank1(2048, '\0');
    Bank1[0x100] = 1; // a reserved byte set: the stored checksum no longer holds
    Dir.Write("bank1.bin", Bank1);
    std::filesystem::create_directories(Dir.Path / "folder");
  }
  std::filesystem::path operator/(const std::string& Name) const { return Dir.Path / Name; }

  TTempFolder Dir;
};

} // namespace

TEST(CliBadInput, TextsThatAreNotUtf8AreReplacedInJson)
{
  const TBad_Files Files;
  const struct {
    std::string Arguments;
    nlohmann::json::json_pointer Where;
    std::string Expected;
  } Cases[] = {
      {"gsdml " + Quoted(Files / "latin.xml") + " --json", nlohmann::json::json_pointer("/vendor_name"),
       "Vorlix " + Replacement_Character + "Test Works"},
      {"gsdml " + Quoted(Files / "dev\xFF.xml") + " --json", nlohmann::json::json_pointer("/file"),
       (Files / ("dev" + Replacement_Character + ".xml")).string()},
      {"device " + Quoted(Files / "latin.xml") + " --dap 'Test Head 1' --category Heads --json",
       nlohmann::json::json_pointer("/modules/0/name"), "Input " + Replacement_Character + "module"},
  };
  for (const auto& C : Cases) {
    const TCli_Result Run = Run_Cli(C.Arguments);
    ASSERT_EQ(Run.Status, 0) << C.Arguments << "\n" << Run.Error;
    const nlohmann::json Document = nlohmann::json::parse(Run.Output, nullptr, false);
    ASSERT_FALSE(Document.is_discarded()) << Run.Output;
    EXPECT_EQ(Document.value(C.Where, std::string()), C.Expected) << C.Arguments;
  }
}

TEST(CliBadInput, EveryFailureIsALineOnStandardErrorAndAnExitStatus)
{
  const TBad_Files Files;
  const struct {
    std::string Arguments;
    int Status;
    std::string In_Error;
  } Cases[] = {
      {"dump " + Quoted(Files / "folder"), 1, "vorlix-cli dump: cannot read " + (Files / "folder").string()},
      {"dump " + Quoted(Files / "bank1.bin"), 1, "vorlix-cli dump: PROBLEM"},
      {"gsdml " + Quoted(Files / "folder"), 2, "not a regular file"},
      {"gsdml " + Quoted(Files / "folder") + " --json", 2, "not a regular file"},
      {"device " + Quoted(Files / "folder") + " --dap x", 1, "not a regular file"},
      {"gsdml " + Quoted(Files / "incomplete.xml"), 1, "vorlix-cli gsdml: " + (Files / "incomplete.xml").string()},
      {"gsdml " + Quoted(Files / "incomplete.xml") + " --json", 1, "ProfileBody"},
      {"lng-check " + Quoted(Files / "folder"), 2, "vorlix-cli lng-check: cannot read " + (Files / "folder").string()},
  };
  for (const auto& C : Cases) {
    const TCli_Result Run = Run_Cli(C.Arguments);
    EXPECT_EQ(Run.Status, C.Status) << C.Arguments << "\n" << Run.Error;
    EXPECT_NE(Run.Error.find(C.In_Error), std::string::npos) << C.Arguments << "\n" << Run.Error;
  }
}
