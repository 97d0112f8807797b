// ICMP echo messages against bytes written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/IcmpPacket.h"

TEST(IcmpPacket, EchoHostIsADottedAddressOnly)
{
  struct {
    const char* Host;
    bool Usable;
    std::array<uint8_t, 4> Bytes;
  } const Cases[] = {
      {"127.0.0.1", true, {127, 0, 0, 1}},
      {"10.0.0.255", true, {10, 0, 0, 255}},
      {"010.001.000.009", true, {10, 1, 0, 9}}, // leading zeros are decimal, never octal
      {"127.0.0.256", false, {}},
      {"127.0.0.1000", false, {}},
      {"127.0.0", false, {}},
      {"127.0.0.1.1", false, {}},
      {"127.0..1", false, {}},
      {"127.0.0.a", false, {}},
      {"127.0.0. 1", false, {}},
      {"localhost", false, {}}, // never looked up
      {"", false, {}},
  };
  for (const auto& C : Cases) {
    const auto Parsed = Parse_Echo_Host(C.Host);
    ASSERT_EQ(Parsed.has_value(), C.Usable) << C.Host;
    if (C.Usable) {
      EXPECT_EQ(*Parsed, C.Bytes) << C.Host;
    }
  }
}

TEST(IcmpPacket, RequestCarriesTheDataFilledUpWithZeros)
{
  const std::vector<uint8_t> Expected = {
      0x08, 0x00,            // echo request, code 0
      0x82, 0x96,            // checksum
      0x12, 0x34,            // identifier
      0x00, 0x07,            // sequence number
      '1',  '.',  '2', 0x00, // data "1.2", filled up to 4 bytes
  };
  EXPECT_EQ(Build_Echo_Request(0x1234, 7, "1.2", 4), Expected);
  // Data longer than the packet is cut; the checksum still covers what is sent.
  const std::vector<uint8_t> Cut = Build_Echo_Request(0x1234, 7, "1.2.3", 2);
  ASSERT_EQ(Cut.size(), 10u);
  EXPECT_EQ(Cut[8], '1');
  EXPECT_EQ(Cut[9], '.');
  EXPECT_EQ(Internet_Checksum(Cut), 0) << "a message with its checksum sums to zero";
}

TEST(IcmpPacket, OnlyTheReplyToThisRequestCounts)
{
  const std::vector<uint8_t> Reply = {0x00, 0x00, 0x00, 0x00, 0x12, 0x34, 0x00, 0x07, 'd', 'a', 't', 'a'};
  const std::vector<uint8_t> Ip_Header = {
      0x45, 0x00, 0x00, 0x20, // version 4, 5 words of header, total length 32
      0x00, 0x00, 0x00, 0x00, //
      0x40, 0x01, 0x00, 0x00, // TTL, protocol ICMP, header checksum (not checked)
      127,  0,    0,    1,    // source
      127,  0,    0,    1,    // destination
  };
  std::vector<uint8_t> Raw = Ip_Header;
  Raw.insert(Raw.end(), Reply.begin(), Reply.end());

  auto With = [](std::vector<uint8_t> Bytes, size_t Offset, uint8_t Value) {
    Bytes[Offset] = Value;
    return Bytes;
  };
  struct {
    const char* What;
    std::vector<uint8_t> Packet;
    bool With_IP_Header;
    int Size;
  } const Cases[] = {
      {"the reply on a datagram socket", Reply, false, 12},
      {"the reply behind its IP header on a raw socket", Raw, true, 12},
      {"our own request seen on the loopback", With(Reply, 0, 0x08), false, 0},
      {"destination unreachable", With(Reply, 0, 0x03), false, 0},
      {"reply to another client", With(Reply, 5, 0x35), false, 0},
      {"reply to an earlier request", With(Reply, 7, 0x06), false, 0},
      {"shorter than an ICMP header", {0x00, 0x00, 0x00}, false, 0},
      {"an IPv6 packet on a raw socket", With(Raw, 0, 0x65), true, 0},
      {"IP header longer than the packet", With(Raw, 0, 0x4F), true, 0},
  };
  for (const auto& C : Cases) EXPECT_EQ(Echo_Reply_Size(C.Packet, C.With_IP_Header, 0x1234, 7), C.Size) << C.What;
}
