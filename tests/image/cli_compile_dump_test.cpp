// vorlix-cli compile and dump, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "image/ImageTestSupport.h"

namespace {

// This is the description the two-device network fixture refers to; SetUp copies it into GSDML
// under this name.
const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

// Exit stays -1 when popen fails or the process does not end by exiting.
struct TRun {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

// Runs the CLI through the shell. Arguments are pasted in as they are, so callers wrap paths in
// Quoted. Stdout comes back through the pipe, while stderr goes to a file in Scratch that is read
// once the process has ended.
TRun Run_Cli(const std::string& Arguments, const std::filesystem::path& Scratch)
{
  const std::filesystem::path Err_File = Scratch / "stderr.txt";
  const std::string Command = std::string("'") + VORLIX_CLI_PATH + "' " + Arguments + " 2>'" + Err_File.string() + "'";
  TRun R;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return R;
  char Buffer[4096];
  // All output is read before pclose, so the child never blocks on a full pipe.
  for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) R.Out.append(Buffer, N);
  const int Status = pclose(Pipe);
  // pclose gives a wait status, which is decoded here like the status from waitpid.
  R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  const TBytes Err = Read_Bytes(Err_File);
  R.Err.assign(Err.begin(), Err.end());
  return R;
}

std::string Quoted(const std::filesystem::path& P)
{
  // Single quotes make the shell take a path with blanks as one word.
  return "'" + P.string() + "'";
}

class CliImage : public testing::Test {
protected:
  // Each test starts from the two-device network and its description, with no bin folder, so a
  // compile must create bin itself.
  void SetUp() override
  {
    Config.Copy_Fixture("two_devices/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
    Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
    std::filesystem::remove_all(Config.Dir / "bin");
  }
  // Scratch is the config folder, so stderr.txt lands beside the inputs and is removed with them.
  TRun Compile() { return Run_Cli("compile " + Quoted(Config.Dir), Config.Dir); }
  std::filesystem::path Bank(int N) const { return Config.Dir / "bin" / ("bank" + std::to_string(N) + ".bin"); }

  TScratch_Config Config;
};

} // namespace

TEST_F(CliImage, CompileWritesBothBanksAndCreatesBin)
{
  const TRun R = Compile();
  ASSERT_EQ(R.Exit, 0) << R.Err;
  // The sizes are those the two-device fixture gives: 2048 bytes for bank 1 and 1958 for bank 2.
  EXPECT_EQ(R.Out, "2 device(s) compiled\nbank1.bin: 2048 bytes\nbank2.bin: 1958 bytes\n");
  EXPECT_EQ(Read_Bytes(Bank(1)).size(), 2048u);
  EXPECT_EQ(Read_Bytes(Bank(2)).size(), 1958u);
}

TEST_F(CliImage, TwoCompilesGiveIdenticalFiles)
{
  // A second compile over unchanged inputs must give the same bytes, so the output depends on
  // nothing but the inputs.
  ASSERT_EQ(Compile().Exit, 0);
  const TBytes First1 = Read_Bytes(Bank(1));
  const TBytes First2 = Read_Bytes(Bank(2));
  ASSERT_EQ(Compile().Exit, 0);
  EXPECT_EQ(Read_Bytes(Bank(1)), First1);
  EXPECT_EQ(Read_Bytes(Bank(2)), First2);
}

TEST_F(CliImage, StoppedCompileKeepsTheEarlierBanks)
{
  ASSERT_EQ(Compile().Exit, 0);
  const TBytes Earlier2 = Read_Bytes(Bank(2));
  // Only the root is left open, so the compile fails on well-formedness rather than on content.
  Config.Write("ParGen.xml", "<Par_Gen><SERIAL_PARITY>1</SERIAL_PARITY>"); // unclosed root
  const TRun R = Compile();
  EXPECT_EQ(R.Exit, 1);
  EXPECT_TRUE(R.Out.empty()) << R.Out;
  EXPECT_NE(R.Err.find("ParGen.xml: not well-formed XML"), std::string::npos) << R.Err;
  // Bank 2 must be unchanged byte for byte; bank 1 is only checked for its size.
  EXPECT_EQ(Read_Bytes(Bank(2)), Earlier2);
  EXPECT_EQ(Read_Bytes(Bank(1)).size(), 2048u);
}

TEST_F(CliImage, Usage)
{
  // Exit 2 means a malformed command line (a missing argument, bank 3). Exit 1 means a well-formed
  // command whose input is missing.
  EXPECT_EQ(Run_Cli("compile", Config.Dir).Exit, 2);
  EXPECT_EQ(Run_Cli("compile " + Quoted(Config.Dir / "missing"), Config.Dir).Exit, 1);
  EXPECT_EQ(Run_Cli("dump", Config.Dir).Exit, 2);
  EXPECT_EQ(Run_Cli("dump x --bank 3", Config.Dir).Exit, 2);
  EXPECT_EQ(Run_Cli("dump " + Quoted(Config.Dir / "missing.bin"), Config.Dir).Exit, 1);
}

TEST_F(CliImage, DumpOfBank1)
{
  ASSERT_EQ(Compile().Exit, 0);
  TRun R = Run_Cli("dump " + Quoted(Bank(1)), Config.Dir);
  EXPECT_EQ(R.Exit, 0);
  for (const char* Line : {"0x028 IP address: 192.168.2.205", "0x280 network devices: 2",
                           "0x284 network block address: 0x00060000", "(holds)"}) {
    EXPECT_NE(R.Out.find(Line), std::string::npos) << Line << "\n" << R.Out;
  }
  TBytes Block = Read_Bytes(Bank(1));
  // Changing one reserved byte breaks the stored sum, so the dump must exit with 1.
  Block[0x100] = 1; // a reserved byte: the stored sum no longer holds
  Config.Write("bin/bank1.bin", std::string(Block.begin(), Block.end()));
  R = Run_Cli("dump " + Quoted(Bank(1)) + " --bank 1", Config.Dir);
  EXPECT_EQ(R.Exit, 1);
  EXPECT_NE(R.Out.find("does not hold"), std::string::npos) << R.Out;
}

TEST_F(CliImage, DumpOfBank2)
{
  ASSERT_EQ(Compile().Exit, 0);
  TRun R = Run_Cli("dump " + Quoted(Bank(2)), Config.Dir);
  EXPECT_EQ(R.Exit, 0) << R.Out;
  for (const char* Line :
       {"NameOfStation \"short\"", "Time_Poll 262152: ReductionRatio 4, SendClockFactor 8",
        "IODWriteReq API 0x00000000, SlotNumber 1, SubslotNumber 0x0001, Index 0x0064, RecordDataLength 4",
        "API 0x00004E01, SlotNumber 1, ModuleIdentNumber 0x80000040, ModuleProperties 0x0000, NumberOfSubmodules 2",
        "DataDescription Output, SubmoduleDataLength 2, LengthIOCS 1, LengthIOPS 1",
        "IOCRBlockReq IOCRType 1 (Input), FrameID 0x8000, SendClockFactor 8, ReductionRatio 4",
        "IODataObject SlotNumber 2, SubslotNumber 0x0002, FrameOffset 3", "All addresses consistent"}) {
    EXPECT_NE(R.Out.find(Line), std::string::npos) << Line << "\n" << R.Out;
  }
  TBytes Block = Read_Bytes(Bank(2));
  // The expected message shows the stored address was 0x00060480, offset 1152 (0x480) from the
  // base 0x00060000 that bank 1 names. Byte 4 holds its lowest byte, so adding 2 gives 0x00060482.
  Block[4] += 2; // section 2's address now names the wrong byte
  Config.Write("bin/bank2.bin", std::string(Block.begin(), Block.end()));
  R = Run_Cli("dump " + Quoted(Bank(2)), Config.Dir);
  EXPECT_EQ(R.Exit, 1);
  EXPECT_NE(R.Out.find("PROBLEM: section 2 address is stored as 0x00060482 but lies at offset 1152"), std::string::npos)
      << R.Out;
}

TEST_F(CliImage, ADeviceWithoutItsDescriptionFailsAndWritesNothing)
{
  // Without the description the network names, the compile must stop before writing anything.
  std::filesystem::remove(Config.Dir / "GSDML" / Gsdml_File);
  const TRun R = Compile();
  EXPECT_EQ(R.Exit, 1);
  EXPECT_TRUE(R.Out.empty()) << R.Out;
  EXPECT_NE(R.Err.find(std::string("GSDML/") + Gsdml_File + "\" is missing"), std::string::npos) << R.Err;
  // Both banks must be absent, since SetUp removed bin and a failed compile writes no bank.
  EXPECT_FALSE(std::filesystem::exists(Bank(1)));
  EXPECT_FALSE(std::filesystem::exists(Bank(2)));
}

// A value cut to its field would give a bank 2 the dump rejects: the compile stops instead.
TEST_F(CliImage, ALengthThatDoesNotFitStopsWithExit1)
{
  // The fixture is read once, and each pass of the loop edits a fresh copy, so only one value
  // differs per compile.
  const std::string Original = [&] {
    const TBytes Bytes = Read_Bytes(Config.Dir / "PROFINET_Master_Network.xml");
    return std::string(Bytes.begin(), Bytes.end());
  }();
  // Both values lie just outside 0..65535, the range of an unsigned 16-bit value.
  for (const char* Length : {"-1", "65536"}) {
    std::string Network = Original;
    const std::string Fitting = "Submodule_LenIN=\"2\"";
    // The fixture must hold this attribute, or find returns npos and replace throws. Only the
    // first occurrence changes, which the expected message places at Slot 2, Subslot 1.
    Network.replace(Network.find(Fitting), Fitting.size(), std::string("Submodule_LenIN=\"") + Length + "\"");
    Config.Write("PROFINET_Master_Network.xml", Network);
    const TRun R = Compile();
    EXPECT_EQ(R.Exit, 1) << Length;
    EXPECT_TRUE(R.Out.empty()) << R.Out;
    EXPECT_NE(R.Err.find(std::string("Slot 2, Subslot 1: \"Submodule_LenIN\" is ") + Length), std::string::npos)
        << R.Err;
    // Bank 2 stays absent, since SetUp removed bin and the refused compile writes nothing.
    EXPECT_FALSE(std::filesystem::exists(Bank(2))) << Length;
  }
}

// Ten thousand devices, each with a problem line of its own: the refusal is the only output.
TEST_F(CliImage, TooManyDevicesAreRefusedBeforeAnyWarning)
{
  std::string Network = "<PROFINET_Master_Network><Network>";
  // Every device has a name with blanks and a three-part IP address, each enough for a problem
  // line of its own.
  for (int D = 0; D < 10000; ++D)
    Network += "<Device NameOfStation=\"Bad Name " + std::to_string(D) + "\" IPAddress=\"1.2.3\"/>";
  Network += "</Network></PROFINET_Master_Network>";
  Config.Write("PROFINET_Master_Network.xml", Network);
  const TRun R = Compile();
  EXPECT_EQ(R.Exit, 1);
  EXPECT_TRUE(R.Out.empty()) << R.Out;
  // Err is compared whole, so any warning printed before the refusal fails the test.
  EXPECT_EQ(R.Err, "vorlix-cli compile: compile stopped, no bank file written: PROFINET_Master_Network.xml holds "
                   "10000 devices; the converter serves at most 10\n");
}
