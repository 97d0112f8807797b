/*
 * Encodes and decodes ICMP echo messages in big-endian order through Put_U16 and Get_U16.
 * Parse_Echo_Host turns dotted text into the target bytes. Build_Echo_Request lays out the header
 * and data, then fills in the checksum computed over the whole message. Echo_Reply_Size strips an
 * IPv4 header when one is present, then matches type, code, identifier and sequence.
 */
#include "update/IcmpPacket.h"

namespace {

constexpr int Address_Parts = 4;
constexpr int Max_Part_Digits = 3;
constexpr int Max_Part_Value = 255;

// Offsets inside the ICMP message.
constexpr size_t Type_Offset = 0;
constexpr size_t Code_Offset = 1;
constexpr size_t Checksum_Offset = 2;
constexpr size_t Identifier_Offset = 4;
constexpr size_t Sequence_Offset = 6;

// The IPv4 header in front of what a raw socket receives.
constexpr uint8_t IP_Version_4 = 4;
constexpr int IP_Min_Header_Size = 20;
constexpr int IP_Header_Words_Mask = 0x0F;
constexpr int IP_Word_Size = 4;

void Put_U16(std::vector<uint8_t>& Bytes, size_t Offset, uint16_t Value)
{
  Bytes[Offset] = static_cast<uint8_t>(Value >> 8);
  Bytes[Offset + 1] = static_cast<uint8_t>(Value & 0xFF);
}

uint16_t Get_U16(std::span<const uint8_t> Bytes, size_t Offset)
{
  return static_cast<uint16_t>((Bytes[Offset] << 8) | Bytes[Offset + 1]);
}

} // namespace

std::optional<std::array<uint8_t, 4>> Parse_Echo_Host(std::string_view Host)
{
  std::array<uint8_t, 4> Bytes{};
  size_t Start = 0;
  for (int Part = 0; Part < Address_Parts; ++Part) {
    // The last part runs to the end of the text, so "1.2.3.4.5" gives the last part "4.5", whose
    // dot fails the digit test.
    const size_t Dot = Part + 1 < Address_Parts ? Host.find('.', Start) : Host.size();
    if (Dot == std::string_view::npos) return std::nullopt;
    const std::string_view Digits = Host.substr(Start, Dot - Start);
    // A limit of three digits keeps Value below 1000, so the sum cannot overflow. Leading zeros
    // are accepted: "010" reads as 10.
    if (Digits.empty() || Digits.size() > Max_Part_Digits) return std::nullopt;
    int Value = 0;
    for (char C : Digits) {
      if (C < '0' || C > '9') return std::nullopt;
      Value = Value * 10 + (C - '0');
    }
    if (Value > Max_Part_Value) return std::nullopt;
    Bytes[Part] = static_cast<uint8_t>(Value);
    Start = Dot + 1;
  }
  return Bytes;
}

uint16_t Internet_Checksum(std::span<const uint8_t> Message)
{
  uint32_t Sum = 0;
  for (size_t I = 0; I + 1 < Message.size(); I += 2) Sum += static_cast<uint32_t>((Message[I] << 8) | Message[I + 1]);
  // An odd last byte counts as the high byte of a word whose low byte is zero.
  if (Message.size() % 2 != 0) Sum += static_cast<uint32_t>(Message.back() << 8);
  while (Sum >> 16) Sum = (Sum & 0xFFFF) + (Sum >> 16);
  // The loop above folds carries back into the low 16 bits (0x1FFFE becomes 0xFFFF); the
  // complement of that sum is the checksum.
  return static_cast<uint16_t>(~Sum);
}

std::vector<uint8_t> Build_Echo_Request(uint16_t Identifier, uint16_t Sequence, std::string_view Data, int Data_Size)
{
  std::vector<uint8_t> Message(Icmp_Header_Size + static_cast<size_t>(Data_Size), 0);
  Message[Type_Offset] = Icmp_Echo_Request;
  Message[Code_Offset] = 0;
  Put_U16(Message, Identifier_Offset, Identifier);
  Put_U16(Message, Sequence_Offset, Sequence);
  for (size_t I = 0; I < Data.size() && I < static_cast<size_t>(Data_Size); ++I)
    Message[Icmp_Header_Size + I] = static_cast<uint8_t>(Data[I]);
  // The checksum field is still zero here, as the computation requires, and it is filled in last.
  Put_U16(Message, Checksum_Offset, Internet_Checksum(Message));
  return Message;
}

int Echo_Reply_Size(std::span<const uint8_t> Packet, bool With_IP_Header, uint16_t Identifier, uint16_t Sequence)
{
  if (With_IP_Header) {
    if (Packet.size() < IP_Min_Header_Size || (Packet[0] >> 4) != IP_Version_4) return 0;
    // The low nibble of the first byte counts 32-bit words, so 0x45 gives a 20-byte header.
    const size_t Header_Size = static_cast<size_t>(Packet[0] & IP_Header_Words_Mask) * IP_Word_Size;
    if (Header_Size < IP_Min_Header_Size || Packet.size() < Header_Size) return 0;
    Packet = Packet.subspan(Header_Size);
  }
  if (Packet.size() < Icmp_Header_Size) return 0;
  if (Packet[Type_Offset] != Icmp_Echo_Reply || Packet[Code_Offset] != 0) return 0;
  if (Get_U16(Packet, Identifier_Offset) != Identifier || Get_U16(Packet, Sequence_Offset) != Sequence) return 0;
  return static_cast<int>(Packet.size());
}
