/*
 * Builds the bank 1 parameter block. Apply_ParGen_File loads the parameter file, and Apply_ParGen
 * reads each element from the root, falling back to the compiler's defaults element by element.
 * Write_Parameter_Block places the fields at fixed offsets in a zero-filled block, writing the
 * serial settings twice. The checksum is written last, over the bytes already placed. Device_Count
 * and Network_Address are not read from the file; they are taken from the caller's Block.
 */
#include "image/ParameterBlock.h"

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>
#include <string>

#include "image/ByteWriter.h"
#include "image/CharacterBytes.h"
#include "image/XmlInput.h"
#include "params/ParGenDocument.h"
#include "text/TextRoutines.h"

namespace {

// The compiler's own defaults for a missing or non-numeric element.
constexpr std::array<int32_t, 4> Default_Ip = {192, 168, 0, 10};
constexpr std::array<int32_t, 4> Default_Mask = {255, 255, 255, 0};
constexpr std::array<int32_t, 4> Default_Gateway = {192, 168, 0, 1};
constexpr const char* Default_Name_Of_Station = "devicename1";
constexpr int32_t Default_Baud_Index = 7;
constexpr int32_t Default_Parity_Index = 0;
constexpr int32_t Default_Stop_Bits_Index = 0;
// Only index 1 is translated to the converter's two-stop-bits value; any other index is stored as
// read.
constexpr int32_t Two_Stop_Bits_Index = 1;
constexpr const char* RS232_Index_Text = "0";
constexpr const char* Gateway_Enabled_Text = "1";
constexpr uint8_t No_Gateway_Byte = 255;

// Rates of the baud-rate list, by index.
constexpr std::array<uint32_t, 8> Baud_Rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

int32_t Element_Number(const pugi::xml_node& Root, const std::string& Name, int32_t Default)
{
  const pugi::xml_node Element = Root.child(Name.c_str());
  // A missing element and one whose text is not a number both give Default.
  return Element ? Text_To_Int_Def(Element.text().get(), Default) : Default;
}

void Apply_Address(const pugi::xml_node& Root, const char* Prefix, const std::array<int32_t, 4>& Defaults,
                   std::array<uint8_t, 4>& Bytes)
{
  for (size_t K = 0; K < Bytes.size(); ++K) {
    // The element names are the prefix plus 1 to 4, for example PROFINET_Master_IP1 through
    // PROFINET_Master_IP4, one per address byte.
    Bytes[K] = static_cast<uint8_t>(Element_Number(Root, Prefix + std::to_string(K + 1), Defaults[K]));
  }
}

} // namespace

void Apply_ParGen(const pugi::xml_node& Root, TParameter_Block& Block)
{
  Apply_Address(Root, "PROFINET_Master_IP", Default_Ip, Block.Ip_Address);
  Apply_Address(Root, "PROFINET_Master_SM", Default_Mask, Block.Subnet_Mask);
  Apply_Address(Root, "PROFINET_Master_GAT", Default_Gateway, Block.Gateway);
  const pugi::xml_node Enable_Gateway = Root.child("PROFINET_Master_EN_GAT");
  // The gateway is kept only when the enable element's text is exactly "1". Otherwise the address
  // just read is overwritten with the no-gateway bytes.
  if (!Enable_Gateway || std::string(Enable_Gateway.text().get()) != Gateway_Enabled_Text) {
    Block.Gateway.fill(No_Gateway_Byte);
  }

  const pugi::xml_node Name = Root.child("PROFINET_Master_NAME_STA");
  // The name is cut to the field size and the field is zeroed first, so a short name such as "dev"
  // leaves three bytes followed by zeros.
  const std::vector<uint8_t> Name_Bytes =
      Character_Low_Bytes(Name ? Name.text().get() : Default_Name_Of_Station, Block.Name_Of_Station.size());
  Block.Name_Of_Station.fill(0);
  std::copy(Name_Bytes.begin(), Name_Bytes.end(), Block.Name_Of_Station.begin());

  const pugi::xml_node Serial = Root.child("SERIAL_SERIAL");
  // Only the exact text "0" selects RS232; a missing element or any other text gives 0.
  Block.Serial_Type = Serial && std::string(Serial.text().get()) == RS232_Index_Text ? Prm_Serial_RS232 : 0;

  const int32_t Baud_Index = Element_Number(Root, "SERIAL_BAUDRATE", Default_Baud_Index);
  // Indices outside 0 to 7 fall back to Prm_Default_Baud_Rate; the default index 7 gives 115200.
  Block.Baud_Rate = Baud_Index >= 0 && Baud_Index < static_cast<int32_t>(Baud_Rates.size()) ? Baud_Rates[Baud_Index]
                                                                                            : Prm_Default_Baud_Rate;
  Block.Parity = static_cast<uint16_t>(Element_Number(Root, "SERIAL_PARITY", Default_Parity_Index));
  const int32_t Stop_Bits = Element_Number(Root, "SERIAL_STOPBITS", Default_Stop_Bits_Index);
  Block.Stop_Bits = Stop_Bits == Two_Stop_Bits_Index ? Prm_Two_Stop_Bits : static_cast<uint32_t>(Stop_Bits);
  // Data bits are not read from the file; they are always the fixed value.
  Block.Data_Bits = Prm_Data_Bits;
}

void Apply_ParGen_File(const std::filesystem::path& File, TParameter_Block& Block)
{
  if (!std::filesystem::exists(File)) return;
  pugi::xml_document Document;
  // Read as the parameter window reads it, so the converter gets the values the window shows.
  Load_Xml_For_Compile(File, Document, ParGen_Parse_Options);
  Apply_ParGen(ParGen_Root(Document), Block);
}

uint32_t Parameter_Block_Checksum(std::span<const uint8_t> Block)
{
  // The sum covers the bytes before the checksum's offset, or the whole span when it is shorter,
  // so the checksum field never sums itself.
  const size_t Summed = std::min(Block.size(), Prm_Checksum);
  return std::accumulate(Block.begin(), Block.begin() + static_cast<std::ptrdiff_t>(Summed), uint32_t{0});
}

std::vector<uint8_t> Write_Parameter_Block(const TParameter_Block& Block)
{
  TByte_Writer W(Bank1_Block_Size);
  // The zero fill makes every unwritten byte zero. It also gives Bytes() the full length, so the
  // checksum sees the whole prefix.
  W.Put_Fill(0, Bank1_Block_Size);
  // Each field seeks to its own offset, so fields can be written in any order.
  const auto At = [&W](size_t Offset) -> TByte_Writer& {
    W.Seek(Offset);
    return W;
  };
  At(Prm_Fixed_Word).Put_U32_LE(Prm_Fixed_Word_Value);
  At(Prm_Baud_1).Put_U32_LE(Block.Baud_Rate);
  At(Prm_Data_Bits_1).Put_U16_LE(Block.Data_Bits);
  At(Prm_Parity_1).Put_U16_LE(Block.Parity);
  At(Prm_Stop_Bits_1).Put_U32_LE(Block.Stop_Bits);
  At(Prm_Ip_Address).Put_Bytes(Block.Ip_Address);
  At(Prm_Subnet_Mask).Put_Bytes(Block.Subnet_Mask);
  At(Prm_Gateway).Put_Bytes(Block.Gateway);
  At(Prm_Fixed_Half_1).Put_U16_LE(Prm_Fixed_Half_1_Value);
  At(Prm_Fixed_Half_2).Put_U16_LE(Prm_Fixed_Half_2_Value);
  At(Prm_Fixed_Half_3).Put_U16_LE(Prm_Fixed_Half_3_Value);
  At(Prm_Baud_2).Put_U32_LE(Block.Baud_Rate);
  At(Prm_Data_Bits_2).Put_U16_LE(Block.Data_Bits);
  At(Prm_Parity_2).Put_U16_LE(Block.Parity);
  At(Prm_Stop_Bits_2).Put_U32_LE(Block.Stop_Bits);
  At(Prm_Name_Of_Station).Put_Bytes(Block.Name_Of_Station);
  At(Prm_Serial_Type).Put_U8(Block.Serial_Type);
  At(Prm_Device_Count).Put_U32_LE(Block.Device_Count);
  At(Prm_Network_Address).Put_U32_LE(Block.Network_Address);
  // Must stay the last write: the sum is taken over the bytes already in W.
  At(Prm_Checksum).Put_U32_LE(Parameter_Block_Checksum(W.Bytes()));
  return W.Take();
}
