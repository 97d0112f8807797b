// bank2.bin of a network of two devices, the second with a profile access point, a module
// with submodules in two APIs and a module whose APIs come from the plugged submodules.
// Offsets below are worked out by hand from the layout.
#include <gtest/gtest.h>

#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

class TwoDevices : public testing::Test {
protected:
  void SetUp() override
  {
    Config.Copy_Fixture("two_devices/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
    Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    ASSERT_TRUE(R.Ok) << R.Message;
  }
  TScratch_Config Config;
  TConfiguration_Image Image;
};

} // namespace

TEST_F(TwoDevices, HeaderAndDeviceEntries)
{
  EXPECT_EQ(Image.Devices_Compiled, 2);
  EXPECT_TRUE(Bytes_At(Image.Bank1, 0x280, {0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Image.Bank2.size(), 1958u);
  TExpected E;
  E.LE32(0x60010).LE32(0x60480).LE32(0x604E6).LE32(0x6065A); // sections at 16, 1152, 1254, 1626
  // Device 0: the name of 40 characters keeps its first 32.
  E.Raw({192, 168, 0, 20}).LE32(0x60240).LE32(0x60270);
  E.Text("abcdefghijklmnopqrstuvwxyz012345", 32);
  E.LE16(4).LE16(2).LE32(131104).LE32(1); // Time_Poll 2 * 65536 + 32, NewSessionSPI
  // Device 1: address trimmed, name of 5 characters followed by 27 zeros.
  E.Raw({10, 0, 0, 7}).LE32(0x602A0).LE32(0x60310); // 6 rules + marker = 112 bytes each side
  E.Text("short", 32);
  E.LE16(8).LE16(12); // 1+2+1+2+1+1 in, 1+1+3+1+5+1 out
  E.LE32(0x00040008); // reduction ratio 4, send clock 8
  E.LE32(0);          // NewSessionSPI "0"
  // Devices 2 to 9: empty but with their end markers.
  for (uint32_t D = 2; D < 10; ++D) E.LE32(0).LE32(0x60380 + 32 * (D - 2)).LE32(0x60390 + 32 * (D - 2)).Fill(0, 44);
  EXPECT_TRUE(Bytes_At(Image.Bank2, 0, E.Bytes()));
}

TEST_F(TwoDevices, RulesContinueFromThePreviousDevice)
{
  TExpected E;
  // Input rules of device 1, from offset 4 where device 0's input rules ended.
  E.LE32(0).LE32(1).LE32(4).LE32(0);  // access point subslot, no data
  E.LE32(0).LE32(2).LE32(5).LE32(1);  // 1 input byte + IOPS; map only data
  E.LE32(0).LE32(1).LE32(7).LE32(2);  // output submodule: its IOCS; different word
  E.LE32(0).LE32(2).LE32(8).LE32(0);  // parameterisation disallowed: still mapped
  E.LE32(0).LE32(1).LE32(10).LE32(0); // 4 output bytes: IOCS
  E.LE32(0).LE32(1).LE32(11).LE32(0); // port, no data
  E.Fill(0xFF, 16);
  // Output rules, from offset 2.
  E.LE32(0).LE32(1).LE32(2).LE32(0);
  E.LE32(0).LE32(1).LE32(3).LE32(1);
  E.LE32(0).LE32(3).LE32(4).LE32(2);
  E.LE32(0).LE32(1).LE32(7).LE32(0);
  E.LE32(0).LE32(5).LE32(8).LE32(0);
  E.LE32(0).LE32(1).LE32(13).LE32(0);
  E.Fill(0xFF, 16);
  EXPECT_TRUE(Bytes_At(Image.Bank2, 672, E.Bytes()));
}

TEST_F(TwoDevices, ExpectedSubmodulesOfTheSecondDevice)
{
  TExpected E;
  E.LE32(0x6056A).LE32(0x6058A).LE32(0x605E2).LE32(0); // three slots with a module
  // Access point chosen by name and category "Profile": slot from FixedInSlots, its API only.
  E.LE16(28).LE16(1);
  E.BE32(0x4600).BE16(2).BE32(0x80000202).BE16(0).BE16(1);
  E.BE16(1).BE32(2).BE16(0).BE16(0x0001).BE16(0).U8(1).U8(1);
  // Module with submodules in APIs 0 and 0x4E01: two blocks, each listing both
  // submodules; the one with parameterisation disallowed is left out.
  E.LE16(84).LE16(2);
  for (const uint32_t Api : {0x0u, 0x4E01u}) {
    E.BE32(Api).BE16(1).BE32(2147483712u).BE16(0).BE16(2);            // ident number above 2^31
    E.BE16(1).BE32(65).BE16(0x0001).BE16(0x0001).BE16(1).U8(1).U8(1); // input, 1 byte
    E.BE16(2).BE32(66).BE16(0x0002).BE16(0x0002).BE16(2).U8(1).U8(1); // output, 2 bytes
  }
  // Module without fixed submodules: API 300 of the plugged submodule, API 0 of the port.
  E.LE16(84).LE16(2);
  for (const uint32_t Api : {300u, 0u}) {
    E.BE32(Api).BE16(2).BE32(80).BE16(0).BE16(2);
    E.BE16(1).BE32(81).BE16(0x0002).BE16(0x0002).BE16(4).U8(1).U8(1);    // output, 4 bytes
    E.BE16(2).BE32(32770).BE16(0x0000).BE16(0x0001).BE16(0).U8(1).U8(1); // no data
  }
  EXPECT_TRUE(Bytes_At(Image.Bank2, 1370, E.Bytes()));
}

TEST_F(TwoDevices, CommunicationRelationsOfTheSecondDevice)
{
  TExpected E;
  E.LE32(0x606E6).LE32(0x60736).LE32(0);
  // Input relation: APIs in order of first appearance, frame offsets running across them.
  E.LE16(62).LE16(1).LE16(0x8000).LE16(8).LE16(4).LE16(3).LE16(3).LE16(0xC000).LE16(4);
  E.BE32(0x4600).BE16(1).BE16(0).BE16(1).BE16(0).BE16(0);                    // (0,1) at 0
  E.BE32(0).BE16(2).BE16(1).BE16(1).BE16(1).BE16(2).BE16(2).BE16(3).BE16(0); // (1,1) at 1, port (2,2) at 3
  E.BE32(0x4E01).BE16(0).BE16(1).BE16(1).BE16(2).BE16(4);                    // IOCS (1,2) at 4
  E.BE32(300).BE16(0).BE16(1).BE16(2).BE16(1).BE16(5);                       // IOCS (2,1) at 5
  // Output relation.
  E.LE16(62).LE16(2).LE16(0xFFFF).LE16(8).LE16(4).LE16(3).LE16(3).LE16(0xC000).LE16(4);
  E.BE32(0x4600).BE16(0).BE16(1).BE16(0).BE16(1).BE16(0);                    // IOCS (0,1) at 0
  E.BE32(0).BE16(0).BE16(2).BE16(1).BE16(1).BE16(1).BE16(2).BE16(2).BE16(2); // IOCS (1,1) at 1, (2,2) at 2
  E.BE32(0x4E01).BE16(1).BE16(1).BE16(2).BE16(3).BE16(0);                    // (1,2) at 3, 2 bytes + IOPS
  E.BE32(300).BE16(1).BE16(2).BE16(1).BE16(6).BE16(0);                       // (2,1) at 6
  EXPECT_TRUE(Bytes_At(Image.Bank2, 1754, E.Bytes()));
  // Devices 2 to 9: empty lists up to the end of the image.
  EXPECT_TRUE(Bytes_At(Image.Bank2, 1926, TBytes(32, 0)));
}
