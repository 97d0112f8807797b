// A compile that cannot vouch for every byte stops with a message naming the file, the
// device and the attribute, and leaves nothing to write.
#include <gtest/gtest.h>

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

TEST(CompileStop, ReasonsNameFileDeviceAndAttribute)
{
  const std::string Slot_With_Bad_Number =
      "<Slots><Slot Module_ID=\"DAP_1\" SlotNumber=\"zero\"><Subslots><Subslot Submodule_ID=\"DAP_VS\" "
      "SubslotNumber=\"1\" API=\"0\"/></Subslots></Slot></Slots>";
  const TStop_Case Cases[] = {
      {"send clock missing",
       Network(Device("ReductionRadio=\"1\"")),
       Text_Compile_Stopped,
       {"PROFINET_Master_Network.xml", "Device 1 (NameOfStation \"dev-a\")", "\"SendClock\" is missing"}},
      {"reduction ratio not a number, second device",
       Network("<Device/>" + Device("SendClock=\"32\" ReductionRadio=\"2 \"")),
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
    EXPECT_FALSE(Write_Image_Files(Config.Dir, Image).Ok) << C.What;
    EXPECT_FALSE(std::filesystem::exists(Config.Dir / "bin" / "bank1.bin")) << C.What;
    EXPECT_FALSE(std::filesystem::exists(Config.Dir / "bin" / "bank2.bin")) << C.What;
  }
}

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

TEST(CompileStop, BankFilesThatCannotBeWritten)
{
  TScratch_Config Config;
  TConfiguration_Image Image;
  ASSERT_TRUE(Compile_Image(Config.Dir, Image).Ok);
  std::filesystem::remove_all(Config.Dir / "bin"); // the folder belongs to the configuration
  const TImage_Result R = Write_Image_Files(Config.Dir, Image);
  EXPECT_FALSE(R.Ok);
  EXPECT_EQ(R.Text_Index, Text_Bank_Files_Not_Written);
  EXPECT_NE(R.Message.find("bank1.bin"), std::string::npos) << R.Message;
}

TEST(CompileStop, TenDevicesAreAccepted)
{
  TScratch_Config Config;
  std::string Devices;
  for (int K = 0; K < 10; ++K) Devices += "<Device/><!-- not counted -->";
  Config.Write("PROFINET_Master_Network.xml", Network(Devices));
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  EXPECT_TRUE(R.Ok) << R.Message;
  EXPECT_EQ(Image.Devices_Compiled, 0);
}
