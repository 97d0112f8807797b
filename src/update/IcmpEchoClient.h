// The operating system's ICMP echo client. It prefers an ICMP datagram socket, which Linux
// grants without privileges to the groups in net.ipv4.ping_group_range, and falls back to a
// raw socket (root or CAP_NET_RAW). Where neither may be opened, every request fails with a
// reason instead of being sent.
#pragma once

#include <cstdint>

#include "update/EchoClient.h"

enum class TIcmp_Socket_Kind { Any, Datagram, Raw };

class TIcmp_Echo_Client : public TEcho_Client {
public:
  // Kind limits the client to one kind of socket; Any tries the datagram socket first.
  explicit TIcmp_Echo_Client(TIcmp_Socket_Kind Kind = TIcmp_Socket_Kind::Any);

  TEcho_Result Send_Echo(const std::string& Host, const std::string& Data, int Packet_Size,
                         std::chrono::milliseconds Timeout) override;

private:
  TIcmp_Socket_Kind Kind;
  uint16_t Identifier; // of raw-socket requests; a datagram socket gets its own from the system
  uint16_t Sequence = 0;
};
