// bank2.bin without any device: the frame the converter's loader walks even when there is
// nothing to connect.
#include <gtest/gtest.h>

#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

void Add_U32(TBytes& B, uint32_t V)
{
  for (int K = 0; K < 4; ++K) B.push_back(static_cast<uint8_t>(V >> (8 * K)));
}

// The whole 1136-byte block, built from the addresses the converter expects.
TBytes Empty_Block()
{
  TBytes B;
  Add_U32(B, 0x60010); // section 1: device entries at offset 16
  Add_U32(B, 0x60380); // section 2 at offset 896
  Add_U32(B, 0x603D0); // section 3 at offset 976
  Add_U32(B, 0x60420); // section 4 at offset 1056
  for (uint32_t D = 0; D < 10; ++D) {
    Add_U32(B, 0);                            // IP address 0.0.0.0
    Add_U32(B, 0x60240 + 32 * D);             // Pos_Add_In: offset 576 + 32 d
    Add_U32(B, 0x60250 + 32 * D);             // Pos_Add_Out: offset 592 + 32 d
    B.insert(B.end(), 32 + 2 + 2 + 4 + 4, 0); // name, lengths, Time_Poll, options
  }
  B.insert(B.end(), 20 * 16, 0xFF); // per device: input end marker, output end marker
  for (const uint32_t Section : {0x60380u, 0x603D0u, 0x60420u}) {
    for (uint32_t D = 0; D < 10; ++D) Add_U32(B, Section + 40 + 4 * D); // device d's list
    for (int D = 0; D < 10; ++D) Add_U32(B, 0);                         // ... holding no record
  }
  return B;
}

} // namespace

TEST(EmptyNetworkBlock, WithoutNetworkFileIs1136Bytes)
{
  TScratch_Config Config;
  TConfiguration_Image Image;
  ASSERT_TRUE(Compile_Image(Config.Dir, Image).Ok);
  ASSERT_EQ(Image.Bank2.size(), 1136u);
  EXPECT_TRUE(Bytes_At(Image.Bank2, 0, Empty_Block()));
  EXPECT_EQ(Image.Devices_Compiled, 0);
}

TEST(EmptyNetworkBlock, NetworkFileWithoutDevicesGivesTheSameBlock)
{
  const std::string Files[] = {
      "<PROFINET_Master_Network><Network/></PROFINET_Master_Network><!--SW_VERSION = 1.000-->",
      "<PROFINET_Master_Network/>",                  // no "Network"
      "<Other><Network><Device/></Network></Other>", // not the network root
      "<PROFINET_Master_Network><Network><!--x--> text </Network></PROFINET_Master_Network>",
  };
  for (const std::string& File : Files) {
    TScratch_Config Config;
    Config.Write("PROFINET_Master_Network.xml", File);
    TConfiguration_Image Image;
    const TImage_Result R = Compile_Image(Config.Dir, Image);
    ASSERT_TRUE(R.Ok) << R.Message;
    EXPECT_TRUE(Bytes_At(Image.Bank2, 0, Empty_Block())) << File;
    EXPECT_EQ(Image.Bank2.size(), 1136u) << File;
  }
}
