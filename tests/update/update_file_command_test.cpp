// vorlix-cli update-file, run as a script runs it.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "cli/RunCli.h"

namespace {

// Wraps a path in single quotes so that a folder path with spaces stays one argument in the
// command line handed to Run_Cli.
std::string Quoted(const std::filesystem::path& P)
{
  return "'" + P.string() + "'";
}

} // namespace

// Option 2 with --read-back: the command must succeed with only an empty bin folder present,
// because the bank files are named in the output file and never opened here.
TEST(UpdateFileCommand, WritesTheParameterFileOfTheOption)
{
  TTempFolder Dir;
  const auto Config = Dir.Path / "PROJECTS" / "Plant";
  std::filesystem::create_directories(Config / "bin");
  const auto Out = Dir.Path / "Ethernet_Update.xml";
  const TCli_Result R =
      Run_Cli("update-file " + Quoted(Config) + " --ip 10.0.0.7 --option 2 --read-back --out " + Quoted(Out));
  ASSERT_EQ(R.Status, 0);
  // Standard output is exactly the written path and a newline, so a calling script can capture it
  // directly.
  EXPECT_EQ(R.Output, Out.string() + "\n");
  const std::string Text = Read_File(Out);
  EXPECT_NE(Text.find("<IP_Address_Dev>10.0.0.7</IP_Address_Dev>"), std::string::npos) << Text;
  EXPECT_NE(Text.find("<Ope_FileName>" + (Config / "bin" / "bank1.bin").string() + "</Ope_FileName>"),
            std::string::npos)
      << Text;
  EXPECT_NE(Text.find("<Ope_FileName>" + (Config / "bin" / "bank2.bin").string() + "</Ope_FileName>"),
            std::string::npos)
      << Text;
  // Configuration only means the two bank transfers and no firmware transfer, so the firmware file
  // name must be absent.
  EXPECT_EQ(Text.find("SimKX301.sim"), std::string::npos) << "configuration only sends no firmware";
  // With --read-back given, no operation may carry a read-back flag of 0.
  EXPECT_EQ(Text.find("<Ope_Read_Back>0</Ope_Read_Back>"), std::string::npos) << Text;
}

TEST(UpdateFileCommand, RefusesWhatItCannotWrite)
{
  TTempFolder Dir;
  const auto Out = Dir.Path / "Ethernet_Update.xml";
  const std::string Config = Quoted(Dir.Path);
  // Status 2 marks a bad or missing argument; status 1 marks a configuration folder that does not
  // exist.
  struct {
    std::string Arguments;
    int Status;
  } const Cases[] = {
      {"update-file " + Config + " --option 1", 2},                                  // no address
      {"update-file " + Config + " --ip 10.0.0.7", 2},                               // no option
      {"update-file " + Config + " --ip 10.0.0.7 --option 3", 2},                    // no such option
      {"update-file " + Config + " --ip 10.0.0.256 --option 1", 2},                  // not an address
      {"update-file " + Config + " --ip 0.0.0.0 --option 1", 2},                     // no device's address
      {"update-file " + Config + " --ip 224.0.0.1 --option 1", 2},                   // nor a multicast one
      {"update-file " + Config + " --ip 10.0.0.7 --option 1 --bank 1", 2},           // unknown argument
      {"update-file " + Quoted(Dir.Path / "none") + " --ip 10.0.0.7 --option 1", 1}, // no such configuration
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Run_Cli(C.Arguments + " --out " + Quoted(Out)).Status, C.Status) << C.Arguments;
    // Every case writes to the same Out, so checking it after each run also shows that no refused
    // run leaves a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(Out)) << C.Arguments;
  }
}

// The parent folder of Out does not exist, so the write fails with status 1, and the error names
// the path and the system's reason.
TEST(UpdateFileCommand, AFailedWriteSaysWhy)
{
  TTempFolder Dir;
  const auto Out = Dir.Path / "missing" / "Ethernet_Update.xml";
  const TCli_Result R = Run_Cli("update-file " + Quoted(Dir.Path) + " --ip 10.0.0.7 --option 1 --out " + Quoted(Out));
  EXPECT_EQ(R.Status, 1);
  EXPECT_NE(R.Error.find("cannot write " + Out.string() + ": No such file or directory"), std::string::npos) << R.Error;
}
