// A compile that cannot vouch for every byte stops with a message naming the file, the
// device and the attribute, and leaves nothing to write.
#include <gtest/gtest.h>

#include <sstream>

#include "AtomicWriteFaults.h"
#include "image/BankDump.h"
#include "image/CompileStop.h"
#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

std::string Network(const std::string& Devices)
{
  return "<PROFINET_Master_Network><Network>" + Devices + "</Network></PROFINET_Master_Network>";
}

// A compiled device (access point slot only) with the given extra attributes and slots.
std::string Device(const std::string& Attributes, const std::string& Slots = "")
{
  return std::string("<Device GSDML_FileName=\"") + Gsdml_File +
         "\" DeviceName=\"Image Test Station\" NameOfStation=\"dev-a\" " + Attributes + ">" + Slots + "</Device>";
}

struct TStop_Case {
  const char* What;
  std::string Network_File;
  int Text_Index;
  std::vector<std::string> In_Message;
};

} // namespace

// Each case must stop the compile with the expected text index and every listed substring
// somewhere in the message, in any order; after the stop, both banks of the image must be empty,
// writing that image must be refused, and the bin folder must hold neither bank file.
TEST(CompileStop, ReasonsNameFileDeviceAndAttribute)
{
  // "zero" is not a number, yet the message places it as "Slot 1, Subslot 1": slots and subslots
  // are located by their 1-based position in the file, not by the number they declare.
  const std::string Slot_With_Bad_Number =
      "<Slots><Slot Module_ID=\"DAP_1\" SlotNumber=\"zero\"><Subslots><Subslot Submodule_ID=\"DAP_VS\" "
      "SubslotNumber=\"1\" API=\"0\"/></Subslots></Slot></Slots>";
  const TStop_Case Cases[] = {
      {"send clock missing",
       Network(Device("ReductionRadio=\"1\"")),
       Text_Compile_Stopped,
       {"PROFINET_Master_Network.xml", "Device 1 (NameOfStation \"dev-a\")", "\"SendClock\" is missing"}},
      {"reduction ratio not a number, second device",
       Network(Device("SendClock=\"32\" ReductionRadio=\"1\"") + Device("SendClock=\"32\" ReductionRadio=\"2 \"")),
       Text_Compile_Stopped,
       {"Device 2", "\"ReductionRadio\" holds \"2 \""}},
      {"slot number of a frame entry",
       Network(Device("SendClock=\"32\" ReductionRadio=\"1\"", Slot_With_Bad_Number)),
       Text_Compile_Stopped,
       {"Slot 1, Subslot 1", "\"SlotNumber\" holds \"zero\""}},
      {"eleven devices",
       Network("<Device/><Device/><Device/><Device/><Device/><Device/><Device/><Device/><Device/>"
               "<Device/><Device/>"),
       Text_Too_Many_Devices,
       {"11 devices", "at most 10"}},
      {"network file not well-formed",
       "<PROFINET_Master_Network>\n<Network>\n</PROFINET_Master_Network>",
       Text_Compile_Stopped,
       {"PROFINET_Master_Network.xml: not well-formed XML at line 3"}},
  };
  // A fresh scratch configuration per case keeps a bank file or network file from one case out of
  // the next.
  for (const TStop_Case& C : Cases) {
    TScratch_Config Config;
    Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
    Config.Write("PROFINET_Master_Network.xml", C.Network_File);
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok) << C.What;
    EXPECT_EQ(R.Text_Index, C.Text_Index) << C.What;
    for (const std::string& Part : C.In_Message) EXPECT_NE(R.Message.find(Part), std::string::npos) << R.Message;
    EXPECT_TRUE(Image.Bank1.empty() && Image.Bank2.empty()) << C.What;
    // An image whose compile stopped cannot be written, so a caller that ignores the first failure
    // still gets no bank files.
    EXPECT_FALSE(Write_Image_Files(Config.Dir, Image).Ok) << C.What;
    EXPECT_FALSE(std::filesystem::exists(Config.Dir / "bin" / "bank1.bin")) << C.What;
    EXPECT_FALSE(std::filesystem::exists(Config.Dir / "bin" / "bank2.bin")) << C.What;
  }
}

// A number cut to the width of its field would reach the converter as something nobody
// configured, in a bank its own loader rejects.
TEST(CompileStop, ValuesThatDoNotFitTheirFieldInTheImage)
{
  // Valid timing attributes, so that in each case only the field under test can stop the compile.
  const std::string Timing = "SendClock=\"32\" ReductionRadio=\"1\"";
  // The access point sits in slot 0, and MOD_IN2 in slot 1 with subslot "X" first. The second
  // subslot takes the attributes and records under test, which is why every message names "Slot 2,
  // Subslot 2" whatever numbers the attributes declare.
  const auto Module = [](const std::string& Subslot_Attributes, const std::string& Records = "") {
    return "<Slots><Slot Module_ID=\"DAP_1\" SlotNumber=\"0\"><Subslots><Subslot Submodule_ID=\"DAP_VS\" "
           "SubslotNumber=\"1\" API=\"0\"/></Subslots></Slot>"
           "<Slot Module_ID=\"MOD_IN2\" SlotNumber=\"1\" ModuleIdentNumber=\"48\"><Subslots>"
           "<Subslot Submodule_ID=\"X\" SubslotNumber=\"1\" API=\"0\"/>"
           "<Subslot Submodule_ID=\"MOD_IN2_VS\" " +
           Subslot_Attributes + "><Parameters>" + Records + "</Parameters></Subslot></Subslots></Slot></Slots>";
  };
  // In-range lengths for the second subslot, so a case that adds a record or an ident number fails
  // only on that addition.
  const std::string Fits = "SubslotNumber=\"2\" Submodule_LenIN=\"2\" Submodule_LenOUT=\"0\"";
  // Sixteen-bit fields take 0 to 65535, and ident numbers and API take 0 to 4294967295. Hex is
  // read as a number, so 0x10000 is reported as 65536. The last case goes over through a sum:
  // Submodule_LenIN 65535 plus the 3 input bytes the device adds elsewhere gives a device input
  // length of 65538.
  const struct {
    const char* What;
    std::string Device_Element;
    std::vector<std::string> In_Message;
  } Cases[] = {
      {"input length -1",
       Device(Timing, Module("SubslotNumber=\"2\" Submodule_LenIN=\"-1\"")),
       {"Device 1 (NameOfStation \"dev-a\"), Slot 2, Subslot 2: \"Submodule_LenIN\" is -1, outside the 0 to 65535"}},
      {"output length 65536",
       Device(Timing, Module("SubslotNumber=\"2\" Submodule_LenOUT=\"65536\"")),
       {"Slot 2, Subslot 2: \"Submodule_LenOUT\" is 65536, outside the 0 to 65535"}},
      {"subslot number 65536",
       Device(Timing, Module("SubslotNumber=\"0x10000\" Submodule_LenIN=\"2\"")),
       {"Slot 2, Subslot 2: \"SubslotNumber\" is 65536"}},
      {"record index -1",
       Device(Timing, Module(Fits, "<ParamGroup Index=\"-1\" Length=\"0\"/>")),
       {"Slot 2, Subslot 2, ParamGroup 1: \"Index\" is -1"}},
      {"submodule ident number -1",
       Device(Timing, Module(Fits + " Submodule_IdentNumber=\"-1\"")),
       {"Slot 2, Subslot 2: \"Submodule_IdentNumber\" is -1, outside the 0 to 4294967295"}},
      {"API beyond 32 bits", Device(Timing, Module(Fits + " API=\"0x100000000\"")), {"\"API\" is 4294967296"}},
      {"send clock 65536", Device("SendClock=\"65536\" ReductionRadio=\"1\""), {"Device 1", "\"SendClock\" is 65536"}},
      {"input of a device beyond 16 bits",
       Device(Timing, Module("SubslotNumber=\"2\" Submodule_LenIN=\"65535\"")),
       {"Slot 2, Subslot 2: \"device input length\" is 65538"}},
  };
  // Same checks as the stop cases above, except the writing of files, always expecting
  // Text_Compile_Stopped.
  for (const auto& C : Cases) {
    TScratch_Config Config;
    Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
    Config.Write("PROFINET_Master_Network.xml", Network(C.Device_Element));
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok) << C.What;
    EXPECT_EQ(R.Text_Index, Text_Compile_Stopped) << C.What;
    for (const std::string& Part : C.In_Message) EXPECT_NE(R.Message.find(Part), std::string::npos) << R.Message;
    EXPECT_TRUE(Image.Bank1.empty() && Image.Bank2.empty()) << C.What;
  }
  // The edges that fit still compile.
  TScratch_Config Config;
  Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
  // Each field at its largest allowed value (SendClock 65535, SubslotNumber 0xFFFF, record Index
  // 65535), with ReductionRadio 0. LenIN 65532 is chosen so that 65532 plus the device's 3 extra
  // input bytes lands exactly on 65535.
  Config.Write("PROFINET_Master_Network.xml",
               Network(Device("SendClock=\"65535\" ReductionRadio=\"0\"",
                              Module("SubslotNumber=\"0xFFFF\" Submodule_LenIN=\"65532\"",
                                     "<ParamGroup Index=\"65535\" Length=\"0\"/>"))));
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  ASSERT_TRUE(R.Ok) << R.Message;
  std::ostringstream Dump;
  // The dump of bank2, read from Network_Block_Base, must succeed; the line it prints shows the
  // summed input length 65535 and an output length of 3 that no attribute here sets.
  EXPECT_TRUE(Dump_Bank2(Image.Bank2, Network_Block_Base, Dump)) << Dump.str();
  EXPECT_NE(Dump.str().find("input length 65535, output length 3"), std::string::npos) << Dump.str();
}

// A converter given fewer devices than the network file holds would be a failure reported as
// success: a device whose description cannot be used stops the compile, naming it and its file.
TEST(CompileStop, ADeviceThatCannotBeBuiltStopsTheCompile)
{
  const std::string Timing = "SendClock=\"32\" ReductionRadio=\"1\"";
  // The first device is always valid, and the second takes the file name and DeviceName under
  // test. The stop must therefore come from device 2, which every case checks by its NameOfStation
  // "dev-b".
  const auto Second = [&](const std::string& File_Name, const std::string& Device_Name = "Image Test Station") {
    return Network(Device(Timing) + "<Device GSDML_FileName=\"" + File_Name + "\" DeviceName=\"" + Device_Name +
                   "\" NameOfStation=\"dev-b\" " + Timing + "/>");
  };
  // A decodable copy outside the configuration. The absolute-path case points at it, so that path
  // is refused for its form even though the file exists and would decode.
  TScratch_Config Outside; // a usable description, but not in the configuration's GSDML folder
  Outside.Copy_Fixture(Gsdml_File, "outside.xml");
  // A single blank is treated as a file name and looked up as "GSDML/ ", not as no name. "sub" is
  // a folder holding inner.xml. incomplete.xml is well-formed but lacks what a description needs
  // ("cannot be decoded"), while broken.xml is not well-formed ("cannot be read"). An empty
  // DeviceName is a Text_Compile_Stopped case, not an unusable copy.
  const struct {
    const char* What;
    std::string Network_File;
    int Text_Index;
    std::vector<std::string> In_Message;
  } Cases[] = {
      {"copy missing", Second("missing.xml"), Text_Gsdml_Copy_Unusable, {"GSDML/missing.xml", "is missing"}},
      {"no file named", Second(""), Text_Gsdml_Copy_Unusable, {"no GSDML file is named"}},
      {"a file name of blanks", Second(" "), Text_Gsdml_Copy_Unusable, {"\"GSDML/ \" is missing"}},
      {"a path out of the GSDML folder",
       Second("../outside.xml"),
       Text_Gsdml_Copy_Unusable,
       {"\"../outside.xml\"", "not a plain file name"}},
      {"an absolute path",
       Second((Outside.Dir / "outside.xml").string()),
       Text_Gsdml_Copy_Unusable,
       {"outside.xml\"", "not a plain file name"}},
      {"a folder", Second("sub"), Text_Gsdml_Copy_Unusable, {"GSDML/sub", "not a regular file"}},
      {"copy that does not decode",
       Second("incomplete.xml"),
       Text_Gsdml_Copy_Unusable,
       {"GSDML/incomplete.xml", "cannot be decoded"}},
      {"copy not well-formed", Second("broken.xml"), Text_Gsdml_Copy_Unusable, {"GSDML/broken.xml", "cannot be read"}},
      {"no access point name", Second(Gsdml_File, ""), Text_Compile_Stopped, {"\"DeviceName\" is missing or empty"}},
  };
  for (const auto& C : Cases) {
    TScratch_Config Config;
    Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
    // outside.xml at the configuration root means "../outside.xml" from the GSDML folder names a
    // real, decodable file, so only its form can be the reason for refusal.
    Config.Copy_Fixture(Gsdml_File, "outside.xml");
    Config.Copy_Fixture(Gsdml_File, "GSDML/sub/inner.xml");
    Config.Write("GSDML/incomplete.xml", "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");
    Config.Write("GSDML/broken.xml", "<ISO15745Profile>");
    Config.Write("PROFINET_Master_Network.xml", C.Network_File);
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok) << C.What;
    EXPECT_EQ(R.Text_Index, C.Text_Index) << C.What;
    EXPECT_NE(R.Message.find("Device 2 (NameOfStation \"dev-b\")"), std::string::npos) << R.Message;
    for (const std::string& Part : C.In_Message) EXPECT_NE(R.Message.find(Part), std::string::npos) << R.Message;
    EXPECT_TRUE(Image.Bank1.empty() && Image.Bank2.empty()) << C.What;
  }
}

// Two files besides the network file can stop a compile. A malformed ParGen.xml does so even with
// no network file present. A malformed description named by a device is reported with that device
// and the file name.
TEST(CompileStop, BrokenFilesBesideTheNetwork)
{
  {
    TScratch_Config Config;
    Config.Write("ParGen.xml", "<Par_Gen><SERIAL_PARITY>1</Par_Gen>");
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok);
    EXPECT_NE(R.Message.find("ParGen.xml: not well-formed XML"), std::string::npos) << R.Message;
  }
  {
    TScratch_Config Config;
    Config.Write("GSDML/Broken.xml", "<ISO15745Profile><ProfileHeader>");
    Config.Write("PROFINET_Master_Network.xml",
                 Network("<Device GSDML_FileName=\"Broken.xml\" DeviceName=\"X\" NameOfStation=\"dev-b\"/>"));
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok);
    EXPECT_NE(R.Message.find("Device 1 (NameOfStation \"dev-b\")"), std::string::npos) << R.Message;
    EXPECT_NE(R.Message.find("Broken.xml"), std::string::npos) << R.Message;
  }
}

TEST(CompileStop, AFolderInPlaceOfAFileIsRefusedBeforeParsing)
{
  // For either file name, a folder in its place is refused with "not a regular file" rather than
  // an XML parse error.
  for (const char* Name : {"ParGen.xml", "PROFINET_Master_Network.xml"}) {
    TScratch_Config Config;
    std::filesystem::create_directories(Config.Dir / Name);
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    EXPECT_FALSE(R.Ok) << Name;
    EXPECT_NE(R.Message.find(std::string(Name) + ": cannot be read (not a regular file)"), std::string::npos)
        << R.Message;
  }
}

TEST(CompileStop, BankFilesThatCannotBeWritten)
{
  TScratch_Config Config;
  TConfiguration_Image Image;
  ASSERT_TRUE(Compile_Image(Config.Dir, Image).Ok);
  // With the bin folder removed, the write does not recreate it: it fails with
  // Text_Bank_Files_Not_Written and a message naming bank1.bin.
  std::filesystem::remove_all(Config.Dir / "bin"); // the folder belongs to the configuration
  const TImage_Result R = Write_Image_Files(Config.Dir, Image);
  EXPECT_FALSE(R.Ok);
  EXPECT_EQ(R.Text_Index, Text_Bank_Files_Not_Written);
  EXPECT_NE(R.Message.find("bank1.bin"), std::string::npos) << R.Message;
}

TEST(CompileStop, TheBankPairIsReplacedWholeOrNotAtAll)
{
  TScratch_Config Config;
  TConfiguration_Image Image;
  ASSERT_TRUE(Compile_Image(Config.Dir, Image).Ok);
  const auto Bank = [&](const char* Name) {
    const TBytes Bytes = Read_Bytes(Config.Dir / "bin" / Name);
    return std::string(Bytes.begin(), Bytes.end());
  };
  {
    // bank2.bin cannot be replaced: a folder holding a file stands in its place.
    Config.Write("bin/bank1.bin", "old bank 1");
    // A non-empty folder named bank2.bin cannot be replaced by a file. The write must then fail
    // while bank1.bin keeps its old text. The folder is removed afterwards so the next block can
    // place a file there.
    std::filesystem::create_directories(Config.Dir / "bin" / "bank2.bin");
    Config.Write("bin/bank2.bin/kept", "x");
    const TImage_Result R = Write_Image_Files(Config.Dir, Image);
    EXPECT_FALSE(R.Ok);
    EXPECT_EQ(R.Text_Index, Text_Bank_Files_Not_Written);
    EXPECT_EQ(Bank("bank1.bin"), "old bank 1");
    std::filesystem::remove_all(Config.Dir / "bin" / "bank2.bin");
  }
  {
    Config.Write("bin/bank2.bin", "old bank 2");
    // While Exchange_Fails is in scope, the write fails, and both old bank files must come through
    // unchanged.
    TAtomic_Write_Faults Exchange_Fails("exchange", 1);
    const TImage_Result R = Write_Image_Files(Config.Dir, Image);
    EXPECT_FALSE(R.Ok);
    EXPECT_EQ(R.Text_Index, Text_Bank_Files_Not_Written);
    EXPECT_EQ(Bank("bank1.bin"), "old bank 1");
    EXPECT_EQ(Bank("bank2.bin"), "old bank 2");
  }
  // A user's file in bin must survive a successful write. With no network file in this
  // configuration, bank2 is the 1136-byte block of an empty network, and bank1 is 2048 bytes.
  Config.Write("bin/notes.txt", "the user's");
  ASSERT_TRUE(Write_Image_Files(Config.Dir, Image).Ok);
  EXPECT_EQ(Bank("bank1.bin").size(), 2048u);
  EXPECT_EQ(Bank("bank2.bin").size(), 1136u);
  EXPECT_EQ(Bank("notes.txt"), "the user's");
}

TEST(CompileStop, TenDevicesAreAccepted)
{
  TScratch_Config Config;
  std::string Devices;
  // Ten devices is the most the compile accepts. The XML comments between them must not be counted
  // as devices, so Devices_Compiled is exactly 10.
  for (int K = 0; K < 10; ++K) Devices += Device("SendClock=\"32\" ReductionRadio=\"1\"") + "<!-- not counted -->";
  Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
  Config.Write("PROFINET_Master_Network.xml", Network(Devices));
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  EXPECT_TRUE(R.Ok) << R.Message;
  EXPECT_EQ(Image.Devices_Compiled, 10);
}
