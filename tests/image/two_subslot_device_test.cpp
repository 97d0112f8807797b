// bank2.bin of one device: an access point slot whose subslot has no data and a module in
// slot 1 with 2 input bytes, both in API 0, and one parameter record. The whole image is
// written out below, address by address.
#include <gtest/gtest.h>

#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

const char* Gsdml_File = "GSDML-V2.4-Vorlix-ImageTest-20240101.xml";

TBytes Expected_Image()
{
  TExpected E;
  // Header: section addresses.
  E.LE32(0x60010).LE32(0x603C0).LE32(0x60426).LE32(0x604BE);
  // Device entry 0.
  E.Raw({192, 168, 0, 20});   // IP_Address
  E.LE32(0x60240);            // Pos_Add_In: offset 576
  E.LE32(0x60270);            // Pos_Add_Out: 576 + 3 * 16
  E.Text("io-station-1", 32); // PROFINET_Device_Name
  E.LE16(4);                  // PROFINET_Len_In: 1 + 3
  E.LE16(2);                  // PROFINET_Len_Out: 1 + 1
  E.LE32(0x00020020);         // Time_Poll: reduction ratio 2, send clock 32
  E.LE32(1);                  // Options: NewSessionSPI
  // Device entries 1 to 9: empty, two end markers each after device 0's 6 rows.
  for (uint32_t D = 1; D < 10; ++D) {
    E.LE32(0).LE32(0x602A0 + 32 * (D - 1)).LE32(0x602B0 + 32 * (D - 1)).Fill(0, 44);
  }
  // Position rules of device 0 (start, quantity, offset, options).
  E.LE32(0).LE32(1).LE32(0).LE32(0); // access point subslot: 1 status byte each side
  E.LE32(0).LE32(3).LE32(1).LE32(3); // 2 input bytes + IOPS, after it; map only data + different word
  E.Fill(0xFF, 16);                  // end of input rules
  E.LE32(0).LE32(1).LE32(0).LE32(0); // access point subslot
  E.LE32(0).LE32(1).LE32(1).LE32(3); // IOCS of the input module
  E.Fill(0xFF, 16);                  // end of output rules
  E.Fill(0xFF, 9 * 2 * 16);          // devices 1 to 9: end markers only

  // Section 2 at offset 960: parameter records.
  E.LE32(0x603E8); // device 0's list
  for (uint32_t D = 1; D < 10; ++D) E.LE32(0x60402 + 4 * (D - 1));
  E.LE32(0x603F0).LE32(0);                     // device 0: one record, end of list
  E.LE32(4).LE32(0).LE16(1).LE16(1).LE16(100); // Len, API, Slot, Subslot, Index
  E.Raw({0x01, 0x02,                           // Unsigned16 258 at 0
         0x07,                                 // Unsigned8 default 7 at 2
         0x02});                               // Bit 1 at byte 3, bit 1
  E.Fill(0, 9 * 4);                            // devices 1 to 9: empty lists

  // Section 3 at offset 1062: expected submodules.
  E.LE32(0x6044E);
  for (uint32_t D = 1; D < 10; ++D) E.LE32(0x6049A + 4 * (D - 1));
  E.LE32(0x6045A).LE32(0x6047A).LE32(0);         // device 0: two records
  E.LE16(28).LE16(1);                            // access point slot: Len, NumerofApi
  E.BE32(0).BE16(0).BE32(0x101).BE16(0).BE16(1); // API 0, slot 0 (FixedInSlots), DAP ident, props, 1 submodule
  E.BE16(1).BE32(1).BE16(0);                     // subslot 1, ident 1, no IO
  E.BE16(0x0001).BE16(0).U8(1).U8(1);            // input description, length 0
  E.LE16(28).LE16(1);                            // slot 1
  E.BE32(0).BE16(1).BE32(48).BE16(0).BE16(1);    // API 0, slot 1, module ident 48, props, 1 submodule
  E.BE16(1).BE32(49).BE16(1);                    // subslot 1, ident 49, input
  E.BE16(0x0001).BE16(2).U8(1).U8(1);            // input description, 2 bytes
  E.Fill(0, 9 * 4);

  // Section 4 at offset 1214: communication relations.
  E.LE32(0x604E6);
  for (uint32_t D = 1; D < 10; ++D) E.LE32(0x6053E + 4 * (D - 1));
  E.LE32(0x604F2).LE32(0x60518).LE32(0); // device 0: input and output relation
  E.LE16(20).LE16(1).LE16(0x8000).LE16(32).LE16(2).LE16(3).LE16(3).LE16(0xC000).LE16(1);
  E.BE32(0);                                                 // API 0
  E.BE16(2).BE16(0).BE16(1).BE16(0).BE16(1).BE16(1).BE16(1); // 2 IO data objects: (0,1) at 0, (1,1) at 1
  E.BE16(0);                                                 // no consumer status
  E.LE16(20).LE16(2).LE16(0xFFFF).LE16(32).LE16(2).LE16(3).LE16(3).LE16(0xC000).LE16(1);
  E.BE32(0);                                                 // API 0
  E.BE16(0);                                                 // no IO data object
  E.BE16(2).BE16(0).BE16(1).BE16(0).BE16(1).BE16(1).BE16(1); // 2 consumer statuses at 0 and 1
  E.Fill(0, 9 * 4);
  return E.Bytes();
}

} // namespace

TEST(TwoSubslotDevice, WholeNetworkBlock)
{
  TScratch_Config Config;
  Config.Copy_Fixture("two_subslots/PROFINET_Master_Network.xml", "PROFINET_Master_Network.xml");
  Config.Copy_Fixture(Gsdml_File, std::string("GSDML/") + Gsdml_File);
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  ASSERT_TRUE(R.Ok) << R.Message;
  EXPECT_EQ(Image.Devices_Compiled, 1);
  const TBytes Expected = Expected_Image();
  EXPECT_EQ(Image.Bank2.size(), 1378u);
  EXPECT_EQ(Expected.size(), 1378u);
  EXPECT_TRUE(Bytes_At(Image.Bank2, 0, Expected));
  // The parameter block counts the device.
  EXPECT_TRUE(Bytes_At(Image.Bank1, 0x280, {0x01, 0x00, 0x00, 0x00}));
}
