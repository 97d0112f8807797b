/*
 * Sends one ICMP echo request per call over a socket opened for that call, then waits for its
 * reply. The socket kind follows Kind. The request carries the client's identifier and a sequence
 * number raised on each call. The reply is matched against the identifier the socket really uses,
 * which the system assigns for datagram sockets. TIcmp_Socket closes the descriptor on every
 * return path.
 */
#include "update/IcmpEchoClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "update/IcmpPacket.h"

namespace {

// Large enough for any IPv4 packet, so a reply is never cut.
constexpr size_t Receive_Buffer_Size = 65536;

// Owns one descriptor and closes it when it goes out of scope; copying is deleted so the
// descriptor is closed once. Raw says whether received packets start with the IP header.
struct TIcmp_Socket {
  int Fd = -1;
  bool Raw = false;
  TIcmp_Socket() = default;
  TIcmp_Socket(const TIcmp_Socket&) = delete;
  TIcmp_Socket& operator=(const TIcmp_Socket&) = delete;
  ~TIcmp_Socket()
  {
    if (Fd >= 0) close(Fd);
  }
};

std::string Error_Text(const char* What, int Error)
{
  return std::string(What) + ": " + std::strerror(Error);
}

// Opens the socket the client may use; the error text names both refusals.
bool Open_Icmp_Socket(TIcmp_Socket_Kind Kind, TIcmp_Socket& Socket, std::string& Error)
{
  int Datagram_Error = 0;
  // Any and Datagram try the datagram socket first. Only Datagram gives up when it is refused; Any
  // falls through to the raw socket.
  if (Kind != TIcmp_Socket_Kind::Raw) {
    Socket.Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (Socket.Fd >= 0) return true;
    Datagram_Error = errno;
    if (Kind == TIcmp_Socket_Kind::Datagram) {
      Error = Error_Text("ICMP datagram socket refused (see net.ipv4.ping_group_range)", Datagram_Error);
      return false;
    }
  }
  Socket.Fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (Socket.Fd >= 0) {
    Socket.Raw = true;
    return true;
  }
  const int Raw_Error = errno;
  // For Any the text joins both refusals, the datagram one first.
  Error = Kind == TIcmp_Socket_Kind::Raw
              ? Error_Text("ICMP raw socket refused (needs root or CAP_NET_RAW)", Raw_Error)
              : Error_Text("ICMP echo not permitted: datagram socket refused (see net.ipv4.ping_group_range)",
                           Datagram_Error) +
                    "; " + Error_Text("raw socket refused (needs root or CAP_NET_RAW)", Raw_Error);
  return false;
}

// The identifier the system gave a datagram socket's requests: its local "port".
bool Datagram_Identifier(int Fd, uint16_t& Identifier)
{
  sockaddr_in Local{};
  socklen_t Length = sizeof Local;
  if (getsockname(Fd, reinterpret_cast<sockaddr*>(&Local), &Length) != 0) return false;
  Identifier = ntohs(Local.sin_port);
  return true;
}

} // namespace

TIcmp_Echo_Client::TIcmp_Echo_Client(TIcmp_Socket_Kind Kind) : Kind(Kind), Identifier(static_cast<uint16_t>(getpid()))
{
}

TEcho_Result TIcmp_Echo_Client::Send_Echo(const std::string& Host, const std::string& Data, int Packet_Size,
                                          std::chrono::milliseconds Timeout)
{
  TEcho_Result Result;
  const auto Address = Parse_Echo_Host(Host);
  if (!Address) {
    Result.Failed = true;
    Result.Error = "not an IPv4 address: \"" + Host + "\"";
    return Result;
  }
  TIcmp_Socket Socket;
  if (!Open_Icmp_Socket(Kind, Socket, Result.Error)) {
    Result.Failed = true;
    return Result;
  }

  sockaddr_in Target{};
  Target.sin_family = AF_INET;
  std::memcpy(&Target.sin_addr, Address->data(), Address->size());
  // Each call gets a new sequence number, so a late reply to an earlier request no longer matches.
  // The number wraps from 65535 to 0.
  ++Sequence;
  const std::vector<uint8_t> Request = Build_Echo_Request(Identifier, Sequence, Data, Packet_Size);
  if (sendto(Socket.Fd, Request.data(), Request.size(), 0, reinterpret_cast<const sockaddr*>(&Target), sizeof Target) <
      0) {
    Result.Failed = true;
    Result.Error = Error_Text("echo request not sent", errno);
    return Result;
  }
  // A raw socket's replies carry the client's own identifier. A datagram socket's replies carry
  // the one the system gave it, which is read here after the send.
  uint16_t Reply_Identifier = Identifier;
  if (!Socket.Raw && !Datagram_Identifier(Socket.Fd, Reply_Identifier)) {
    Result.Failed = true;
    Result.Error = Error_Text("echo socket unreadable", errno);
    return Result;
  }

  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  std::vector<uint8_t> Buffer(Receive_Buffer_Size);
  while (true) {
    // The time left is recomputed on each pass, so unrelated packets and interrupted waits never
    // stretch the wait beyond Timeout.
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
    if (Left.count() <= 0) return Result;
    pollfd Wait{Socket.Fd, POLLIN, 0};
    const int Ready = poll(&Wait, 1, static_cast<int>(Left.count()));
    if (Ready < 0 && errno == EINTR) continue;
    // Zero means the wait ran out and a negative value means any other poll error. Both end with
    // Bytes_Received 0, a time-out.
    if (Ready <= 0) return Result;
    const ssize_t Got = recv(Socket.Fd, Buffer.data(), Buffer.size(), 0);
    // A failed receive is skipped, and the wait goes on until the deadline.
    if (Got < 0) continue;
    Result.Bytes_Received = Echo_Reply_Size(std::span<const uint8_t>(Buffer.data(), static_cast<size_t>(Got)),
                                            Socket.Raw, Reply_Identifier, Sequence);
    if (Result.Bytes_Received > 0) return Result;
  }
}
