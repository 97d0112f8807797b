// ICMP echo messages for IPv4: the request the probe sends and the test that a received
// packet is the reply to it. Byte order on the wire is big-endian.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

inline constexpr int Icmp_Header_Size = 8;
inline constexpr uint8_t Icmp_Echo_Reply = 0;
inline constexpr uint8_t Icmp_Echo_Request = 8;

// The four bytes of a dotted IPv4 address: exactly four parts of one to three decimal
// digits, each at most 255. Names are never looked up, so the probe never asks a name server.
std::optional<std::array<uint8_t, 4>> Parse_Echo_Host(std::string_view Host);

// The 16-bit one's complement sum of the message, as the ICMP checksum field holds it.
uint16_t Internet_Checksum(std::span<const uint8_t> Message);

// An echo request whose data is Data, cut or filled up with zero bytes to Data_Size bytes.
std::vector<uint8_t> Build_Echo_Request(uint16_t Identifier, uint16_t Sequence, std::string_view Data, int Data_Size);

// The size of the ICMP message when Packet is the echo reply to the request (Identifier,
// Sequence), otherwise 0: other ICMP messages, replies to other requests and our own
// request seen on the loopback all count as nothing received. Raw sockets hand over the IP
// header too (With_IP_Header); datagram sockets only the ICMP message.
int Echo_Reply_Size(std::span<const uint8_t> Packet, bool With_IP_Header, uint16_t Identifier, uint16_t Sequence);
