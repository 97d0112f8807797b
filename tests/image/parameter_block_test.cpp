// bank1.bin: the converter's own settings, checked byte by byte against hand-written blocks.
#include <gtest/gtest.h>

#include "image/ImageCompiler.h"
#include "image/ImageTestSupport.h"

namespace {

// The table-defined head of the block, 0x000 to 0x061, for the given varying fields.
// Every line is one field of the block.
TBytes Head(const TBytes& Baud, uint8_t Data_Bits, uint8_t Parity, uint8_t Stop_Bits, const TBytes& Ip,
            const TBytes& Mask, const TBytes& Gateway, const TBytes& Name, uint8_t Serial)
{
  // Fields are appended in order, so each offset in the line comments holds only while Baud, Ip,
  // Mask and Gateway are 4 bytes each; Head does not check them. The sizes add up to 98 bytes
  // (0x62), which is where Expect_Zero_Elsewhere starts.
  TBytes B;
  const auto Add = [&B](const TBytes& Part) { B.insert(B.end(), Part.begin(), Part.end()); };
  // Multi-byte numbers in the block are little-endian: 0x0003D090 is 250000, and 0x1388 at 0x034
  // is 5000.
  Add({0x90, 0xD0, 0x03, 0x00});        // 0x000 fixed 250000
  Add({0, 0, 0, 0, 0, 0, 0, 0});        // 0x004 reserved
  Add(Baud);                            // 0x00C baud rate, first copy
  Add({Data_Bits, 0x00});               // 0x010 data bits
  Add({Parity, 0x00});                  // 0x012 parity
  Add({Stop_Bits, 0x00, 0x00, 0x00});   // 0x014 stop bits
  Add(TBytes(16, 0));                   // 0x018 reserved
  Add(Ip);                              // 0x028 IPv4 address
  Add(Mask);                            // 0x02C subnet mask
  Add(Gateway);                         // 0x030 gateway
  Add({0x88, 0x13});                    // 0x034 fixed 5000
  Add({0x11, 0x27});                    // 0x036 fixed 10001
  Add({0x11, 0x27});                    // 0x038 fixed 10001
  Add({0x00, 0x00});                    // 0x03A reserved
  Add(Baud);                            // 0x03C baud rate, second copy
  Add({Data_Bits, 0x00, Parity, 0x00}); // 0x040 data bits, 0x042 parity
  Add({Stop_Bits, 0x00, 0x00, 0x00});   // 0x044 stop bits
  Add(TBytes(8, 0));                    // 0x048 reserved
  // The name is padded with zeros to exactly 16 bytes, so the serial fields stay at 0x060. A name
  // longer than 16 bytes would be cut by resize.
  TBytes Station = Name;
  Station.resize(16, 0);
  Add(Station);        // 0x050 name of station
  Add({0x00, Serial}); // 0x060 reserved, 0x061 serial type
  return B;
}

// Little-endian: 0x2580 is 9600 and 0x01C200 is 115200. Both appear twice in the block, at 0x00C
// and 0x03C.
const TBytes Baud_9600 = {0x80, 0x25, 0x00, 0x00};
const TBytes Baud_115200 = {0x00, 0xC2, 0x01, 0x00};
// There are 11 characters and no terminator; Head supplies the zero padding.
const TBytes Devicename1 = {'d', 'e', 'v', 'i', 'c', 'e', 'n', 'a', 'm', 'e', '1'};

// Bytes outside the head, the device count, the base address and the checksum are 0.
void Expect_Zero_Elsewhere(const TBytes& Block)
{
  // The two loops skip 0x280 to 0x287 (device count and base address) and 0x7FC to 0x7FF
  // (checksum). ASSERT_EQ leaves the function at the first nonzero byte and reports its offset in
  // hex.
  for (size_t I = 0x062; I < 0x280; ++I) ASSERT_EQ(Block[I], 0) << "offset 0x" << std::hex << I;
  for (size_t I = 0x288; I < 0x7FC; ++I) ASSERT_EQ(Block[I], 0) << "offset 0x" << std::hex << I;
}

// The whole scratch configuration is compiled and only bank 1 is kept. A failed compile is
// recorded as a test failure but still returns Bank1, which is why every caller checks the size
// before reading offsets.
TBytes Compile_Bank1(const TScratch_Config& Config)
{
  TConfiguration_Image Image;
  const TImage_Result R = Compile_Image(Config.Dir, Image);
  EXPECT_TRUE(R.Ok) << R.Message;
  return Image.Bank1;
}

// The elements are wrapped in the root, followed by the trailing version comment the window writes
// after it.
std::string ParGen(const std::string& Elements)
{
  return "<Par_Gen>" + Elements + "</Par_Gen>\n<!--SW_VERSION = 1.000-->\n";
}

// What the parameter window saves with its defaults.
const std::string Window_Defaults =
    "<PROFINET_Master_IP1>192</PROFINET_Master_IP1><PROFINET_Master_IP2>168</PROFINET_Master_IP2>"
    "<PROFINET_Master_IP3>0</PROFINET_Master_IP3><PROFINET_Master_IP4>10</PROFINET_Master_IP4>"
    "<PROFINET_Master_SM1>255</PROFINET_Master_SM1><PROFINET_Master_SM2>255</PROFINET_Master_SM2>"
    "<PROFINET_Master_SM3>255</PROFINET_Master_SM3><PROFINET_Master_SM4>0</PROFINET_Master_SM4>"
    "<PROFINET_Master_GAT1>192</PROFINET_Master_GAT1><PROFINET_Master_GAT2>168</PROFINET_Master_GAT2>"
    "<PROFINET_Master_GAT3>0</PROFINET_Master_GAT3><PROFINET_Master_GAT4>1</PROFINET_Master_GAT4>"
    "<PROFINET_Master_EN_GAT>0</PROFINET_Master_EN_GAT>"
    "<PROFINET_Master_NAME_STA>devicename1</PROFINET_Master_NAME_STA>"
    "<SERIAL_SERIAL>0</SERIAL_SERIAL><SERIAL_BAUDRATE>7</SERIAL_BAUDRATE>"
    "<SERIAL_PARITY>0</SERIAL_PARITY><SERIAL_STOPBITS>0</SERIAL_STOPBITS>";

} // namespace

TEST(ParameterBlock, WithoutParGenHoldsTheBlockDefaults)
{
  TScratch_Config Config;
  const TBytes Block = Compile_Bank1(Config);
  ASSERT_EQ(Block.size(), 2048u);
  EXPECT_TRUE(Bytes_At(
      Block, 0,
      Head(Baud_9600, 0, 0, 0, {0xC0, 0xA8, 0x02, 0xCD}, {0xFF, 0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {}, 0)));
  EXPECT_TRUE(Bytes_At(Block, 0x280,
                       {0x00, 0x00, 0x00, 0x00,                  // 0x280 no device compiled
                        0x00, 0x00, 0x06, 0x00}));               // 0x284 network block at 0x60000
  EXPECT_TRUE(Bytes_At(Block, 0x7FC, {0xEE, 0x0C, 0x00, 0x00})); // checksum 3310
  Expect_Zero_Elsewhere(Block);
}

TEST(ParameterBlock, WindowDefaultsSaved)
{
  TScratch_Config Config;
  // With the window's file, SERIAL_BAUDRATE 7 gives 115200, SERIAL_SERIAL 0 gives serial byte 1,
  // and data bits become 8. EN_GAT 0 leaves the gateway at 0xFF × 4 even though GAT1 to GAT4 hold
  // 192.168.0.1.
  Config.Write("ParGen.xml", ParGen(Window_Defaults));
  const TBytes Block = Compile_Bank1(Config);
  ASSERT_EQ(Block.size(), 2048u);
  EXPECT_TRUE(Bytes_At(Block, 0,
                       Head(Baud_115200, 8, 0, 0, {0xC0, 0xA8, 0x00, 0x0A}, {0xFF, 0xFF, 0xFF, 0x00},
                            {0xFF, 0xFF, 0xFF, 0xFF}, Devicename1, 1)));
  EXPECT_TRUE(Bytes_At(Block, 0x280, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00}));
  // Traced: 355 + 390 + 16 + 370 + 765 + 1020 + 155 + 112 = 3183, plus 1090 for "devicename1",
  // plus serial 1, plus base 6, gives 4280 = 0x10B8.
  EXPECT_TRUE(Bytes_At(Block, 0x7FC, {0xB8, 0x10, 0x00, 0x00})); // checksum 4280
  Expect_Zero_Elsewhere(Block);
}

TEST(ParameterBlock, ElementsChangeTheirFields)
{
  struct Case {
    const char* What;
    std::string Xml;
    size_t Offset;
    TBytes Expected;
  };
  // The cases show the following. Only the text "1" ticks the gateway. Gateway elements that are
  // missing take 192, 168, 0. Baud index 8 falls back to 9600, while a non-number falls back to
  // 115200. Address values keep their low byte: 300 becomes 0x2C, -1 becomes 0xFF, "abc" becomes
  // the default 10. Non-ASCII names keep the low byte of each code point: é gives 0xE9, € (U+20AC)
  // gives 0xAC.
  const Case Cases[] = {
      {"two stop bits, first copy", ParGen("<SERIAL_STOPBITS>1</SERIAL_STOPBITS>"), 0x014, {0x02, 0x00, 0x00, 0x00}},
      {"two stop bits, second copy", ParGen("<SERIAL_STOPBITS>1</SERIAL_STOPBITS>"), 0x044, {0x02, 0x00, 0x00, 0x00}},
      {"an unknown stop-bit index is stored as it is",
       ParGen("<SERIAL_STOPBITS>5</SERIAL_STOPBITS>"),
       0x014,
       {0x05, 0x00, 0x00, 0x00}},
      {"parity EVEN, both copies", ParGen("<SERIAL_PARITY>2</SERIAL_PARITY>"), 0x012, {0x02, 0x00}},
      {"parity EVEN, second copy", ParGen("<SERIAL_PARITY>2</SERIAL_PARITY>"), 0x042, {0x02, 0x00}},
      {"ticked gateway", ParGen("<PROFINET_Master_EN_GAT>1</PROFINET_Master_EN_GAT>"), 0x030, {0xC0, 0xA8, 0x00, 0x01}},
      {"gateway flag \"true\" is not ticked",
       ParGen("<PROFINET_Master_GAT4>7</PROFINET_Master_GAT4><PROFINET_Master_EN_GAT>true</PROFINET_Master_EN_GAT>"),
       0x030,
       {0xFF, 0xFF, 0xFF, 0xFF}},
      {"ticked gateway with its bytes",
       ParGen("<PROFINET_Master_GAT1>10</PROFINET_Master_GAT1><PROFINET_Master_GAT4>254</PROFINET_Master_GAT4>"
              "<PROFINET_Master_EN_GAT>1</PROFINET_Master_EN_GAT>"),
       0x030,
       {0x0A, 0xA8, 0x00, 0xFE}},
      {"baud index 0", ParGen("<SERIAL_BAUDRATE>0</SERIAL_BAUDRATE>"), 0x00C, {0xB0, 0x04, 0x00, 0x00}},
      {"baud index 3", ParGen("<SERIAL_BAUDRATE>3</SERIAL_BAUDRATE>"), 0x03C, {0x80, 0x25, 0x00, 0x00}},
      {"baud index outside the list", ParGen("<SERIAL_BAUDRATE>8</SERIAL_BAUDRATE>"), 0x00C, {0x80, 0x25, 0x00, 0x00}},
      {"baud index not a number takes index 7", ParGen("<SERIAL_BAUDRATE>fast</SERIAL_BAUDRATE>"), 0x00C, Baud_115200},
      {"RS485", ParGen("<SERIAL_SERIAL>1</SERIAL_SERIAL>"), 0x061, {0x00}},
      {"RS232 written as 00 is not RS232", ParGen("<SERIAL_SERIAL>00</SERIAL_SERIAL>"), 0x061, {0x00}},
      {"missing serial type is RS485", ParGen(""), 0x060, {0x00, 0x00}},
      {"address bytes keep their low 8 bits",
       ParGen("<PROFINET_Master_IP1>300</PROFINET_Master_IP1><PROFINET_Master_IP2>-1</PROFINET_Master_IP2>"
              "<PROFINET_Master_IP3>0x10</PROFINET_Master_IP3><PROFINET_Master_IP4>abc</PROFINET_Master_IP4>"),
       0x028,
       {0x2C, 0xFF, 0x10, 0x0A}},
      {"a name of 20 characters is cut to 16",
       ParGen("<PROFINET_Master_NAME_STA>abcdefghijklmnopqrst</PROFINET_Master_NAME_STA>"),
       0x050,
       {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 0x00}},
      {"low byte of each character",
       ParGen("<PROFINET_Master_NAME_STA>\xC3\xA9-\xE2\x82\xAC</PROFINET_Master_NAME_STA>"),
       0x050,
       {0xE9, '-', 0xAC, 0x00}},
      {"an empty name element gives zeros", ParGen("<PROFINET_Master_NAME_STA/>"), 0x050, TBytes(16, 0)},
      {"data bits 8 once the file was read", ParGen(""), 0x010, {0x08, 0x00}},
      // The root is the first element, whatever a hand edit put before it.
      {"a leading comment is passed over",
       "<!--note--><Par_Gen><SERIAL_PARITY>2</SERIAL_PARITY><PROFINET_Master_IP4>99</PROFINET_Master_IP4></Par_Gen>",
       0x010,
       {0x08, 0x00, 0x02, 0x00}},
      {"a leading comment: the address from the file",
       "<!--note--><Par_Gen><PROFINET_Master_IP4>99</PROFINET_Master_IP4></Par_Gen>",
       0x028,
       {0xC0, 0xA8, 0x00, 0x63}},
      {"the root's name is not compared", "<Other><SERIAL_PARITY>1</SERIAL_PARITY></Other>", 0x012, {0x01, 0x00}},
      {"an XML declaration is passed over",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + ParGen("<SERIAL_PARITY>1</SERIAL_PARITY>"),
       0x042,
       {0x01, 0x00}},
      {"a DOCTYPE is passed over",
       "<!DOCTYPE Par_Gen>\n" + ParGen("<SERIAL_PARITY>1</SERIAL_PARITY>"),
       0x012,
       {0x01, 0x00}},
      {"a processing instruction is passed over",
       "<?editor saved-by=\"hand\"?>" + ParGen("<SERIAL_PARITY>2</SERIAL_PARITY>"),
       0x012,
       {0x02, 0x00}},
      {"a name of blanks is compiled as the window shows it",
       ParGen("<PROFINET_Master_NAME_STA>  </PROFINET_Master_NAME_STA>"),
       0x050,
       {' ', ' ', 0x00}},
  };
  // Each case gets a fresh scratch folder holding only its own ParGen.xml, so no file from an
  // earlier case can change the result.
  for (const Case& C : Cases) {
    TScratch_Config Config;
    Config.Write("ParGen.xml", C.Xml);
    const TBytes Block = Compile_Bank1(Config);
    // ASSERT stops the whole test at the first block of the wrong size, before Bytes_At reads
    // offsets that may not exist.
    ASSERT_EQ(Block.size(), 2048u) << C.What;
    EXPECT_TRUE(Bytes_At(Block, C.Offset, C.Expected)) << C.What;
  }
}

TEST(ParameterBlock, ChecksumIsTheByteSumOfTheFirst2044Bytes)
{
  TScratch_Config Config;
  // Each U+00FF becomes byte 0xFF. Three of them add 765, which shows the bytes are summed as
  // unsigned; signed bytes would add -3 instead.
  Config.Write("ParGen.xml", ParGen("<PROFINET_Master_NAME_STA>\xC3\xBF\xC3\xBF\xC3\xBF</PROFINET_Master_NAME_STA>"
                                    "<PROFINET_Master_EN_GAT>1</PROFINET_Master_EN_GAT>"));
  const TBytes Block = Compile_Bank1(Config);
  ASSERT_EQ(Block.size(), 2048u);
  // Field by field: 250000 (0x90+0xD0+0x03 = 355), 115200 twice (2 * 195), 8 data bits
  // twice (16), address 192.168.0.10 (370), mask (765), gateway 192.168.0.1 (361), 5000
  // (155), 10001 twice (2 * 56), name three U+00FF (765), RS485 (0), base 0x60000 (6):
  // 3295 = 0x0CDF.
  EXPECT_TRUE(Bytes_At(Block, 0x7FC, {0xDF, 0x0C, 0x00, 0x00}));
}
